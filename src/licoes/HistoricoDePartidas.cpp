#include "licoes/HistoricoDePartidas.h"

#include <algorithm>
#include <limits>

#include "foundation/Database.h"
#include "platform/store/PreferenceStore.h"

namespace {

constexpr int kSemValor = -1;

}  // namespace

std::string HistoricoDePartidas::Chave(int lugar, const std::string& parte) {
    return "historico_" + std::to_string(lugar) + "_" + parte;
}

void HistoricoDePartidas::Guarda(int lugar, int pontos) {
    auto& store = platform::PreferenceStore::Current();
    const int total = std::max(0, Database::GetInteiro(Chave(lugar, "total"), 0));
    store.SetInt(Chave(lugar, std::to_string(total % KPARTIDAS)), std::max(0, pontos));
    // Past the largest int the ring keeps turning over the last twenty slots.
    const int proximo =
        total == std::numeric_limits<int>::max() ? total - KPARTIDAS + 1 : total + 1;
    store.SetInt(Chave(lugar, "total"), proximo);
}

std::vector<int> HistoricoDePartidas::Ultimas(int lugar) {
    const int total = std::max(0, Database::GetInteiro(Chave(lugar, "total"), 0));
    std::vector<int> pontos;
    for (int n = std::max(0, total - KPARTIDAS); n < total; ++n) {
        const int p = Database::GetInteiro(Chave(lugar, std::to_string(n % KPARTIDAS)), kSemValor);
        if (p >= 0) pontos.push_back(p);
    }
    return pontos;
}
