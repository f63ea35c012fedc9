#include "platform/render/PointerHooks.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Drawable.h"
#include "platform/render/SortingLayers.h"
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

namespace {

const Drawable* FrontMostDrawable(const SceneObject& object) {
    const Drawable* best = nullptr;
    auto consider = [&](const Drawable* d) {
        if (d->Enabled() && (!best || d->SortKey() > best->SortKey())) best = d;
    };
    for (auto* d : object.GetAll<Drawable>()) consider(d);
    if (!best)
        for (auto* d : object.GetAllInChildren<Drawable>()) consider(d);
    return best;
}

}  // namespace

SortKey PointerSortKey(const SceneObject& object) {
    const Drawable* d = FrontMostDrawable(object);
    if (!d) return kNoPointerSortKey;
    return {SortingLayers::IndexOf(d->sortingLayerName), d->sortingOrder};
}

int64_t WorldSortKey(const SceneObject& object) {
    const Drawable* d = FrontMostDrawable(object);
    return d ? d->SortKey() : kNoSortKey;
}

void ConnectPointerHooks(InputSystem& input) {
    input.SetUiHitTester(&UiElementAt);
    input.SetSortKeyProvider(&PointerSortKey);
}

}  // namespace platform
