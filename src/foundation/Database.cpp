#include "foundation/Database.h"

#include <cstdint>
#include <limits>
#include <set>

#include "foundation/ChavesPreferencia.h"
#include "foundation/TimeStampTexto.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

namespace {

using platform::PreferenceStore;

constexpr int64_t kIntMax = std::numeric_limits<int>::max();
constexpr int64_t kIntMin = std::numeric_limits<int>::min();

ConsultaLoja& Consulta() {
    static ConsultaLoja consulta;
    return consulta;
}

// A damaged value is read on every frame by some screens; one line per damage (the message
// names key and value) is enough to find it, a line per frame would drown everything else.
std::set<std::string, std::less<>>& Avisadas() {
    static std::set<std::string, std::less<>> avisadas;
    return avisadas;
}

void AvisaUmaVez(const std::string& mensagem) {
    std::set<std::string, std::less<>>& avisadas = Avisadas();
    // Bounded: a file damaged in countless ways must not grow this without end.
    constexpr size_t kLembradas = 1024;
    if (avisadas.count(mensagem)) return;
    if (avisadas.size() < kLembradas) avisadas.insert(mensagem);
    platform::Log::Warning(mensagem);
}

std::string Amostra(std::string_view texto) {
    constexpr size_t kMax = 40;
    return texto.size() <= kMax ? std::string(texto) : std::string(texto.substr(0, kMax)) + "...";
}

int LeInteiro(std::string_view key, int fallback) {
    const PreferenceStore& store = PreferenceStore::Current();
    auto valor = store.FindInt(key);
    if (!valor) {
        if (store.HasKey(key))
            AvisaUmaVez("Database: \"" + std::string(key) +
                        "\" guarda um texto, não um número; usando " + std::to_string(fallback));
        return fallback;
    }
    if (*valor < kIntMin || *valor > kIntMax) {
        AvisaUmaVez("Database: \"" + std::string(key) + "\" guarda " + std::to_string(*valor) +
                    ", fora da faixa de um int; usando " + std::to_string(fallback));
        return fallback;
    }
    return static_cast<int>(*valor);
}

void GravaInteiro(std::string_view key, int valor) {
    PreferenceStore::Current().SetInt(key, valor);
}

bool StatusGravavel(std::string_view texto) {
    return texto == ToString(ItemStatus::DISPONIVEL) || texto == ToString(ItemStatus::ADQUIRIDO);
}

}  // namespace

bool Database::Salva() {
    return PreferenceStore::Current().Flush();
}

void Database::EsqueceAvisos() {
    Avisadas().clear();
}

int Database::GetMoedas() {
    int moedas = LeInteiro(KEY_MOEDAS, 0);
    if (moedas < 0) {
        AvisaUmaVez("Database: saldo de moedas negativo (" + std::to_string(moedas) +
                    ") no arquivo de preferências; usando 0");
        return 0;
    }
    return moedas;
}

void Database::GanhaMoedas(int value) {
    // Saturates: a balance that wrapped past the largest int would turn a rich child broke.
    int64_t soma = static_cast<int64_t>(GetMoedas()) + value;
    if (soma > kIntMax) soma = kIntMax;
    if (soma < 0) soma = 0;
    GravaInteiro(KEY_MOEDAS, static_cast<int>(soma));
}

bool Database::GastaMoedas(int value) {
    if (value < 0) {
        // Spending a negative amount would create coins out of nothing.
        platform::Log::Warning("Database::GastaMoedas(" + std::to_string(value) +
                               ") recusado: o preço deve ser 0 ou mais");
        return false;
    }
    int moedas = GetMoedas();
    if (moedas - value < 0) return false;
    GravaInteiro(KEY_MOEDAS, moedas - value);
    return true;
}

int Database::GetBestScore(int espacoId) {
    return LeInteiro(ChaveBestScore(espacoId), 0);
}

void Database::SetBestScore(int espacoId, int pontos) {
    GravaInteiro(ChaveBestScore(espacoId), pontos);
}

int Database::GetInteiro(std::string_view key, int fallback) {
    return LeInteiro(key, fallback);
}

int Database::GetIndiceMensagem() {
    return LeInteiro(KEY_INDICE_MENSAGEM, 0);
}
void Database::SetIndiceMensagem(int indice) {
    GravaInteiro(KEY_INDICE_MENSAGEM, indice);
}
int Database::GetIndiceMissao() {
    return LeInteiro(KEY_INDICE_MISSAO, 0);
}
void Database::SetIndiceMissao(int indice) {
    GravaInteiro(KEY_INDICE_MISSAO, indice);
}

std::string Database::GetMissao() {
    const PreferenceStore& store = PreferenceStore::Current();
    if (auto texto = store.FindString(KEY_MISSAO)) return *texto;
    if (store.HasKey(KEY_MISSAO))
        AvisaUmaVez(
            "Database: \"Missao\" guarda um número, não um texto; usando o "
            "texto vazio");
    return {};
}

void Database::SetMissao(std::string_view strMissao) {
    PreferenceStore::Current().SetString(KEY_MISSAO, strMissao);
}

platform::DateTime Database::GeTimeStamp(std::string_view key, platform::DateTime defaultValue) {
    using R = LeituraTimeStamp::Resultado;
    std::string texto = PreferenceStore::Current().GetString(key, "0");
    LeituraTimeStamp lido = LeTimeStamp(texto);
    switch (lido.resultado) {
        case R::Tempo:
            return lido.tempo;
        case R::SemTempo:
            return defaultValue;
        case R::NaoNumero:
            AvisaUmaVez("Database: o tempo guardado em \"" + std::string(key) + "\" (\"" +
                        Amostra(texto) + "\") não é um número; usando o padrão");
            return defaultValue;
        case R::ForaDeFaixa:
            AvisaUmaVez("Database: o tempo guardado em \"" + std::string(key) + "\" (" +
                        Amostra(texto) + ") não é uma data válida; usando o padrão");
            return defaultValue;
    }
    return defaultValue;
}

void Database::SeTimeStamp(std::string_view key, platform::DateTime time) {
    PreferenceStore::Current().SetString(key, EscreveTimeStamp(time));
}

bool Database::GetStatusItemLoja(std::string_view key, std::string_view value) {
    auto texto = PreferenceStore::Current().FindString(key);
    if (!texto) return false;
    if (key.substr(0, KEY_ITEM_COMPRA.size()) == KEY_ITEM_COMPRA && !StatusGravavel(*texto))
        AvisaUmaVez("Database: \"" + std::string(key) + "\" guarda \"" + Amostra(*texto) +
                    "\", que não é DISPONIVEL nem ADQUIRIDO; o item conta como não "
                    "comprado");
    return *texto == value;
}

void Database::SetPrefsItemLoja(std::string_view key, std::string_view value) {
    PreferenceStore::Current().SetString(key, value);
    Salva();
}

bool Database::GetPoderLoja(ItemTipo poder) {
    const auto& consulta = Consulta();
    return consulta.poderAtivo ? consulta.poderAtivo(poder) : false;
}

ItemTipo Database::GetRabiscoLoja() {
    const auto& consulta = Consulta();
    return consulta.rabiscoAtual ? consulta.rabiscoAtual() : ItemTipo::QUINZO;
}

void Database::SetConsultaLoja(ConsultaLoja consulta) {
    Consulta() = std::move(consulta);
}
