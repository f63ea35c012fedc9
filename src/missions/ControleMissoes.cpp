#include "missions/ControleMissoes.h"

// Until the mission catalogue exists the match runs with no current mission: every event is
// accepted and none completes anything, so no match pays a mission reward.

bool ControleMissoes::PontuaEVerificaMissao(TIPO_MISSAO, int, std::string_view, bool) {
    return false;
}

const ControleMissoes::Missao& ControleMissoes::MissaoAtual() {
    static const Missao nenhuma;
    return nenhuma;
}
