#include "platform/render/UiLayout.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/UiRect.h"

namespace platform {

namespace {

void Visit(SceneObject& obj, Rect parentRect, const Affine& parentToCanvas, const Affine& pixels,
           float scale, const UiVisitor& visit) {
    if (!obj.ActiveInHierarchy()) return;
    Rect r;
    Vec2 pivot;
    if (auto* u = obj.Get<UiRect>()) {
        r = u->LocalRect(parentRect);
        pivot = u->PivotPoint(parentRect);
    } else {
        r = {parentRect.x + obj.localPosition.x, parentRect.y + obj.localPosition.y, parentRect.w,
             parentRect.h};
        pivot = {r.x + r.w / 2, r.y + r.h / 2};
    }
    const Affine local = Affine::Translate(pivot) * Affine::Rotate(obj.localEuler.z) *
                         Affine::Scale(obj.localScale.XY()) * Affine::Translate(-pivot);
    const Affine toCanvas = parentToCanvas * local;
    visit(obj, {r, toCanvas, pixels * toCanvas, scale});
    // Copy: a visitor may restructure the hierarchy.
    const std::vector<SceneObject*> children = obj.Children();
    for (auto* ch : children) Visit(*ch, r, toCanvas, pixels, scale, visit);
}

bool UnderAnotherCanvas(const Canvas& c) {
    for (SceneObject* o = c.Owner() ? c.Owner()->Parent() : nullptr; o; o = o->Parent())
        if (auto* other = o->Get<Canvas>(); other && other->Enabled()) return true;
    return false;
}

}  // namespace

void ForEachUiElement(const Canvas& canvas, const UiVisitor& visit) {
    if (!canvas.Owner() || !canvas.IsActiveAndEnabled()) return;
    const Vec2 screen = Engine::Current().ScreenSize();
    const float s = canvas.ScaleFactor();
    const Rect root{0, 0, screen.x / s, screen.y / s};
    const Affine pixels{s, 0, 0, -s, 0, screen.y};
    const std::vector<SceneObject*> children = canvas.Owner()->Children();
    for (auto* ch : children) Visit(*ch, root, Affine{}, pixels, s, visit);
}

void ForEachUiElement(const UiVisitor& visit) {
    std::vector<Canvas*> canvases;
    for (Canvas* c : Canvas::Active())
        if (!UnderAnotherCanvas(*c)) canvases.push_back(c);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* c : canvases) ForEachUiElement(*c, visit);
}

}  // namespace platform
