#pragma once
/// The match's catalogue of trash sprites and trash sounds, on the match driver's object.
/// At creation it files the five per-kind lists by kind value (PLASTICO 0 ... ORGANICO 4), picks
/// the one organic sprite every organic item of the match shows (never the last of two or more),
/// and remembers the sound player's scene pitch. Every sound goes through that one player: a
/// play sets pitch and clip, then starts it unless all sound is paused, replacing what it played.
/// GetSprite/CountSprites with a kind or index outside the lists throw std::out_of_range.
#include <memory>
#include <vector>

#include "foundation/Vocabulario.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace platform {
class SoundClip;
class SoundPlayer;
}  // namespace platform

class LixoResources : public platform::Component {
  public:
    using Clip = std::shared_ptr<const platform::SoundClip>;

    // Scene editor.
    std::vector<platform::Sprite> plasticos, papeis, metais, vidros, organicos;
    Clip audioPlastico, audioPapel, audioMetal, audioVidro;
    Clip audioOrganico;  // the explosion
    Clip audioBolhaProtetora;
    Clip audioCombo;
    /// The player every sound goes through; when the scene leaves it empty, the first sound
    /// player of this object is taken at creation.
    platform::Ref<platform::SoundPlayer> audioSource;

    // Built at creation.
    std::vector<std::vector<platform::Sprite>> spritesPorTipo;
    std::vector<Clip> audiosPorTipo;
    platform::Sprite spriteOrganico;
    float pitchPadrao = 1.f;

    void Awake() override;

    const platform::Sprite& GetSpriteOrganico() const { return spriteOrganico; }
    const platform::Sprite& GetSprite(LixoTipo tipo, int index) const;
    int CountSprites(LixoTipo tipo) const;

    void PlayAudio(LixoTipo tipo);
    void PlayAudioBolhaProtetora();
    void PlayAudioCombo(int size);

    /// The combo chime's pitch: a combo of 2 plays at 1.2, of 5 at 1.5.
    static float PitchCombo(int size) { return static_cast<float>(size) / 10.f + 1.f; }
    /// The index of the match's organic sprite for a list of `count`: in [0, count - 1), or 0.
    static int SorteiaIndiceOrganico(int count);

  private:
    void Toca(const Clip& clip, float pitch);
};
