#pragma once
/// A persistent countdown bound to a preference key: started, it stores its end time (the
/// trusted clock's now plus `quantidade` units of `tipoTempo`) under `chave`, and afterwards
/// answers how much time is left by comparing that end with the device clock, also across
/// restarts of the game. New end times come from the trusted clock; remaining times and the
/// running test use the device clock. On resuming after a pause it reloads the stored end.
/// The static IsTempoAtivo(chave) answers for a key alone; a key that holds no time is not
/// running.
#include <optional>
#include <string>

#include "foundation/Vocabulario.h"
#include "platform/clock/DateTime.h"
#include "platform/core/Component.h"

class Cronometro : public platform::Component {
  public:
    using Escala = CronometroEscala;

    // Set in the scene.
    Escala tipoTempo = Escala::HORAS;
    int quantidade = 0;
    bool debug = false;
    // Set by the countdown and its callers.
    platform::DateTime timeStamp;
    std::optional<std::string> chave;

    /// Start (false: a fresh end that overwrites the stored one) or resume (true: the stored end
    /// wins over the fresh one); either way the result is kept and written under `chave`.
    void RecuperaTempoAtualOuGravado(bool buscaValorGravado);
    /// Takes `novaChave` when given, then starts afresh.
    void LigaCronometro(std::optional<std::string> novaChave);
    /// Binds to `novaChave` and loads its stored end (the trusted clock's now when it holds
    /// none); writes nothing.
    void SetChave(std::string novaChave);

    /// The end is still ahead of the device clock (fractions of a second count).
    bool IsTempoAtivo() const;
    static bool IsTempoAtivo(const std::string& chave);

    /// Hours within the day, minutes and seconds left; negative once the end has passed.
    int GetHoras() const;
    int GetMinutos() const;
    int GetSegundos() const;
    /// " HH:MM:SS" with at least two digits each, days not shown (" 02:05:00" for 26 h 5 min).
    std::string ToString() const;

    void Update() override;
    void OnApplicationPause(bool paused) override;

    LNL_CLONEABLE(Cronometro)

  private:
    platform::Ticks Restante() const;
    platform::Ticks Duracao() const;
};
