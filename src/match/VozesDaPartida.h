#pragma once
/// The basket characters speak during a match, through the scene's AudioManager: the character
/// whose basket got a piece says a right or a wrong line, and one of the two cheers the child on
/// at the first wave and every ONDAS_POR_INCENTIVO waves after it (more often would nag). A
/// scene without voices stays silent.
#include "foundation/Vocabulario.h"

inline constexpr int ONDAS_POR_INCENTIVO = 3;

void VozDaColeta(PersonagensLado lado, bool acertou);
/// `onda` counts the waves from 1.
void VozDaOnda(int onda);
/// Whether wave `onda` gets a cheer.
bool OndaComIncentivo(int onda);
