#include "platform/render/SectorDisplay.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/core/SceneObject.h"
#include "platform/render/Painter.h"
#include "platform/render/RadialFill.h"
#include "platform/render/WorldView.h"

namespace platform {

namespace {

void CheckProperty(std::string_view property) {
    if (property != "_Angle")
        throw std::invalid_argument("the sector drawer has no property \"" + std::string(property) +
                                    "\": use \"_Angle\"");
}

}  // namespace

void SectorDisplay::SetFloat(std::string_view property, float value) {
    CheckProperty(property);
    angle = value;
}

bool SectorDisplay::SetAnimatedFloat(std::string_view property, float value) {
    if (property != "_Angle") return false;
    angle = value;
    return true;
}

float SectorDisplay::GetFloat(std::string_view property) const {
    CheckProperty(property);
    return angle;
}

float SectorDisplay::Fraction() const {
    return Clamp01((angle - kEmptyAngle) / (kFullAngle - kEmptyAngle));
}

Vec2 SectorDisplay::WorldSize() const {
    const Vec2 base = sprite.Empty() ? Vec2{2 * radius, 2 * radius} : sprite.WorldSize();
    const Vec3 s = Owner() ? Owner()->LossyScale() : Vec3::One();
    return {base.x * std::fabs(s.x), base.y * std::fabs(s.y)};
}

Rect SectorDisplay::WorldBounds() const {
    if (!Owner()) return {};
    const Vec2 size = WorldSize(), c = Owner()->Position().XY();
    return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
}

void SectorDisplay::Draw(Painter& painter, const WorldView& view) {
    if (!Owner()) return;
    const Vec2 size = WorldSize() * view.PixelsPerUnit();
    const Vec2 centre = view.ToPixel(Owner()->Position().XY());
    const float turn = -Owner()->RotationZ() * kDegToRad;
    const FillSource source{sprite.Empty() ? nullptr : &sprite, sprite.Empty()};
    auto toPixel = [&](Vec2 uv) {
        const Vec2 d{(uv.x - 0.5f) * size.x, (uv.y - 0.5f) * size.y};
        return centre + Vec2{d.x * std::cos(turn) - d.y * std::sin(turn),
                             d.x * std::sin(turn) + d.y * std::cos(turn)};
    };
    auto fan = [&](float fraction, Color c) {
        std::vector<Vertex> pts;
        for (Vec2 uv : RadialFillPolygon(fraction, startDegrees, clockwise))
            pts.push_back({toPixel(uv), c, uv});
        painter.FillFan(pts, source);
    };
    if (backgroundColor.a > 0) fan(1, backgroundColor);
    fan(Fraction(), color);
}

}  // namespace platform
