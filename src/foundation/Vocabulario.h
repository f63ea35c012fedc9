#pragma once
/// The game's vocabulary: every enumeration with its members in declaration order, their
/// values and their text forms (see TextoEnum.h). An enumeration that belongs to a class of
/// the game is named after both (Lixo's Tipo is LixoTipo); that class re-exports it under its
/// own name (`using Tipo = LixoTipo;`). Several text forms are preference keys or stored
/// values: the names here are part of the saved data and must never change.
#include "foundation/TextoEnum.h"

/// Lixo.Tipo: the kind of a piece of trash; the first four are recyclable and fit a basket,
/// ORGANICO is the forbidden organic waste.
enum class LixoTipo : int32_t {
    PLASTICO = 0,
    PAPEL = 1,
    METAL = 2,
    VIDRO = 3,
    ORGANICO = 4,
};

template <>
struct MembrosEnum<LixoTipo> {
    using E = LixoTipo;
    static constexpr std::array<Membro<E>, 5> lista{{
        {E::PLASTICO, "PLASTICO"},
        {E::PAPEL, "PAPEL"},
        {E::METAL, "METAL"},
        {E::VIDRO, "VIDRO"},
        {E::ORGANICO, "ORGANICO"},
    }};
};

/// Item.Tipo: a shop item: 0 to 5 the six timed powers, 6 to 12 the seven scribbles (QUINZO the
/// free default).
enum class ItemTipo : int32_t {
    PULA = 0,
    BOLHA = 1,
    LUNAR = 2,
    CONGELANTE = 3,
    DOBRO = 4,
    GIGANTE = 5,
    NORVINA = 6,
    BELOTA = 7,
    TAVICO = 8,
    RUIVALDO = 9,
    BIBO = 10,
    RUTERO = 11,
    QUINZO = 12,
};

template <>
struct MembrosEnum<ItemTipo> {
    using E = ItemTipo;
    static constexpr std::array<Membro<E>, 13> lista{{
        {E::PULA, "PULA"},
        {E::BOLHA, "BOLHA"},
        {E::LUNAR, "LUNAR"},
        {E::CONGELANTE, "CONGELANTE"},
        {E::DOBRO, "DOBRO"},
        {E::GIGANTE, "GIGANTE"},
        {E::NORVINA, "NORVINA"},
        {E::BELOTA, "BELOTA"},
        {E::TAVICO, "TAVICO"},
        {E::RUIVALDO, "RUIVALDO"},
        {E::BIBO, "BIBO"},
        {E::RUTERO, "RUTERO"},
        {E::QUINZO, "QUINZO"},
    }};
};

/// Item.Status: the state of a shop item; only DISPONIVEL and ADQUIRIDO are ever stored.
enum class ItemStatus : int32_t {
    DISPONIVEL = 0,
    ADQUIRIDO = 1,
    SELECIONADO = 2,
};

template <>
struct MembrosEnum<ItemStatus> {
    using E = ItemStatus;
    static constexpr std::array<Membro<E>, 3> lista{{
        {E::DISPONIVEL, "DISPONIVEL"},
        {E::ADQUIRIDO, "ADQUIRIDO"},
        {E::SELECIONADO, "SELECIONADO"},
    }};
};

/// ControleMissoes.TIPO_MISSAO: the kind of a mission; no member is 0 and the values are not in
/// declaration order.
enum class ControleMissoesTipoMissao : int32_t {
    COMPLETAR_JOGOS = 1,
    COMPLETAR_JOGOS_SEM_LIXO = 4,
    FAZER_PONTOS = 2,
    COLETAR_OBJETOS_TIPO = 3,
    FAZER_COMBOS = 5,
    FAZER_COMBOS_NO_JOGO = 6,
};

template <>
struct MembrosEnum<ControleMissoesTipoMissao> {
    using E = ControleMissoesTipoMissao;
    static constexpr std::array<Membro<E>, 6> lista{{
        {E::COMPLETAR_JOGOS, "COMPLETAR_JOGOS"},
        {E::COMPLETAR_JOGOS_SEM_LIXO, "COMPLETAR_JOGOS_SEM_LIXO"},
        {E::FAZER_PONTOS, "FAZER_PONTOS"},
        {E::COLETAR_OBJETOS_TIPO, "COLETAR_OBJETOS_TIPO"},
        {E::FAZER_COMBOS, "FAZER_COMBOS"},
        {E::FAZER_COMBOS_NO_JOGO, "FAZER_COMBOS_NO_JOGO"},
    }};
};

/// Personagens.Nome: the characters that stand at the baskets in a match.
enum class PersonagensNome : int32_t {
    RUIVALDO = 0,
    RUTERO = 1,
    BIBO = 2,
    NORVINA = 3,
    BELOTA = 4,
    TAVICO = 5,
    QUINZO = 6,
};

template <>
struct MembrosEnum<PersonagensNome> {
    using E = PersonagensNome;
    static constexpr std::array<Membro<E>, 7> lista{{
        {E::RUIVALDO, "RUIVALDO"},
        {E::RUTERO, "RUTERO"},
        {E::BIBO, "BIBO"},
        {E::NORVINA, "NORVINA"},
        {E::BELOTA, "BELOTA"},
        {E::TAVICO, "TAVICO"},
        {E::QUINZO, "QUINZO"},
    }};
};

/// Personagens.Lado: the side of a basket; the right side is 0.
enum class PersonagensLado : int32_t {
    DIREITO = 0,
    ESQUERDO = 1,
};

