#pragma once
/// What the match asks the shop through Database: whether a power is owned and still valid, and
/// which scribble is selected. The shop controller (ItemController, a layer above this one)
/// installs answers read from its static slot each time one is created; before any shop was
/// built no power is owned and the scribble is QUINZO. Tests of the match install their own.
#include <functional>

#include "foundation/Vocabulario.h"

struct ConsultaLoja {
    std::function<bool(ItemTipo poder)> poderAtivo;
    std::function<ItemTipo()> rabiscoAtual;
};
