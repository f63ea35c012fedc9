#pragma once
/// The game's facade over the preference store (platform::PreferenceStore::Current()): the keys
/// and encodings of the shared records, as static operations with no state of their own.
/// Stored values are outside input: a value of the wrong kind, out of range or unreadable yields
/// the default, with one log line per key and run, and is never overwritten by a read. Shop
/// records are flushed at once; every other write becomes durable at the next Salva() or at
/// pause and quit. GetPoderLoja and GetRabiscoLoja do not read the store: they ask the shop.
#include <string>
#include <string_view>

#include "foundation/ConsultaLoja.h"
#include "foundation/Vocabulario.h"
#include "platform/clock/DateTime.h"

class Database {
  public:
    Database() = delete;

    /// Makes every write so far durable at once. Call it at each moment a child would call
    /// "saved" (a match credited, a purchase or selection, a mission started or completed, a
    /// roster change, a settings change), once the moment's writes are all done: a phone kills a
    /// game in the background without warning. False (and a log line) when the disk refused;
    /// the writes stay pending and go with the next flush.
    static bool Salva();

    static int GetMoedas();
    /// Forgets which damaged values were reported, so that each is reported again (tests).
    static void EsqueceAvisos();
    /// Adds `value` to the balance; the balance stays within 0 and the largest int.
    static void GanhaMoedas(int value);
    /// Spends `value` if the balance covers it (spending all of it leaves 0); a refused or
    /// negative spend returns false and changes nothing.
    static bool GastaMoedas(int value);

    static int GetBestScore(int espacoId);
    /// Writes without comparing: the caller compares.
    static void SetBestScore(int espacoId, int pontos);

    /// A count of the game's own under `key`: `fallback` when absent, not a number or outside an
    /// int (reported once, never overwritten by the read).
    static int GetInteiro(std::string_view key, int fallback = 0);

    static int GetIndiceMensagem();
    static void SetIndiceMensagem(int indice);
    static int GetIndiceMissao();
    static void SetIndiceMissao(int indice);
    static std::string GetMissao();
    static void SetMissao(std::string_view strMissao);

    /// The date-time stored under `key`; `defaultValue` when absent, "0" or unreadable.
    static platform::DateTime GeTimeStamp(std::string_view key, platform::DateTime defaultValue);
    static void SeTimeStamp(std::string_view key, platform::DateTime time);

    /// True only if `key` exists and holds exactly the text `value`.
    static bool GetStatusItemLoja(std::string_view key, std::string_view value);
    /// Writes the text and flushes the store at once: the write rule of every shop record.
    static void SetPrefsItemLoja(std::string_view key, std::string_view value);

    static bool GetPoderLoja(ItemTipo poder);
    static ItemTipo GetRabiscoLoja();
    /// Installed by the shop controller; an empty ConsultaLoja restores "no powers, QUINZO".
    static void SetConsultaLoja(ConsultaLoja consulta);
};
