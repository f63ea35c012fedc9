// The helpers of Util that reach the drawing, sound and input services of the engine.
#include "platform/audio/SoundPlayer.h"
#include "platform/device/Screen.h"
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
    return GetInches(platform::Screen::Width(), platform::Screen::Height(),
                     platform::Screen::Dpi());
}

bool Util::IsVisible(const platform::Camera& camera, const platform::Drawable& renderer) {
    return IsVisible(camera, renderer.WorldBounds());
}
