#include "foundation/Cronometro.h"

#include <cstdio>
#include <limits>

#include "foundation/Database.h"
#include "platform/clock/DeviceClock.h"
#include "platform/clock/TrustedClock.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

using platform::DateTime;
using platform::Ticks;

namespace {

constexpr int64_t kTicksPerMinute = 60 * DateTime::kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;

// " {0:D2}": at least two digits, the sign before them.
std::string D2(int valor) {
    char texto[16];
    std::snprintf(texto, sizeof texto, valor < 0 ? "-%02d" : "%02d", valor < 0 ? -valor : valor);
    return texto;
}

}  // namespace

Ticks Cronometro::Duracao() const {
    int64_t unidade = tipoTempo == Escala::HORAS     ? kTicksPerHour
                      : tipoTempo == Escala::MINUTOS ? kTicksPerMinute
                                                     : DateTime::kTicksPerSecond;
    int64_t ticks;
    // Some thirty thousand years of hours do not fit in ticks: stop at the end of the calendar.
    if (__builtin_mul_overflow(static_cast<int64_t>(quantidade), unidade, &ticks))
        ticks = quantidade < 0 ? std::numeric_limits<int64_t>::min()
                               : std::numeric_limits<int64_t>::max();
    return Ticks(ticks);
}

void Cronometro::RecuperaTempoAtualOuGravado(bool buscaValorGravado) {
    DateTime novo = platform::TrustedClock::Instance().Now() + Duracao();
    if (!chave) {
        timeStamp = novo;
        platform::Log::Warning(
            "Cronometro sem chave: o tempo final não será guardado; dê a chave com SetChave ou "
            "LigaCronometro antes de iniciar");
        return;
    }
    timeStamp = buscaValorGravado ? Database::GeTimeStamp(*chave, novo) : novo;
    Database::SeTimeStamp(*chave, timeStamp);
}

void Cronometro::LigaCronometro(std::optional<std::string> novaChave) {
    if (novaChave) chave = std::move(novaChave);
    RecuperaTempoAtualOuGravado(false);
}

void Cronometro::SetChave(std::string novaChave) {
    chave = std::move(novaChave);
    timeStamp = Database::GeTimeStamp(*chave, platform::TrustedClock::Instance().Now());
}

Ticks Cronometro::Restante() const {
    return timeStamp - platform::DeviceClock::Current().Now();
}

bool Cronometro::IsTempoAtivo() const {
    return Restante() > Ticks::zero();
}

bool Cronometro::IsTempoAtivo(const std::string& chave) {
    // A key that holds no time reads as the first tick of the calendar: never running. (Reading
    // it as the trusted clock's now would call a countdown that never started running whenever
    // the device clock has been set back.)
    DateTime fim = Database::GeTimeStamp(chave, DateTime());
    return fim - platform::DeviceClock::Current().Now() > Ticks::zero();
}

int Cronometro::GetHoras() const {
    return static_cast<int>(Restante().count() / kTicksPerHour % 24);
}

int Cronometro::GetMinutos() const {
    return static_cast<int>(Restante().count() / kTicksPerMinute % 60);
}

int Cronometro::GetSegundos() const {
    return static_cast<int>(Restante().count() / DateTime::kTicksPerSecond % 60);
}

std::string Cronometro::ToString() const {
    // One reading of the clock for all three parts, so they never straddle a second.
    int64_t resta = Restante().count();
    int horas = static_cast<int>(resta / kTicksPerHour % 24);
    int minutos = static_cast<int>(resta / kTicksPerMinute % 60);
    int segundos = static_cast<int>(resta / DateTime::kTicksPerSecond % 60);
    return " " + D2(horas) + ":" + D2(minutos) + ":" + D2(segundos);
}

void Cronometro::Update() {
    if (debug && chave && !chave->empty()) platform::Log::Info(*chave + "  " + ToString());
}

void Cronometro::OnApplicationPause(bool paused) {
    if (paused || !chave) return;
    if (platform::PreferenceStore::Current().HasKey(*chave)) RecuperaTempoAtualOuGravado(true);
}
