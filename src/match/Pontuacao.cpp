#include "match/Pontuacao.h"

#include "platform/audio/SoundPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiText.h"
#include "toolkit/AnimeGO.h"
#include "toolkit/Util.h"

using platform::UiText;

void Pontuacao::SetTextRecord(bool isNovoRecord) {
    if (isNovoRecord) {
        if (UiText* anterior = txtPreviousRecord.Get()) anterior->Obj().SetActive(false);
        if (UiText* t = txtRecord.Get()) t->text = TEXTO_NOVO_RECORDE;
    } else if (UiText* t = txtRecord.Get()) {
        t->text = TEXTO_RECORDE;
    }
}

void Pontuacao::SetTextPreviousRecord(int previousRecord) {
    if (UiText* t = txtPreviousRecord.Get()) t->text = std::to_string(previousRecord);
}

void Pontuacao::SetPontuacaoJogo(int scoreJogo) {
    if (UiText* t = txtPontuacaoJogo.Get()) StartRoutine(AnimeGO::NumberTo(*t, 0, scoreJogo, 1));
}

void Pontuacao::SetTextMoedasPartida(int moedas) {
    if (UiText* t = txtMoedas.Get())
        StartRoutine(AnimeGO::NumberTo(*t, PREFIXO_MOEDAS, 0, moedas, 1));
}

void Pontuacao::SetTextTotalMoedas(int totalMoedas) {
    if (UiText* t = txtTotalMoedas.Get()) StartRoutine(AnimeGO::NumberTo(*t, 0, totalMoedas, 1));
}

void Pontuacao::SetTextEducacional(std::string msg) {
    if (UiText* t = txtEducacional.Get()) t->text = std::move(msg);
}

void Pontuacao::PlayAudioPontuacao() {
    if (Owner()) Util::PlayAudioSource(Obj().Get<platform::SoundPlayer>());
}
