// The helpers of Util that reach the drawing, sound and input services of the engine.
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/input/Pointer.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/UiImage.h"
#include "platform/render/WorldText.h"
#include "toolkit/PauseAudios.h"
#include "toolkit/Util.h"

void Util::PlayAudioSource(platform::SoundPlayer* audio) {
    if (PauseAudios::PauseAll() || !audio) return;
    audio->Play();
}

void Util::SetAlpha(platform::UiImage& image, float newAlpha) {
    image.color.a = newAlpha;
}

void Util::SetAlpha(platform::SpriteDisplay& renderer, float newAlpha) {
    renderer.color.a = newAlpha;
}

void Util::SetAlpha(platform::WorldText& text, float newAlpha) {
    text.color.a = newAlpha;
}

bool Util::IsClickDown() {
    return platform::Pointer::IsHeld();
}

float Util::GetInches() {
    // The engine does not report the screen's density yet; 160 dots per inch is the baseline
    // density phones describe themselves against.
    constexpr float kDensidadeBase = 160.f;
    const platform::Vec2 tela = platform::Engine::Current().ScreenSize();
    return GetInches(static_cast<int>(tela.x), static_cast<int>(tela.y), kDensidadeBase);
}

bool Util::IsVisible(const platform::Camera& camera, const platform::Drawable& renderer) {
    return IsVisible(camera, renderer.WorldBounds());
}
