#include "platform/render/Letterbox.h"

#include <cmath>

#include "platform/device/Screen.h"
#include "platform/render/Painter.h"

namespace platform {

namespace {

Letterbox::CardDrawer& Card() {
    static Letterbox::CardDrawer drawer;
    return drawer;
}

bool LockedToLandscape() {
    const ScreenOrientation o = Screen::Orientation();
    return o == ScreenOrientation::LandscapeLeft || o == ScreenOrientation::LandscapeRight;
}

}  // namespace

void Letterbox::SetCard(CardDrawer drawer) {
    Card() = std::move(drawer);
}

bool Letterbox::IsLetterboxed(Vec2 frame) {
    return LockedToLandscape() && frame.y > frame.x && frame.x > 0;
}

Rect Letterbox::GameRect(Vec2 frame) {
    if (!IsLetterboxed(frame)) return {0, 0, frame.x, frame.y};
    const float h = std::round(frame.x / kBandAspect);
    return {0, std::round((frame.y - h) / 2), frame.x, h};
}

void Letterbox::DrawOutside(Painter& painter, Vec2 frame) {
    if (!IsLetterboxed(frame)) return;
    const Rect band = GameRect(frame);
    if (Card()) return Card()(painter, frame, band);
    const float below = band.y + band.h;
    painter.FillQuad({{frame.x / 2, band.y / 2}, {frame.x, band.y}}, Color::Black());
    painter.FillQuad({{frame.x / 2, (below + frame.y) / 2}, {frame.x, frame.y - below}},
                     Color::Black());
}

}  // namespace platform
