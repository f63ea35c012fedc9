#include "licoes/ContagemDasLicoes.h"

#include <algorithm>
#include <limits>

#include "foundation/Database.h"
#include "licoes/FatosDoLixo.h"
#include "platform/store/PreferenceStore.h"

namespace {

std::string_view Sufixo(FimDoItem fim) {
    switch (fim) {
        case FimDoItem::CERTO:
            return "certas";
        case FimDoItem::ERRADO:
            return "erradas";
        case FimDoItem::EXPIROU:
            return "expiradas";
    }
    return "certas";
}

int LeContagem(const std::string& chave) {
    return std::max(0, Database::GetInteiro(chave, 0));
}

// Saturates: a count is never worth wrapping into a negative number.
int Soma(int a, int b) {
    constexpr int kMax = std::numeric_limits<int>::max();
    return a > kMax - b ? kMax : a + b;
}

}  // namespace

std::string ContagemDasLicoes::Chave(std::string_view id, FimDoItem fim) {
    std::string chave = "licao_";
    chave += id;
    chave += '_';
    chave += Sufixo(fim);
    return chave;
}

void ContagemDasLicoes::Conta(std::string_view id, FimDoItem fim) {
    const std::string chave = Chave(id, fim);
    platform::PreferenceStore::Current().SetInt(chave, Soma(LeContagem(chave), 1));
}

ContagemDoItem ContagemDasLicoes::Le(std::string_view id) {
    return {LeContagem(Chave(id, FimDoItem::CERTO)), LeContagem(Chave(id, FimDoItem::ERRADO)),
            LeContagem(Chave(id, FimDoItem::EXPIROU))};
}

std::vector<ContagemDasLicoes::Confusao> ContagemDasLicoes::MaisConfundidos(
    const FatosDoLixo& fatos, int quantos) {
    std::vector<Confusao> lista;
    for (const auto& f : fatos.Todos())
        if (const int n = Le(f.id).erradas; n > 0) lista.push_back({&f, n});
    std::stable_sort(lista.begin(), lista.end(),
                     [](const Confusao& a, const Confusao& b) { return a.erradas > b.erradas; });
    if (lista.size() > static_cast<size_t>(std::max(0, quantos)))
        lista.resize(static_cast<size_t>(std::max(0, quantos)));
    return lista;
}

ContagemDoItem ContagemDasLicoes::Total(const FatosDoLixo& fatos) {
    ContagemDoItem total;
    for (const auto& f : fatos.Todos()) {
        const ContagemDoItem c = Le(f.id);
        total.certas = Soma(total.certas, c.certas);
        total.erradas = Soma(total.erradas, c.erradas);
        total.expiradas = Soma(total.expiradas, c.expiradas);
    }
    return total;
}
