#include "decor/ColorRandom.h"

#include <cmath>

#include "decor/Sorteio.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeDisplay.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/UiImage.h"

using platform::Color;

namespace {

float Oito(float canal) {
    return std::round(platform::Clamp01(canal) * 255.f) / 255.f;
}

}  // namespace

Color ColorRandom::RandomColor() const {
    Color c = Color::White();
    if (!listCores.empty()) c = listCores[size_t(decor::Inteiro(0, int(listCores.size())))];
    const int alfa = changeAlpha ? (alphaValue >= 1 && alphaValue <= 255 ? alphaValue : 255) : 255;
    return {Oito(c.r), Oito(c.g), Oito(c.b), float(alfa) / 255.f};
}

template <class T>
void ColorRandom::Pinta() {
    if (!parentControl) {
        if (T* alvo = Obj().Get<T>()) alvo->color = RandomColor();
        return;
    }
    for (T* alvo : Obj().GetAllInChildren<T>(true)) alvo->color = RandomColor();
}

void ColorRandom::Awake() {
    if (randomSprite) return Pinta<platform::SpriteDisplay>();
    if (randomImage) return Pinta<platform::UiImage>();
    if (randomMaterial) return Pinta<platform::ShapeDisplay>();
    if (randomCamera)
        if (auto* camera = Obj().Get<platform::Camera>()) camera->backgroundColor = RandomColor();
}
