#pragma once
/// An endless background of side-by-side pieces: every object in its tree (itself included)
/// that draws something, leftmost first. Once the leftmost piece is behind the camera (left of
/// it and out of view), it moves to the right of the rightmost piece, at the spacing the pieces
/// had (edge to edge with `linhaContinua`), and becomes the rightmost. Move(v) shifts them all
/// by −v, for a background that scrolls without a moving camera.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class FundoInfinito : public platform::Component {
  public:
    static constexpr platform::Vec3 limbo{-10000, -10000, -10000};

    bool linhaContinua = false;
    platform::Vec3 distance = limbo;
    std::vector<platform::Ref<platform::SceneObject>> fundos;  // leftmost first
    float initPositionCameraX = 0;
    bool isEmpty = true;

    void Start() override;
    void Update() override;
    void Move(platform::Vec3 v);

    LNL_CLONEABLE(FundoInfinito)
};
