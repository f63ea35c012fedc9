#pragma once
/// The mission rules: a catalogue of 33 missions handed out one at a time, in order and round
/// again after the last; the current mission, shared by the map and the match; and the check
/// that every scoring event of a match goes through.
///   waiting   (ativo 0)               the player starts it on the map: running
///   running   (ativo 1, concluido 0)  the objective reached: completed;
///                                     the period over: replaced, with no prize
///   completed (ativo 1, concluido 1)  the period over: replaced
/// The period is a persistent countdown under "cronometro_missao"; replacing happens only in
/// CriaOuRecuperaMissao. The mission is stored under "Missao" after every change that must
/// survive (its start and its completion are flushed at once); the progress of
/// FAZER_COMBOS_NO_JOGO lives in memory only, so each restore sets it back to the stored 0.
/// A stored mission that cannot be read is kept aside under "MissaoIlegivel" and replaced by
/// the mission at the stored index, running if a period still runs (see the .cpp).
#include <array>
#include <string>
#include <string_view>

#include "foundation/Vocabulario.h"
#include "missions/Missao.h"

class Cronometro;

class ControleMissoes {
  public:
    using TIPO_MISSAO = ControleMissoesTipoMissao;
    using Missao = ControleMissoesMissao;

    static constexpr std::string_view chave_missao = "cronometro_missao";
    /// Where a stored mission that could not be read is kept, so nothing saved is lost.
    static constexpr std::string_view CHAVE_MISSAO_ILEGIVEL = "MissaoIlegivel";
    static constexpr int TOTAL_MISSOES = 33;
    static const std::array<std::string_view, TOTAL_MISSOES> missoes;

    ControleMissoes() = delete;

    /// Restores the stored mission, or hands out the next one of the catalogue when none is
    /// stored or the stored one was started and its period is over.
    static void CriaOuRecuperaMissao();
    /// The fresh mission of catalogue record `indice` (taken modulo 33).
    static Missao BuscaNovaMissao(int indice);
    static void SalvaMissao();
    /// Starts the current mission's period on `con` (with the key "cronometro_missao") unless
    /// a period still runs, in which case the mission stays waiting.
    static void IniciaMissao(Cronometro& con);
    /// Adds one match event to the current mission when it is running, not completed and of
    /// that kind; true only for the event that has just completed it. With no mission restored
    /// yet in this run, restores it first.
    static bool PontuaEVerificaMissao(TIPO_MISSAO tipo, int pontuacao, std::string_view tipoDeLixo,
                                      bool pegouOrganico);
    static const Missao& MissaoAtual();

    /// Forgets the current mission (a fresh run of the game), for tests.
    static void ReiniciaEstado();
};
