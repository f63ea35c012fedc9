#pragma once
/// The voice of "SoundManager": character voices and the brick-notice sound, each a clip drawn
/// from the lists of the scene, played on the object's fourth sound player (index 3) through the
/// pause-aware play. At creation it names its object "SoundManager".
///   listPersonagens  one object per character carrying AudiosPersonagem; an object belongs to
///                    the first character whose roster name ("Tavico") its name contains. A name
///                    no object contains gets the voices of the first object.
///   tijolinho        carries AudiosTijolinho.
/// Characters are named by their roster name (the text form of EnumPersonagem). The forms without
/// a character speak for the roster's selected one, which the roster tells through
/// `personagemAtual`; with nobody selected they use the first object.
/// Bad scene data never crashes: an object with fewer than four players, an empty list, a list
/// too short for the chosen-character table or a missing object gives a log line and silence.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Vocabulario.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
class SoundClip;
class SoundPlayer;
}  // namespace platform

class AudiosPersonagem;

class AudioManager : public platform::Component {
  public:
    static constexpr size_t INDICE_AUDIO_PLAY = 3;

    std::vector<platform::Ref<platform::SceneObject>> listPersonagens;
    platform::Ref<platform::SceneObject> tijolinho;

    /// The roster's selected character, when there is one (the roster sets this).
    static inline std::function<std::optional<EnumPersonagem>()> personagemAtual;

    /// The AudioManager of the running scene's "SoundManager", or nullptr.
    static AudioManager* DaCena();
    /// The roster name of a basket character ("RUIVALDO" -> "Ruivaldo").
    static std::string NomeNaTurma(PersonagensNome nome);

    void Awake() override;
    void Start() override;
    platform::SoundPlayer* AudioPlay();

    void AudioErro();
    void AudioAcerto();
    void AudioIncentivo();
    void AudioErro(std::string_view personagem);
    void AudioAcerto(std::string_view personagem);
    void AudioIncentivo(std::string_view personagem);
    void AudioTijolinho();
    /// The fixed clip of a character just chosen on its card.
    void AudioPersonagemSelecionado(EnumPersonagem personagem);
    size_t GetIndex(std::string_view personagem) const;

    LNL_CLONEABLE(AudioManager)

  private:
    enum class Tipo { INCENTIVO, ACERTO, ERRO };
    void Fala(std::string_view personagem, Tipo tipo);
    AudiosPersonagem* AudiosDe(std::string_view personagem) const;
    std::string Atual() const;
    void Toca(std::shared_ptr<const platform::SoundClip> clip);

    platform::Ref<platform::SoundPlayer> audioPlay;
    bool avisouPlayers_ = false;
};
