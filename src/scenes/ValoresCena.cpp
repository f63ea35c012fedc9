#include "scenes/ValoresCena.h"

#include <map>

#include "platform/render/AssetPath.h"

namespace {

// Read once per asset folder: every scene build asks for the table of its files.
const std::map<std::string, platform::JsonRanges>& Tabela() {
    static std::string pasta;
    static std::map<std::string, platform::JsonRanges> tabela;
    if (pasta != platform::AssetDirectory()) {
        pasta = platform::AssetDirectory();
        tabela.clear();
        const auto faixas =
            platform::JsonValue::ReadFile(platform::AssetPath("scenes/faixas.json"));
        for (const std::string& arquivo : faixas.Keys())
            if (faixas[arquivo].IsObject())
                tabela[arquivo] = platform::JsonRanges::FromJson(faixas[arquivo]);
    }
    return tabela;
}

}  // namespace

const platform::JsonRanges& FaixasDaCena(const std::string& nome) {
    static const platform::JsonRanges nenhuma;
    const auto& tabela = Tabela();
    const auto it = tabela.find(nome);
    return it == tabela.end() ? nenhuma : it->second;
}

platform::JsonValue LeValoresCena(const std::string& nome) {
    auto valores = platform::JsonValue::ReadFile(platform::AssetPath("scenes/" + nome));
    FaixasDaCena(nome).Check(valores);
    return valores;
}
