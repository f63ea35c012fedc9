#include "match/StatusBar.h"

#include <stdexcept>

#include "platform/render/UiImage.h"

using platform::ImageType;
using platform::UiImage;

void StatusBar::Awake() {
    UiImage* img = image.Get();
    if (!img)
        throw std::runtime_error(
            "A propriedade image do StatusBar está vazia, por favor ligue a ela uma Image do tipo "
            "Image.Type.Filled.");
    if (img->type == ImageType::Filled) {
        SetPercentage();
        return;
    }
    throw std::runtime_error(
        "A propriedade image.type necessita receber o valor Image.Type.Filled, por favor altere "
        "as propriedade da Image.");
}

void StatusBar::SetPercentage() {
    if (UiImage* img = image.Get()) SetPercentage(img->fillAmount * 100);
}

void StatusBar::SetPercentage(float percentage) {
    UiImage* img = image.Get();
    if (!img || !(percentage >= 0 && percentage <= 100)) return;
    fillAmountLocal = percentage / 100;
    img->fillAmount = percentage / 100;
    img->color = GetColor();
}

float StatusBar::GetPercentage() const {
    const UiImage* img = image.Get();
    return img ? img->fillAmount * 100 : 0;
}

platform::Color StatusBar::GetColor() const {
    const UiImage* img = image.Get();
    if (colors.empty()) return img ? img->color : platform::Color::White();
    platform::Color c = colors[0].color;
    float a = colors[0].percent;
    const float preenchido = GetPercentage();
    for (size_t i = 1; i < colors.size(); ++i) {
        if (preenchido <= colors[i].percent && a > colors[i].percent) {
            c = colors[i].color;
            a = colors[i].percent;
        }
    }
    return c;
}

void StatusBar::EditorUpdate() {
    const UiImage* img = image.Get();
    if (img && img->fillAmount != fillAmountLocal) SetPercentage();
}
