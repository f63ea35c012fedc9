#pragma once
/// The roster's reads of its stored integers. A stored value is outside input: a text where a
/// number belongs, or a number beyond an int, is reported once per key and run and reads as
/// absent, so the field keeps the value it had and nothing stored is overwritten by the read.
#include <optional>
#include <string_view>

std::optional<int> LeInteiroDaTurma(std::string_view key);
void GravaInteiroDaTurma(std::string_view key, int valor);
