#include "platform/render/Canvas.h"

#include <algorithm>

#include "platform/core/Engine.h"

namespace platform {

float Canvas::ScaleFor(Vec2 screen, Vec2 reference, CanvasScaleMode mode) {
    if (reference.x <= 0 || reference.y <= 0) return 1;
    const float sw = screen.x / reference.x, sh = screen.y / reference.y;
    switch (mode) {
        case CanvasScaleMode::MatchWidth:
            return sw > 0 ? sw : 1;
        case CanvasScaleMode::MatchHeight:
            return sh > 0 ? sh : 1;
        case CanvasScaleMode::Expand:
            break;
    }
    const float s = std::min(sw, sh);
    return s > 0 ? s : 1;
}

float Canvas::ScaleFactor() const {
    return ScaleFor(Engine::Current().ScreenSize(), referenceResolution, scaleMode);
}

Vec2 Canvas::Size() const {
    return Engine::Current().ScreenSize() / ScaleFactor();
}

const std::vector<Canvas*>& Canvas::Active() {
    // Asked at every press and every drawn frame. The search over every object runs again once
    // a canvas was enabled, disabled or freed, or another engine asks (a build's new canvases
    // are enabled as it ends). Each one found is checked too, for one that went inactive
    // unannounced (inside a build) or moved to the objects kept across scenes (later in order).
    struct Found {
        const Engine* engine = nullptr;
        uint64_t changes = 0;
        std::vector<Canvas*> canvases;
        std::vector<const Scene*> scenes;  // where each one was when found
        bool StillTrue() const {
            for (size_t i = 0; i < canvases.size(); ++i)
                if (!canvases[i]->IsActiveAndEnabled() ||
                    canvases[i]->Owner()->OwnerScene() != scenes[i])
                    return false;
            return true;
        }
    };
    static Found found;
    const Engine& e = Engine::Current();
    if (found.engine == &e && found.changes == changes_ && found.StillTrue()) return found.canvases;
    found.engine = &e;
    found.changes = changes_;
    found.canvases.clear();
    found.scenes.clear();
    for (Canvas* c : e.FindObjectsOfType<Canvas>())
        if (c->Enabled()) {
            found.canvases.push_back(c);
            found.scenes.push_back(c->Owner()->OwnerScene());
        }
    return found.canvases;
}

}  // namespace platform
