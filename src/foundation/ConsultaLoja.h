#pragma once
/// What the match asks the shop controller through Database: whether a power is owned and still
/// valid, and which scribble is selected. The shop controller installs its answers with
/// Database::SetConsultaLoja; until it does (or for an answer it leaves empty) no power is owned
/// and the scribble is QUINZO.
#include <functional>

#include "foundation/Vocabulario.h"

struct ConsultaLoja {
    std::function<bool(ItemTipo poder)> poderAtivo;
    std::function<ItemTipo()> rabiscoAtual;
};
