#pragma once
/// Every preference key of the game's saved data, exactly as stored. Keys with a part that
/// varies are built by the functions below; roster keys join the character's name (the text
/// form of its EnumPersonagem member) with a suffix, gift keys join character, gift and suffix.
#include <string>
#include <string_view>

#include "foundation/Vocabulario.h"

inline constexpr std::string_view KEY_MOEDAS = "Moedas";
inline constexpr std::string_view KEY_BEST_SCORE = "BestScore";
inline constexpr std::string_view KEY_INDICE_MENSAGEM = "IndiceMensagem";
inline constexpr std::string_view KEY_INDICE_MISSAO = "indiceMissao";
inline constexpr std::string_view KEY_MISSAO = "Missao";
inline constexpr std::string_view KEY_CRONOMETRO_MISSAO = "cronometro_missao";
inline constexpr std::string_view KEY_PODER_VALIDADE = "Key_poder_validade";
inline constexpr std::string_view KEY_ITEM_COMPRA = "key_item_compra";
inline constexpr std::string_view KEY_RABISCO = "key_rabisco_atual";

inline constexpr std::string_view SUFIXO_PONTOS = "PONTOS";
inline constexpr std::string_view SUFIXO_RECORDE = "RECORDE";
inline constexpr std::string_view SUFIXO_RECORDE_TEMP = "RECORDETEMP";
inline constexpr std::string_view SUFIXO_NIVEL = "NIVEL";
inline constexpr std::string_view SUFIXO_ACERTOS = "ACERTOS";
inline constexpr std::string_view SUFIXO_LIBERADO = "LIBERADO";
inline constexpr std::string_view SUFIXO_ENTREGUE = "ENTREGUE";
inline constexpr std::string_view SUFIXO_ABERTO = "ABERTO";

/// "BestScore" followed by the place number in decimal ("BestScore4" for LAGO).
std::string ChaveBestScore(int espacoId);
/// "Key_poder_validade" followed by the power's name.
std::string ChavePoderValidade(ItemTipo poder);
/// "key_item_compra" followed by the item's name.
std::string ChaveItemCompra(ItemTipo item);
/// A roster character's key: its name followed by one of the SUFIXO_ texts.
std::string ChavePersonagem(std::string_view personagem, std::string_view sufixo);
/// A gift's key: character name, gift name and SUFIXO_ENTREGUE or SUFIXO_ABERTO joined.
std::string ChavePresente(std::string_view personagem, std::string_view presente,
                          std::string_view sufixo);

// The player's settings: keys of our own, apart from the shared records, so that none can ever
// meet one of those (they all start with "lnl_").
inline constexpr std::string_view KEY_AJUSTE_VOLUME_MUSICA = "lnl_ajuste_volume_musica";
inline constexpr std::string_view KEY_AJUSTE_VOLUME_EFEITOS = "lnl_ajuste_volume_efeitos";
inline constexpr std::string_view KEY_AJUSTE_MOVIMENTO_REDUZIDO = "lnl_ajuste_movimento_reduzido";
inline constexpr std::string_view KEY_AJUSTE_TEXTO_GRANDE = "lnl_ajuste_texto_grande";
