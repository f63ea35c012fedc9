#pragma once
/// The gift grid: one slot per gift of a character, in list order ("Fundo/Presentes/Presente1",
/// "Presente2", ...). Gifts not yet handed out are faint (opacity 0.3) and do not react; handed-out
/// gifts are bright, play their animation state "Itens_bau" from the start and sound when tapped;
/// a gift handed out since the last look is opened on the spot, with its sound (on the third
/// player of the object tagged "SoundManager") and its "Particulas", and saved as opened, so the
/// celebration comes once. Slots after the character's last gift are left as they are.
/// Pictures and sounds are found by the gift's name and sound name. When the scene gives them,
/// "Fundo/Titulo" reads whose gifts these are and "Fundo/Legendas/LegendaN" names each gift (or
/// the stars it waits for).
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "roster/Figura.h"

namespace platform {
class SoundClip;
class SoundPlayer;
}  // namespace platform

class Personagem;

class GradeDePresentes : public platform::Component {
  public:
    static constexpr const char* ESTADO_ITENS_BAU = "Itens_bau";
    static constexpr float OPACIDADE_ESPERANDO = 0.3f;

    // Scene editor.
    std::vector<Figura> spritesPresentes;
    std::vector<std::shared_ptr<const platform::SoundClip>> audiosPresentes;
    /// Gift name -> the name a child reads.
    std::vector<std::pair<std::string, std::string>> titulosPresentes;
    /// The hint under the gifts ("Fundo/Dica"), X1 standing for "o Távico" / "a Belota": while
    /// gifts wait, while the character is locked, once every gift is the child's.
    std::string dicaJogue, dicaBloqueado, dicaCompleto;

    static platform::StaticSlot<GradeDePresentes> grade;
    static GradeDePresentes* FindMe() { return grade.Get(); }

    void Awake() override;
    void Start() override;

    void ExibeGradeDePresentes(Personagem* personagem);
    /// The clip named `nomeAudio`; nullptr when none is.
    std::shared_ptr<const platform::SoundClip> ContainsAudio(const std::string& nomeAudio) const;
    /// The clip of the gift at `indexPresente` (from 0) of the character shown.
    std::shared_ptr<const platform::SoundClip> ContainsAudio(int indexPresente) const;

    Personagem* PersonagemMostrado() const { return personagem; }
    platform::SoundPlayer* AudioSource() const { return audioSource; }

    LNL_CLONEABLE(GradeDePresentes)

  private:
    void MostraSlot(platform::SceneObject& slot, size_t indice, Personagem& persona);
    void Legenda(size_t indice, const std::string& texto, bool ganho);
    std::string Titulo(const std::string& nomePresente) const;
    void Dica(const Personagem& persona);

    Personagem* personagem = nullptr;
    platform::SoundPlayer* audioSource = nullptr;
    platform::Ref<platform::SceneObject> soundManager;
};
