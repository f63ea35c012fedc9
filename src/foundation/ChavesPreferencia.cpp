#include "foundation/ChavesPreferencia.h"

std::string ChaveBestScore(int espacoId) {
    return std::string(KEY_BEST_SCORE) + std::to_string(espacoId);
}

std::string ChavePoderValidade(ItemTipo poder) {
    return std::string(KEY_PODER_VALIDADE) + ToString(poder);
}

std::string ChaveItemCompra(ItemTipo item) {
    return std::string(KEY_ITEM_COMPRA) + ToString(item);
}

std::string ChavePersonagem(std::string_view personagem, std::string_view sufixo) {
    return std::string(personagem) + std::string(sufixo);
}

std::string ChavePresente(std::string_view personagem, std::string_view presente,
                          std::string_view sufixo) {
    return std::string(personagem) + std::string(presente) + std::string(sufixo);
}
