#pragma once
/// Gives its object's animator (with `parentControl`, every animator in the object and its
/// descendants, each its own draw) a random playback speed when first active: a draw in
/// [min, max] repeated until it lies outside [−rangeIgnore, rangeIgnore] and is not 0. `min`
/// above `max` counts as `max`; a negative `rangeIgnore` as 0. Settings that admit no speed leave
/// the animators alone, with one warning line. Our animators play forwards only: a negative
/// draw plays at its size.
#include "platform/core/Component.h"

class SpeedRandom : public platform::Component {
  public:
    float min = 0.1f;
    float max = 1.f;
    float rangeIgnore = 0.f;
    bool parentControl = false;

    /// Whether [min, max] holds a speed outside the ignored band.
    bool AdmiteVelocidade() const;
    /// One speed as the rule draws it (the settings must admit one).
    float Sorteia() const;

    void Start() override;

    LNL_CLONEABLE(SpeedRandom)
};
