#pragma once
/// The menu "Menu": the map of the six places over the background of the last place played,
/// with Quinzo as the map's pointer, the coin counter, the shop, and the doors to the other
/// screens. Values: scenes/telas.json ("menu"). One builder per area (MenuPartes.h).
///
/// What the menu offers the screens and panels others build (found by these exact names):
///   "MainCanvas"                 the canvas (tag "MainCanvas"); every UI object below is on it.
///   "MainCanvas/FaixaMissao"     the room for the mission band: an empty element 640 x 110
///                                canvas units, anchored at the top centre, between the back
///                                button and the coin counter. Fill it with children.
///   "MainCanvas/Loja"            the shop panel, 1000 x 620, driven by AnimacoesMenu.loja: an
///                                animator with the triggers "gatilho_loja_entrando" (slides up
///                                into the middle, 0.45 s) and "gatilho_loja_saindo" (back down).
///                                Its child "Conteudo" (920 x 480) is the room for the shop's
///                                items; the panel already has its title and a close button.
///   "MainCanvas/BotaoLoja"       AcaoBotao LOJA (opens the shop; back and the close button
///                                close it, as does the back key).
///   "MainCanvas/BotaoTurma"      SceneTransaction to the scene "Turma" (the roster);
///   "MainCanvas/BotaoProgresso"  SceneTransaction to "Progresso". Each of these two is hidden
///                                while no scene of its name is registered.
///   "lib_PontosTotal/Texto"      the coin counter's text (GameSetup::AtualizaMoedasTela).
///   "AnimacoesMenu"              the director (AnimacoesMenu), with its sound player.
///   "SoundManager"               four players: 0 music, 1 clicks, 2 effects, 3 voices.
/// A screen reached from the menu comes back with a SceneTransaction (or an AcaoBotao VOLTAR)
/// to the scene "Menu".
namespace platform {
class Engine;
}

void RegisterMenu(platform::Engine& engine);
