#include "platform/render/PointerHooks.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/Drawable.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiLayout.h"

namespace platform {

std::vector<SceneObject*> UiElementsAt(Vec2 screen) {
    std::vector<SceneObject*> hits;
    ForEachUiElement([&](SceneObject& obj, const UiPlacement& pl) {
        bool target = false;
        for (auto* g : obj.GetAll<UiGraphic>())
            if (g->Enabled() && g->raycastTarget) target = true;
        if (!target) return;
        const Vec2 canvasPoint = screen / pl.canvasScale;
        const Vec2 local = pl.toCanvas.Inverse().Apply(canvasPoint);
        if (pl.rect.Contains(local)) hits.push_back(&obj);
    });
    std::reverse(hits.begin(), hits.end());
    return hits;
}

SceneObject* UiElementAt(Vec2 screen) {
    auto hits = UiElementsAt(screen);
    return hits.empty() ? nullptr : hits.front();
}

int64_t WorldSortKey(const SceneObject& object) {
    int64_t best = kNoSortKey;
    for (auto* d : object.GetAll<Drawable>())
        if (d->Enabled()) best = std::max(best, d->SortKey());
    if (best != kNoSortKey) return best;
    for (auto* d : object.GetAllInChildren<Drawable>())
        if (d->Enabled()) best = std::max(best, d->SortKey());
    return best;
}

}  // namespace platform
