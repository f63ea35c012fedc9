#pragma once
/// The results panel (the match driver's `pontuacao` object). Its texts are set in the scene;
/// the counters run as routines on this component, so they stop if the panel is hidden.
/// PlayAudioPontuacao plays the panel's own sound player (the tick) unless all sound is paused.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class UiText;
class SoundPlayer;
}  // namespace platform

class Pontuacao : public platform::Component {
  public:
    static constexpr const char* TEXTO_NOVO_RECORDE = "Novo Recorde";
    static constexpr const char* TEXTO_RECORDE = "Recorde";
    static constexpr const char* PREFIXO_MOEDAS = " + ";

    platform::Ref<platform::UiText> txtPreviousRecord;
    platform::Ref<platform::UiText> txtRecord;
    platform::Ref<platform::UiText> txtPontuacaoJogo;
    platform::Ref<platform::UiText> txtMoedas;
    platform::Ref<platform::UiText> txtTotalMoedas;
    platform::Ref<platform::UiText> txtEducacional;

    /// true: the previous record is hidden and the caption reads "Novo Recorde"; false: "Recorde".
    void SetTextRecord(bool isNovoRecord);
    void SetTextPreviousRecord(int previousRecord);
    /// Counts 0 -> scoreJogo in one second.
    void SetPontuacaoJogo(int scoreJogo);
    /// Counts " + 0" -> " + moedas" in one second.
    void SetTextMoedasPartida(int moedas);
    void SetTextTotalMoedas(int totalMoedas);
    void SetTextEducacional(std::string msg);
    void PlayAudioPontuacao();

    LNL_CLONEABLE(Pontuacao)
};
