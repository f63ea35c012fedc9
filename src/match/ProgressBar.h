#pragma once
/// A horizontal bar of two widths (tamanho 0: 120 units, otherwise 190) and three modes:
///   0 countdown in whole seconds (ticked once a second by Update; warning sound at 2 s),
///   1 progress toward pontosMaximo (redrawn once a second),
///   2 dependent countdown: the owner calls UpdateTempo with the time left (the match bar).
/// The fill is the child "Fundo" (a UI image in a UI rectangle); it shrinks toward the left end
/// and takes the colour of the band of pontosEventos (percent thresholds, falling) that holds
/// the value, coresEventos giving one colour per threshold. "BordaEsq" / "BordaDir" are the end
/// caps. A missing "Fundo" or fewer colours than thresholds is a configuration error at the
/// first draw.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class SceneObject;
}

/// Listener of bar events; nothing in the game installs one.
class ProgressBarEvent {
  public:
    virtual ~ProgressBarEvent() = default;
    virtual void Event(std::string tamanho, std::string tipo, int valorMax, int valorAtual) = 0;
};

class ProgressBar : public platform::Component {
  public:
    static const std::array<std::string, 2> TAMANHO;  // "Barra Curta", "Barra Longa"
    static const std::array<std::string, 3> TIPO;     // "Cronômetro", "Progresso", ...
    static constexpr int LARGURA_CURTA = 120;
    static constexpr int LARGURA_LONGA = 190;
    static constexpr const char* CLIP_TEMPO_TERMINANDO = "Biblioteca/Sounds/lib_tempo_terminando";

    int tamanho = 0;
    int tipo = 0;
    int segundosMaximo = 90;
    int segundos = 90;
    bool som = false;
    int pontosMaximo = 90;
    int pontos = 90;
    float tempoMaximo = 0;
    float tempoAux = 0;
    ProgressBarEvent* barEvent = nullptr;
    int quantidadeCoresEventos = 1;
    std::vector<platform::Color> coresEventos;
    std::vector<int> pontosEventos;
    bool run = true;
    float auxSeg = 0;

    void SetTempoMax(float novoTempoMaximo);
    void UpdateTempo(float newTime);
    void ShowProgress();
    void ShowProgress(float max, float atual);
    void Event(int max, int atual);
    /// The UI rectangle of `rect` and of every descendant get width `newWidth`.
    static void SetWidth(platform::SceneObject& rect, int newWidth);
    int GetWidth() const;
    /// What the scene editor does after values change: caps placed, full fill, redraw.
    void OnValidate();

    void Update() override;
    LNL_CLONEABLE(ProgressBar)

  private:
    platform::Color CorDaFaixa(float atual) const;
    void TickCronometro();
    void TocaAvisoTempo();
    bool editando_ = false;  // inside OnValidate: a countdown is drawn, not ticked
};
