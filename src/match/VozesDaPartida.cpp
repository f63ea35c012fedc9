#include "match/VozesDaPartida.h"

#include "menu/GameSetup.h"
#include "platform/core/Random.h"
#include "toolkit/AudioManager.h"

namespace {

// The characters the driver put at the baskets: those of the selected match, or a fresh
// record's when the match was opened with nothing chosen.
PersonagensNome NoLado(PersonagensLado lado) {
    const GameSetup* setup = GameSetup::Instance();
    if (!setup) return PersonagensNome::RUIVALDO;
    return lado == PersonagensLado::ESQUERDO ? setup->PersonagemEsquerdo()
                                             : setup->PersonagemDireito();
}

}  // namespace

void VozDaColeta(PersonagensLado lado, bool acertou) {
    AudioManager* vozes = AudioManager::DaCena();
    if (!vozes) return;
    const std::string nome = AudioManager::NomeNaTurma(NoLado(lado));
    if (acertou)
        vozes->AudioAcerto(nome);
    else
        vozes->AudioErro(nome);
}

bool OndaComIncentivo(int onda) {
    return onda >= 1 && (onda - 1) % ONDAS_POR_INCENTIVO == 0;
}

void VozDaOnda(int onda) {
    if (!OndaComIncentivo(onda)) return;
    AudioManager* vozes = AudioManager::DaCena();
    if (!vozes) return;
    const auto lado =
        platform::Random::Range(0, 2) == 0 ? PersonagensLado::ESQUERDO : PersonagensLado::DIREITO;
    vozes->AudioIncentivo(AudioManager::NomeNaTurma(NoLado(lado)));
}
