#pragma once
/// The characters' voice clips, as the voice table (scenes/vozes.json) lists them and the build
/// spoke them (vozes/<name>_<kind>_<i>.wav under the assets). Each clip is read and readied once
/// per run and then shared. A missing table or file is said once in the log and left out of its
/// list, so a voice that is missing stays silent and the rest still speak.
#include <string>
#include <vector>

#include "toolkit/ListaDeAudios.h"

struct VozesDeUmPersonagem {
    std::string nome;  // the roster name, "Tavico"
    ListaDeAudios incentivo, acerto, erro;
};

/// Every character of the table, in its order.
const std::vector<VozesDeUmPersonagem>& VozesDosPersonagens();
