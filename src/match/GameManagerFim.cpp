// The end of the match and the results sequence.
#include <string>

#include "foundation/Database.h"
#include "match/CameraManager.h"
#include "match/GameManager.h"
#include "match/Lixo.h"
#include "match/MensagemEducacional.h"
#include "match/OuvinteDaColeta.h"
#include "match/Pontuacao.h"
#include "menu/GameSetup.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "roster/ConfigTurma.h"
#include "stage/Personagens.h"
#include "stage/Rabiscos.h"

void GameManager::FinalizaJogo() {
    startGame = false;
    partidaEncerrada = true;
    if (rabisco) rabisco->Hide();
    if (personagens) personagens->Sai();
    Lixo::DestroyLixos();
    CameraManager::CameraBaixo();
    CheckMissao(ControleMissoes::TIPO_MISSAO::COMPLETAR_JOGOS, "", 1);
    CheckMissao(ControleMissoes::TIPO_MISSAO::COMPLETAR_JOGOS_SEM_LIXO, "", 1);
    // The friend who played along gets its stars now, like the coins: a child who leaves at
    // once keeps them. Its notices wait for the results to be counted.
    if (auto* turma = dynamic_cast<ConfigTurma*>(ConfigBrivanos::FindMe()))
        turma->AnunciaFimDePartida(turma->FimDePartida(acertosNaPartida, pontos));
    StartRoutine(RegistraPontuacao());
    OuvinteDaColeta::AvisaFim(*this);
}

platform::Routine GameManager::RegistraPontuacao() {
    platform::Ref<Pontuacao> painel;
    if (pontuacao) {
        pontuacao->SetActive(true);
        painel = pontuacao->Get<Pontuacao>();
    }
    const int lugar = GameSetup::Instance() ? GameSetup::Instance()->CenarioId() : 0;
    const int recorde = Database::GetBestScore(lugar);
    if (recorde < pontos) {
        Database::SetBestScore(lugar, pontos);
        if (painel) painel->SetTextRecord(true);
        platform::Log::Info("Novo Recorde registrado: " + std::to_string(pontos));
    } else {
        if (painel) painel->SetTextPreviousRecord(recorde);
        platform::Log::Info("Recorde não batido: " + std::to_string(recorde));
    }
    const std::string mensagem = MensagemEducacional::GetMensagem();
    if (painel) painel->SetTextEducacional(mensagem);

    // The coins are credited before the first pause, not with the count-up, and the match is
    // saved before anything says so: a child who leaves the results at once, or whose phone
    // kills the game right then, must still keep what the match earned.
    const int moedas =
        (pontosParaUmaMoeda != 0 ? pontos / pontosParaUmaMoeda : 0) + moedasPorMissao;
    if (moedas - moedasPorMissaoPagas > 0) Database::GanhaMoedas(moedas - moedasPorMissaoPagas);
    Database::Salva();
    platform::Log::Info("Você fez " + std::to_string(pontos) + " pontos nessa partida!");
    co_await platform::Wait(1.5);

    if (painel) {
        painel->PlayAudioPontuacao();
        painel->SetPontuacaoJogo(pontos);
    }
    co_await platform::Wait(1.5);

    if (painel) {
        painel->PlayAudioPontuacao();
        painel->SetTextMoedasPartida(moedas);
    }
    co_await platform::Wait(1.5);

    const int total = Database::GetMoedas();
    if (painel) {
        painel->PlayAudioPontuacao();
        painel->SetTextTotalMoedas(total);
    }
    platform::Log::Info("Você ganhou " + std::to_string(moedas) +
                        " moedas nessa partida! Total: " + std::to_string(total) + " moedas");
}
