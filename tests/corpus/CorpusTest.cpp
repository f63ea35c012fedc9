// The game started headless on bad assets, bad stores and odd command lines, as a damaged phone
// or a curious user would: it never crashes or hangs, says one clear line, ends with the
// documented status (2 for a usage mistake, 1 for data that makes no game, 0 when it can play
// on), and loses nothing that was saved.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Execucao.h"
#include "foundation/ChavesPreferencia.h"
#include "platform/store/SqliteStore.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMoedasGuardadas = 123;

struct Caso {
    const char* nome;
    std::vector<std::string> args;
    std::function<void(const fs::path& assets)> estraga;  // may be empty
    int status;
    const char* linha;  // what the one problem line says; nullptr: no problem line at all
};

struct CorpusTest : ::testing::Test {
    fs::path pasta, assets, dados;
    void SetUp() override {
        pasta = fs::path(::testing::TempDir()) / ("corpus_" + std::to_string(::getpid()));
        fs::remove_all(pasta);
        assets = pasta / "assets";
        dados = pasta / "dados";
        fs::create_directories(dados);
        fs::copy(std::getenv("LNL_ASSETS"), assets, fs::copy_options::recursive);
        auto store = platform::SqliteStore::Open(dados);
        store->SetInt(KEY_MOEDAS, kMoedasGuardadas);
        store->Flush();
    }
    void TearDown() override { fs::remove_all(pasta); }

    int MoedasGuardadas() {
        const Execucao r = Executa({"--dump-prefs", "--data-dir", dados.string()});
        const auto j = nlohmann::json::parse(r.saida, nullptr, false);
        return j.is_object() && j.contains(KEY_MOEDAS) ? j[std::string(KEY_MOEDAS)].get<int>() : -1;
    }
    void Verifica(const Caso& c) {
        SCOPED_TRACE(c.nome);
        if (c.estraga) c.estraga(assets);
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"--data-dir", dados.string()});
        const Execucao r = Executa(args, {"LNL_ASSETS=" + assets.string(), "ALSOFT_DRIVERS=null"});
        ASSERT_FALSE(r.travou) << "hung; stderr so far:\n" << r.erros;
        EXPECT_EQ(r.status, c.status) << r.erros;
        const auto linhas = r.LinhasDeProblema();
        if (!c.linha) {
            EXPECT_TRUE(linhas.empty()) << r.erros;
        } else {
            ASSERT_EQ(linhas.size(), 1u) << r.erros;
            EXPECT_NE(linhas[0].find(c.linha), std::string::npos) << linhas[0];
            for (unsigned char ch : linhas[0]) EXPECT_TRUE(ch >= 0x20 || ch == '\t') << linhas[0];
        }
        EXPECT_EQ(MoedasGuardadas(), kMoedasGuardadas) << "the saved coins were lost";
        fs::remove_all(assets);
        fs::copy(std::getenv("LNL_ASSETS"), assets, fs::copy_options::recursive);
    }
};

// Sets a member of a scene values file, by JSON pointer.
std::function<void(const fs::path&)> Muda(std::string arquivo, std::string ponteiro,
                                          nlohmann::ordered_json valor) {
    return [=](const fs::path& assets) {
        const fs::path p = assets / "scenes" / arquivo;
        std::ifstream in(p);
        auto j = nlohmann::ordered_json::parse(in);
        j[nlohmann::ordered_json::json_pointer(ponteiro)] = valor;
        std::ofstream(p) << j.dump(2);
    };
}

std::function<void(const fs::path&)> Escreve(std::string relativo, std::string texto) {
    return [=](const fs::path& assets) { std::ofstream(assets / relativo) << texto; };
}

std::string Arquivo(const fs::path& p, const std::string& texto) {
    std::ofstream(p) << texto;
    return p.string();
}

const std::vector<std::string> kPartida = {"--headless", "--scene",  "Jogo", "--fixed-dt",
                                           "0.02",       "--frames", "60"};

std::vector<std::string> Partida(std::vector<std::string> mais = {}) {
    std::vector<std::string> a = kPartida;
    a.insert(a.end(), mais.begin(), mais.end());
    return a;
}

}  // namespace

TEST_F(CorpusTest, ValoresDeCenaEstragadosParamComUmaLinhaEStatus1) {
    std::string svgEnorme =
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'><path d='M0 0";
    for (int i = 0; i < 400000; ++i) svgEnorme += " l1 1 l-1 -1";
    svgEnorme += "'/></svg>";
    const Caso casos[] = {
        {"camera.tamanho 1e300", Partida(), Muda("jogo.json", "/camera/tamanho", 1e300), 1,
         "camera.tamanho is 1e+300"},
        {"piscar.intervalos vazio", Partida(),
         Muda("personagens.json", "/piscar/intervalos", nlohmann::ordered_json::array()), 1,
         "piscar.intervalos has 0 entries"},
        {"pontos 2147483647", Partida(), Muda("jogo.json", "/partida/acerto", 2147483647), 1,
         "partida.acerto is 2147483647"},
        {"lixosPorDisparo 100000", Partida(),
         Muda("jogo.json", "/niveis/lixosPorDisparo/0", 100000), 1, "lixosPorDisparo[0] is 100000"},
        {"animação de 2e9 passos", Partida(), Muda("personagens.json", "/entrada/passos", 2e9), 1,
         "entrada.passos is 2000000000"},
        {"tempoDeJogo -5", Partida(), Muda("jogo.json", "/partida/tempoDeJogo", -5), 1,
         "partida.tempoDeJogo is -5"},
        {"probabilidadeOrganico 1000", Partida(),
         Muda("jogo.json", "/niveis/probabilidadeOrganico/3", 1000), 1,
         "probabilidadeOrganico[3] is 1000"},
        {"JSON 100000 níveis", Partida(), Escreve("scenes/jogo.json", std::string(100000, '[')), 1,
         "nested deeper than 64"},
        {"JSON cortado", Partida(), Escreve("scenes/tutorial.json", "{\"tempoExibicaoTela\": 3,"),
         1, "tutorial.json: not valid JSON"},
        {"SVG de milhões de segmentos", Partida(), Escreve("svg/lixeira.svg", svgEnorme), 0,
         "is larger than 1 MiB"},
    };
    for (const Caso& c : casos) Verifica(c);
}

