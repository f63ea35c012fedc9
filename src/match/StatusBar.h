#pragma once
/// A filled UI image whose colour follows its fill percentage through a list of thresholds:
/// the colour of the smallest threshold still at or above the fill, among those below the first
/// entry's (the first entry is the default). The image must be of the filled kind: anything
/// else is a configuration error at creation.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class UiImage;
}

class StatusBar : public platform::Component {
  public:
    struct StructColor {
        float percent = 0;
        platform::Color color;
    };

    platform::Ref<platform::UiImage> image;
    std::vector<StructColor> colors;
    float fillAmountLocal = 0;

    void SetPercentage();
    /// Ignored outside 0..100.
    void SetPercentage(float percentage);
    float GetPercentage() const;
    platform::Color GetColor() const;

    void Awake() override;
    /// In the editor only: follows fill changes made by hand.
    void EditorUpdate();
    LNL_CLONEABLE(StatusBar)
};
