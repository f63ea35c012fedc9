#pragma once
/// The mission band of the map: a strip that slides 1000 units out from the side of the screen
/// and back. It shows the current mission (its text, its prize, a picture of its kind and a bar
/// of its progress), a play button that starts a waiting mission, a chest, and the time left of
/// the mission's period once it runs. At its first frame it restores or hands out the mission;
/// then it polls every `timeVerificacao` seconds of real time:
///   completed: "Missão Concluída!", "Próxima missão em : " and the time left, no prize line;
///   running:   the time left (shown at a poll while the band is out);
///   the period over: the next mission of the catalogue, waiting, and the time hidden.
/// The band's countdown (a Cronometro on the same object) sets the mission period.
#include <map>
#include <string>

#include "missions/ControleMissoes.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

namespace platform {
class SceneObject;
class UiImage;
class UiText;
}  // namespace platform

class Cronometro;

class GerenciadorMissaoAtiva : public platform::Component {
  public:
    /// How far the band slides, in canvas units.
    static constexpr float DESLOCAMENTO = 1000;
    static constexpr const char* TEXTO_CONCLUIDA = "Missão Concluída!";
    static constexpr const char* TEXTO_PROXIMA = "Próxima missão em : ";
    static constexpr const char* SUFIXO_PREMIO = " moedas";

    /// The picture of a mission kind: a pictogram on a disc of the kind's colour.
    struct Pictograma {
        platform::Sprite sprite;
        platform::Color cor;
    };

    // Set in the scene.
    platform::Ref<platform::UiText> textoMissao;
    platform::Ref<platform::UiText> valorMissao;
    platform::Ref<platform::UiText> tempoMissao;
    platform::Ref<platform::UiText> textoAuxiliar;
    platform::Ref<platform::SceneObject> botaoPlayMissao;
    platform::Ref<platform::UiImage> bau;
    float timeVerificacao = 0.75f;
    // What a child who cannot read yet looks at (set in the scene; each may be none).
    platform::Ref<platform::UiImage> pictograma;
    platform::Ref<platform::UiImage> discoPictograma;
    platform::Ref<platform::UiImage> barraProgresso;
    platform::Ref<platform::UiText> textoProgresso;
    platform::Ref<platform::SceneObject> moeda;
    /// An arrow that points where the band will go: turned around while the band is out.
    platform::Ref<platform::SceneObject> seta;
    platform::Sprite bauFechado;
    platform::Sprite bauAberto;
    /// By waste kind ("papel") for a collecting mission, by the kind's name ("FAZER_COMBOS") for
    /// the others.
    std::map<std::string, Pictograma> pictogramas;

    // The band's own.
    /// The current mission: ControleMissoes' own record, which outlives every scene.
    const ControleMissoes::Missao* missao = nullptr;
    bool flagAbraFechaMissoes = false;
    bool movimento = false;
    platform::Ref<Cronometro> cronometro;
    double begin = 0;

    /// Starts the mission (unless a period still runs) and, a second later, takes the band in.
    void IniciaMissao(Cronometro& con);
    /// Slides the band out, or back in; ignored while it slides.
    void AbreOuFechaMissoes();
    /// The mission's text and prize, and the play button (band out) or the chest (band in).
    void ExibeTextoAbreFechaTarjeta();

    /// The picture for `m`'s kind; none when the scene gave none.
    const Pictograma* PictogramaDe(const ControleMissoes::Missao& m) const;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    LNL_CLONEABLE(GerenciadorMissaoAtiva)

  private:
    platform::Routine DelayAbreFechaMissoes(float delay);
    platform::Routine DelayIniciaMissao(float delay);
    void Verifica();
    /// True from the play button's press until the delayed start opens the click lock.
    bool liberaTravaPendente_ = false;
    /// Picture, progress bar, chest and coin: what tells the mission without reading.
    void ExibeImagens();
};