TEST_F(CorpusTest, LinhasDeComandoEstranhasSaoErroDeUsoComStatus2) {
    const std::string roteiroLonge = Arquivo(pasta / "longe.roteiro", "1e308 down 1 2\n");
    const std::string roteiroLixo = Arquivo(pasta / "lixo.roteiro", "0.5 down 1 2 extra\n");
    const std::string roteiroNan = Arquivo(pasta / "nan.roteiro", "0.5 down nan 2\n");
    const std::string roteiroBinario = Arquivo(pasta / "bin.roteiro", "\x1b[2J\x01\xff\n");
    const std::string roteiroTarde = Arquivo(pasta / "tarde.roteiro", "30 down 1 2\n");
    const Caso casos[] = {
        {"--capture inf", Partida({"--capture", "inf:f.png"}), {}, 2, "--capture takes"},
        {"--capture depois do fim",
         Partida({"--capture", "50:f.png"}),
         {},
         2,
         "comes after the run ends"},
        {"--script em 1e308",
         Partida({"--script", roteiroLonge}),
         {},
         2,
         "the time T must be from 0 to 3600"},
        {"--script depois do fim",
         Partida({"--script", roteiroTarde}),
         {},
         2,
         "line 1 at 30 s comes after the run ends"},
        {"--script com lixo no fim",
         Partida({"--script", roteiroLixo}),
         {},
         2,
         "unexpected 'extra'"},
        {"--script com nan",
         Partida({"--script", roteiroNan}),
         {},
         2,
         "X must be a finite number, not 'nan'"},
        {"--script binário", Partida({"--script", roteiroBinario}), {}, 2, "\\x1B[2J\\x01\\xFF"},
        {"--script /dev/zero", Partida({"--script", "/dev/zero"}), {}, 2, "is not a regular file"},
        {"--script pasta", Partida({"--script", pasta.string()}), {}, 2, "is not a regular file"},
        {"--scene Vitrine --bot",
         {"--headless", "--scene", "Vitrine", "--bot"},
         {},
         2,
         "--bot plays only from these scenes"},
        {"--scene vazio", {"--headless", "--scene", ""}, {}, 2, "--scene needs a value"},
        {"--scene desconhecida", {"--headless", "--scene", "Nada"}, {}, 2, "no scene named 'Nada'"},
        {"--fixed-dt nan", {"--headless", "--fixed-dt", "nan"}, {}, 2, "--fixed-dt takes"},
        {"--size enorme", {"--headless", "--size", "16384x16384"}, {}, 2, "--size takes"},
        {"opção com bytes crus", {"--\x1b]0;oi\x07"}, {}, 2, "unknown option '--\\x1B]0;oi\\x07'"},
    };
    for (const Caso& c : casos) Verifica(c);
    // The data folder is given, but empty: it must never be taken as "here".
    const Execucao r = Executa({"--headless", "--frames", "1", "--data-dir", ""});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.erros.find("--data-dir needs a value"), std::string::npos) << r.erros;
}

TEST_F(CorpusTest, PreferenciasDanificadasComecamDeNovoGuardandoOArquivo) {
    const std::vector<std::pair<const char*, std::string>> arquivos = {
        {"lixo", std::string(5000, '\x7f')},
        {"vazio de sentido", "SQLite format 3"},
    };
    for (const auto& [nome, bytes] : arquivos) {
        SCOPED_TRACE(nome);
        const fs::path d = pasta / nome;
        fs::create_directories(d);
        std::ofstream(d / "preferencias.sqlite", std::ios::binary) << bytes;
        const Execucao r = Executa(Partida({"--data-dir", d.string()}),
                                   {"LNL_ASSETS=" + assets.string(), "ALSOFT_DRIVERS=null"});
        ASSERT_FALSE(r.travou);
        EXPECT_EQ(r.status, 0) << r.erros;
        const auto linhas = r.LinhasDeProblema();
        ASSERT_EQ(linhas.size(), 1u) << r.erros;
        EXPECT_NE(linhas[0].find("danificado"), std::string::npos) << linhas[0];
        bool guardado = false;
        for (const auto& e : fs::directory_iterator(d))
            guardado =
                guardado || e.path().filename().string().find("corrompido") != std::string::npos;
        EXPECT_TRUE(guardado) << "the damaged file was not kept aside";
    }
}

// The README's own tools run the game with a relative asset folder.
TEST_F(CorpusTest, PastaDeArteRelativaMostraTodaAArte) {
    const Execucao r = Executa(Partida({"--data-dir", dados.string()}),
                               {"LNL_ASSETS=assets", "ALSOFT_DRIVERS=null"}, pasta.string());
    ASSERT_FALSE(r.travou);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.LinhasDeProblema().empty()) << r.erros;
}
