#include "roster/ValorGuardado.h"

#include <limits>
#include <set>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

namespace {

// A damaged key is read at every card and every match; one line per key says it all.
void AvisaUmaVez(std::string_view key, const std::string& mensagem) {
    static std::set<std::string, std::less<>> avisadas;
    if (avisadas.count(key)) return;
    avisadas.emplace(key);
    platform::Log::Warning(mensagem);
}

}  // namespace

std::optional<int> LeInteiroDaTurma(std::string_view key) {
    const auto& store = platform::PreferenceStore::Current();
    const auto valor = store.FindInt(key);
    if (!valor) {
        if (store.HasKey(key))
            AvisaUmaVez(key, "Turma: \"" + std::string(key) +
                                 "\" guarda um texto, não um número; o valor fica como estava");
        return std::nullopt;
    }
    if (*valor < std::numeric_limits<int>::min() || *valor > std::numeric_limits<int>::max()) {
        AvisaUmaVez(key, "Turma: \"" + std::string(key) + "\" guarda " + std::to_string(*valor) +
                             ", fora da faixa de um int; o valor fica como estava");
        return std::nullopt;
    }
    return static_cast<int>(*valor);
}

void GravaInteiroDaTurma(std::string_view key, int valor) {
    platform::PreferenceStore::Current().SetInt(key, valor);
}
