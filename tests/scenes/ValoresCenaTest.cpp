#include "scenes/ValoresCena.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/AssetPath.h"

using platform::JsonError;
using platform::JsonValue;

namespace {

std::vector<std::string> ArquivosDeValores() {
    std::vector<std::string> nomes;
    for (const auto& e : std::filesystem::directory_iterator(platform::AssetPath("scenes")))
        if (e.path().extension() == ".json" && e.path().filename() != "faixas.json")
            nomes.push_back(e.path().filename().string());
    return nomes;
}

}  // namespace

// A number that no range covers could be anything: 1e300, a million items per wave.
TEST(ValoresCena, CadaNumeroDeCadaArquivoTemFaixaEOsArquivosDoJogoCabemNelas) {
    const auto nomes = ArquivosDeValores();
    ASSERT_GE(nomes.size(), 6u);
    for (const std::string& nome : nomes) {
        SCOPED_TRACE(nome);
        const auto valores = JsonValue::ReadFile(platform::AssetPath("scenes/" + nome));
        for (const std::string& sem : FaixasDaCena(nome).Uncovered(valores))
            ADD_FAILURE() << nome << ": " << sem << " has no range in scenes/faixas.json";
        EXPECT_NO_THROW(LeValoresCena(nome));
    }
}

TEST(ValoresCena, ValorForaDaFaixaDizArquivoMembroEFaixa) {
    struct Caso {
        const char* arquivo;
        const char* texto;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"jogo.json", R"({"partida": {"tempoDeJogo": -5}})",
         "jogo.json: partida.tempoDeJogo is -5; it must be from 5 to 900"},
        {"jogo.json", R"({"niveis": {"probabilidadeOrganico": [10, 12, 15, 18, 20, 23, 1000]}})",
         "jogo.json: niveis.probabilidadeOrganico[6] is 1000; it must be from 0 to 100"},
        {"jogo.json", R"({"niveis": {"lixosPorDisparo": [100000]}})",
         "jogo.json: niveis.lixosPorDisparo has 1 entries; it must have from 7 to 7"},
        {"jogo.json", R"({"camera": {"tamanho": 1e300}})",
         "jogo.json: camera.tamanho is 1e+300; it must be from 1 to 50"},
        {"personagens.json", R"({"piscar": {"intervalos": []}})",
         "personagens.json: piscar.intervalos has 0 entries; it must have from 1 to 64"},
        {"rabiscos.json", R"({"rabiscos": {"BIBO": {"volume": 7}}})",
         "rabiscos.json: rabiscos.BIBO.volume is 7; it must be from 0 to 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        try {
            FaixasDaCena(c.arquivo).Check(JsonValue::Parse(c.texto, c.arquivo));
            ADD_FAILURE() << "accepted";
        } catch (const JsonError& e) {
            EXPECT_STREQ(e.what(), c.mensagem);
        }
    }
}
