#pragma once
/// The scene values files (assets/scenes/*.json), each read and checked against the ranges that
/// scenes/faixas.json documents for it: a number out of its range, or a list with too few or
/// too many entries, stops the scene's build with one message naming the file, the member and
/// the range, instead of a match that quietly makes no sense.
#include <string>

#include "platform/core/Json.h"
#include "platform/core/JsonRanges.h"

/// `nome` is the file's name under the asset folder's "scenes/" ("jogo.json").
platform::JsonValue LeValoresCena(const std::string& nome);
/// The ranges documented for `nome` (none for a file the table does not list).
const platform::JsonRanges& FaixasDaCena(const std::string& nome);
