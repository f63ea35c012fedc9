#include "platform/render/UiRect.h"

#include "platform/core/SceneObject.h"

namespace platform {

Vec2 UiRect::AnchoredPosition() const {
    return Owner() ? Owner()->localPosition.XY() : Vec2{};
}

void UiRect::SetAnchoredPosition(Vec2 p) {
    if (!Owner()) return;
    Owner()->localPosition.x = p.x;
    Owner()->localPosition.y = p.y;
}

UiRect& UiRect::Set(Vec2 aMin, Vec2 aMax, Vec2 piv, Vec2 sz) {
    anchorMin = aMin;
    anchorMax = aMax;
    pivot = piv;
    size = sz;
    return *this;
}

UiRect& UiRect::Anchor(Vec2 at) {
    anchorMin = anchorMax = at;
    return *this;
}

UiRect& UiRect::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    size = {0, 0};
    return *this;
}

Vec2 UiRect::PivotPoint(Rect parent) const {
    const Vec2 lo{parent.x + parent.w * anchorMin.x, parent.y + parent.h * anchorMin.y};
    const Vec2 hi{parent.x + parent.w * anchorMax.x, parent.y + parent.h * anchorMax.y};
    const Vec2 ref{lo.x + (hi.x - lo.x) * pivot.x, lo.y + (hi.y - lo.y) * pivot.y};
    return ref + AnchoredPosition();
}

Rect UiRect::LocalRect(Rect parent) const {
    const float w = parent.w * (anchorMax.x - anchorMin.x) + size.x;
    const float h = parent.h * (anchorMax.y - anchorMin.y) + size.y;
    const Vec2 p = PivotPoint(parent);
    return {p.x - w * pivot.x, p.y - h * pivot.y, w, h};
}

}  // namespace platform
