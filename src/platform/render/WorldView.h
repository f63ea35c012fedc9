#pragma once
/// The main camera's view mapped onto the frame: world points to pixels (origin top-left, y
/// down) and world lengths to pixel lengths.
#include "platform/core/Math.h"

namespace platform {

class Camera;

struct WorldView {
    Rect view{-8, -5, 16, 10};  // world rectangle the frame shows
    Vec2 frame{1280, 800};      // pixels

    static WorldView Of(const Camera& camera, Vec2 framePixels);
    float PixelsPerUnit() const { return view.h > 0 ? frame.y / view.h : 0; }
    Vec2 ToPixel(Vec2 world) const {
        return {(world.x - view.x) / view.w * frame.x,
                frame.y - (world.y - view.y) / view.h * frame.y};
    }
    Vec2 ToWorld(Vec2 pixel) const {
        return {view.x + pixel.x / frame.x * view.w,
                view.y + (frame.y - pixel.y) / frame.y * view.h};
    }
};

}  // namespace platform
