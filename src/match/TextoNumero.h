#pragma once
/// Numbers in the game's log lines, written the way the game always wrote them: whole values
/// without a decimal part ("3"), others in the shortest form that reads back the same ("8.4").
#include <string>

std::string TextoNumero(float valor);
