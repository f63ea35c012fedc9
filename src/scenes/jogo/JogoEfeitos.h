#pragma once
/// The small effects a trash item makes, as templates for its scene fields:
///   ModeloLixoSumindo       a puff of soft white dust where an item ran out of time;
///   ModeloExplosaoOrganico  a burst of brown and orange bits with a flash, for organic waste;
///   ModeloBolhaProtetora    the bubble of the bubble power (`diametro` in the item's own units);
///   ModeloBolhaEstourando   the bubble bursting: a ring of shiny drops and a quick flash;
///   ModeloNumeroCombo       the combo counter: a big "x 2" that pops up and fades on
///                           "gatilho_txt_combo" (its text is the child "Texto"); it stays
///                           whole on screen, under the HUD's band of `faixaDoHud` units.
/// Each effect lasts less than the time its item gives it before destroying it.
#include "platform/core/Scene.h"

platform::ObjectTemplate ModeloLixoSumindo();
platform::ObjectTemplate ModeloExplosaoOrganico();
platform::ObjectTemplate ModeloBolhaProtetora(float diametro);
platform::ObjectTemplate ModeloBolhaEstourando(float diametro);
platform::ObjectTemplate ModeloNumeroCombo(float tamanhoTexto, float subida, float faixaDoHud);