template <>
struct MembrosEnum<PersonagensLado> {
    using E = PersonagensLado;
    static constexpr std::array<Membro<E>, 2> lista{{
        {E::DIREITO, "DIREITO"},
        {E::ESQUERDO, "ESQUERDO"},
    }};
};

/// Personagens.Animacao: the animations of a basket character.
enum class PersonagensAnimacao : int32_t {
    ENTRAR = 0,
    SAIR = 1,
    COLETA = 2,
};

template <>
struct MembrosEnum<PersonagensAnimacao> {
    using E = PersonagensAnimacao;
    static constexpr std::array<Membro<E>, 3> lista{{
        {E::ENTRAR, "ENTRAR"},
        {E::SAIR, "SAIR"},
        {E::COLETA, "COLETA"},
    }};
};

/// EnumPersonagem: the roster's characters, named with a capital first letter only; the text form
/// is the roster name.
enum class EnumPersonagem : int32_t {
    Tavico = 0,
    Belota = 1,
    Ruivaldo = 2,
    Bibo = 3,
    Norvina = 4,
    Quinzo = 5,
    Rutero = 6,
};

template <>
struct MembrosEnum<EnumPersonagem> {
    using E = EnumPersonagem;
    static constexpr std::array<Membro<E>, 7> lista{{
        {E::Tavico, "Tavico"},
        {E::Belota, "Belota"},
        {E::Ruivaldo, "Ruivaldo"},
        {E::Bibo, "Bibo"},
        {E::Norvina, "Norvina"},
        {E::Quinzo, "Quinzo"},
        {E::Rutero, "Rutero"},
    }};
};

/// Cenarios.Nome: the six places of the map; the value is the place number of the best-score key.
enum class CenariosNome : int32_t {
    BOSQUE = 0,
    PARQUE = 1,
    ESTACIONAMENTO = 2,
    FONTE = 3,
    LAGO = 4,
    CANTINA = 5,
};

template <>
struct MembrosEnum<CenariosNome> {
    using E = CenariosNome;
    static constexpr std::array<Membro<E>, 6> lista{{
        {E::BOSQUE, "BOSQUE"},
        {E::PARQUE, "PARQUE"},
        {E::ESTACIONAMENTO, "ESTACIONAMENTO"},
        {E::FONTE, "FONTE"},
        {E::LAGO, "LAGO"},
        {E::CANTINA, "CANTINA"},
    }};
};

/// GameManager.Mecanica: the phase of the match driver.
enum class GameManagerMecanica : int32_t {
    LANCAMENTO = 0,
    COLETA = 1,
};

template <>
struct MembrosEnum<GameManagerMecanica> {
    using E = GameManagerMecanica;
    static constexpr std::array<Membro<E>, 2> lista{{
        {E::LANCAMENTO, "LANCAMENTO"},
        {E::COLETA, "COLETA"},
    }};
};

/// Cronometro.Escala: the unit of a persistent countdown's length.
enum class CronometroEscala : int32_t {
    HORAS = 0,
    MINUTOS = 1,
    SEGUNDOS = 2,
};

template <>
struct MembrosEnum<CronometroEscala> {
    using E = CronometroEscala;
    static constexpr std::array<Membro<E>, 3> lista{{
        {E::HORAS, "HORAS"},
        {E::MINUTOS, "MINUTOS"},
        {E::SEGUNDOS, "SEGUNDOS"},
    }};
};

/// AcaoBotao.Nomes: what a menu action button does.
enum class AcaoBotaoNomes : int32_t {
    VOLTAR = 0,
    LOJA = 1,
};

template <>
struct MembrosEnum<AcaoBotaoNomes> {
    using E = AcaoBotaoNomes;
    static constexpr std::array<Membro<E>, 2> lista{{
        {E::VOLTAR, "VOLTAR"},
        {E::LOJA, "LOJA"},
    }};
};

/// Gravity.X: horizontal anchoring of a screen element.
enum class GravityX : int32_t {
    LEFT = -1,
    CENTER = 0,
    RIGHT = 1,
};

template <>
struct MembrosEnum<GravityX> {
    using E = GravityX;
    static constexpr std::array<Membro<E>, 3> lista{{
        {E::LEFT, "LEFT"},
        {E::CENTER, "CENTER"},
        {E::RIGHT, "RIGHT"},
    }};
};

/// Gravity.Y: vertical anchoring of a screen element; TOP is declared before CENTER.
enum class GravityY : int32_t {
    BOTTOM = -1,
    TOP = 1,
    CENTER = 0,
};

template <>
struct MembrosEnum<GravityY> {
    using E = GravityY;
    static constexpr std::array<Membro<E>, 3> lista{{
        {E::BOTTOM, "BOTTOM"},
        {E::TOP, "TOP"},
        {E::CENTER, "CENTER"},
    }};
};

/// ScaleComponent.AspectRatio: a reference screen shape: width to height times 100, rounded.
enum class ScaleComponentAspectRatio : int32_t {
    _16x10 = 160,
    _16x9 = 178,
    _5x4 = 125,
    _4x3 = 133,
    _3x2 = 150,
    _1x1 = 100,
};

template <>
struct MembrosEnum<ScaleComponentAspectRatio> {
    using E = ScaleComponentAspectRatio;
    static constexpr std::array<Membro<E>, 6> lista{{
        {E::_16x10, "_16x10"},
        {E::_16x9, "_16x9"},
        {E::_5x4, "_5x4"},
        {E::_4x3, "_4x3"},
        {E::_3x2, "_3x2"},
        {E::_1x1, "_1x1"},
    }};
};
