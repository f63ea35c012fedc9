#pragma once
/// The menu "Menu": the map of the six places over the background of the last place played,
/// with Quinzo as the map's pointer, the coin counter, the shop, and the doors to the other
/// screens. Values: scenes/telas.json ("menu"). One builder per area (MenuPartes.h).
///
/// What the menu holds for the panels and screens others build (found by these exact names),
/// on the canvas "MainCanvas" (tag "MainCanvas"), back to front:
///   "lib_PontosTotal/Texto"      the coin counter's text (GameSetup::AtualizaMoedasTela).
///   "BotaoLoja"                  AcaoBotao LOJA: the shop comes in (the map goes out first).
///   "BotaoTurma"                 SceneTransaction to the scene "Turma" (the roster);
///   "BotaoProgresso"             SceneTransaction to "Progresso". Each of these two is hidden
///                                while no scene of its name is registered; a screen reached
///                                through them comes back with a SceneTransaction (or an
///                                AcaoBotao VOLTAR) to "Menu".
///   "TarjetaMissao"              the mission band (BuildTarjetaMissao, MenuMissao.h), on the
///                                left edge.
///   "Loja"                       the shop panel, stretched over the canvas and filled by
///                                BuildLoja (MenuLoja.h); AnimacoesMenu.loja is its animator,
///                                ControleAnimacaoLoja ("gatilho_loja_entrando" / "_saindo").
///   "BotaoVoltar", "BotaoSom"    over everything: back (closes the shop when it is in front,
///                                else the curtain and the opening screen) and the sound switch.
/// Outside the canvas: "AnimacoesMenu" (the director, with its sound player), "GameSetup" (the
/// record), "Mapa" (the map, its places "Espaco_<PLACE>", anchors "Ancora_<PLACE>" and Quinzo
/// "Ponteiro"), "SoundManager" (0 music, 1 clicks, 2 gifts, 3 voices), the curtain's canvas.
namespace platform {
class Engine;
}

void RegisterMenu(platform::Engine& engine);
