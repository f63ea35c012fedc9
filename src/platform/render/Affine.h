#pragma once
/// A 2D affine transform (rotation, scale, translation) for UI and world drawing maths.
/// Maps p to (a·x + c·y + tx, b·x + d·y + ty).
#include <cmath>

#include "platform/core/Math.h"

namespace platform {

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    /// Counter-clockwise, degrees.
    static Affine Rotate(float degrees) {
        const float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }
    /// This after `o`: (this * o)(p) = this(o(p)).
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    float Determinant() const { return a * d - b * c; }
    /// The inverse; a degenerate transform (zero scale) maps everything to the origin.
    Affine Inverse() const {
        const float det = Determinant();
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    /// Counter-clockwise rotation of the x axis, degrees.
    float RotationDegrees() const { return std::atan2(b, a) / kDegToRad; }
    Vec2 ScaleFactors() const {
        const float sx = std::sqrt(a * a + b * b);
        const float det = Determinant();
        return {sx, sx != 0 ? det / sx : 0};
    }
    bool HasRotation() const { return std::fabs(b) > 1e-6f || std::fabs(c) > 1e-6f; }
};

}  // namespace platform
