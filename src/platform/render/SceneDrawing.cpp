#include "platform/render/SceneDrawing.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Painter.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiLayout.h"
#include "platform/render/WorldView.h"

namespace platform {

namespace {

struct Entry {
    Drawable* drawable;
    int64_t key;
    float z;
};

void DrawWorld(Painter& painter, const Camera& camera) {
    const WorldView view = WorldView::Of(camera, painter.Size());
    std::vector<Entry> list;
    for (auto* o : Engine::Current().AllObjects()) {
        if (!o->ActiveInHierarchy()) continue;
        for (auto* d : o->GetAll<Drawable>()) {
            if (!d->Enabled()) continue;
            const Rect b = d->WorldBounds();
            if ((b.w > 0 || b.h > 0) && !camera.IsVisible(b)) continue;
            list.push_back({d, d->SortKey(), o->Position().z});
        }
    }
    // Farther (larger z, the camera looks towards +z) first among equals; then creation order.
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        return a.key != b.key ? a.key < b.key : a.z > b.z;
    });
    for (auto& e : list) e.drawable->Draw(painter, view);
}

}  // namespace

void DrawScene(Painter& painter) {
    Camera* camera = Engine::HasCurrent() ? Camera::Main() : nullptr;
    painter.Clear(camera ? camera->backgroundColor : Color::Black());
    if (!Engine::HasCurrent()) return;
    if (camera) DrawWorld(painter, *camera);
    ForEachUiElement([&](SceneObject& obj, const UiPlacement& pl) {
        for (auto* g : obj.GetAll<UiGraphic>())
            if (g->Enabled()) g->DrawUi(painter, pl);
    });
}

}  // namespace platform
