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

}  // namespace platform
