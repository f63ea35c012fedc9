// The helpers of Util that reach the drawing, sound and input services of the engine.
#include "platform/audio/SoundPlayer.h"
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
