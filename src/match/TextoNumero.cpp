#include "match/TextoNumero.h"

#include "platform/core/NumberText.h"

std::string TextoNumero(float valor) {
    return platform::ShortestText(valor);
}
