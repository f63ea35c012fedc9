#include "toolkit/AnimeGO.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiText.h"
#include "toolkit/PauseAudios.h"

using platform::Color;
using platform::Component;
using platform::Engine;
using platform::SceneObject;
using platform::SoundClip;
using platform::SoundPlayer;
using platform::UiImage;
using platform::UiText;
using platform::Vec3;

namespace {

constexpr double kDt = 0.25;  // exact in binary, so progress lands on 1 exactly

struct Runner : Component {};

struct Receptor : Component, AnimeGO::AbreMensagem {
    std::vector<std::pair<std::string, std::string>> recebidas;  // object name, message
    std::vector<Vec3> posicaoAoReceber;
    void LerMensagem(SceneObject& go, const std::string& msg) override {
        recebidas.emplace_back(go.Name(), msg);
        posicaoAoReceber.push_back(go.localPosition);
    }
};

struct AnimeGOTest : ::testing::Test {
    Engine engine;
    Runner* runner = nullptr;
    void SetUp() override {
        engine.RegisterScene("s", [](platform::Scene&) {});
        engine.LoadSceneNow("s");
        runner = &engine.Create("runner").Add<Runner>();
        engine.Frame(kDt);  // routines started from here on see a frame time of kDt
    }
    void TearDown() override { PauseAudios::PauseOrStartAll(false); }
    SoundPlayer& Player(SceneObject& o, double seconds) {
        auto& p = o.Add<SoundPlayer>();
        p.SetClip(
            std::make_shared<SoundClip>("tom", std::vector<float>(size_t(seconds * 8000)), 8000));
        return p;
    }
};

}  // namespace

TEST_F(AnimeGOTest, FadeDeTextoChegaAoAlvoEODeRendererParaUmPassoAntes) {
    auto& texto = engine.Create("t").Add<UiText>();
    texto.color = {0.2f, 0.4f, 0.6f, 1};
    auto& imagem = engine.Create("i").Add<UiImage>();
    imagem.color = {0.9f, 0.1f, 0.3f, 1};
    runner->StartRoutine(AnimeGO::FadeTo(texto, 0, 1));
    runner->StartRoutine(AnimeGO::FadeRendererUI(imagem, 0, 1));
    std::vector<float> alphasTexto{texto.color.a}, alphasImagem{imagem.color.a};
    for (int i = 0; i < 6; ++i) {
        engine.Frame(kDt);
        alphasTexto.push_back(texto.color.a);
        alphasImagem.push_back(imagem.color.a);
    }
    EXPECT_EQ(alphasTexto, (std::vector<float>{1, 0.75f, 0.5f, 0.25f, 0, 0, 0}));
    EXPECT_EQ(alphasImagem, (std::vector<float>{1, 0.75f, 0.5f, 0.25f, 0.25f, 0.25f, 0.25f}));
    EXPECT_EQ(texto.color, (Color{0.2f, 0.4f, 0.6f, 0}));
    EXPECT_EQ(imagem.color, (Color{0.9f, 0.1f, 0.3f, 0.25f}));
}

TEST_F(AnimeGOTest, FadeDeGrupoAlcancaOObjetoEFilhosAtivosSomente) {
    SceneObject& grupo = engine.Create("grupo");
    auto& propria = grupo.Add<UiImage>();
    auto& filhoTexto = engine.Create("a", &grupo).Add<UiText>();
    SceneObject& oculto = engine.Create("b", &grupo);
    auto& escondida = oculto.Add<UiImage>();
    oculto.SetActive(false);
    runner->StartRoutine(AnimeGO::FadeRendererUI(*runner, grupo, 0, 0.5f));
    for (int i = 0; i < 4; ++i) engine.Frame(kDt);
    EXPECT_FLOAT_EQ(propria.color.a, 0.5f);  // one step short of 0, as every renderer fade
    EXPECT_FLOAT_EQ(filhoTexto.color.a, 0.5f);
    EXPECT_FLOAT_EQ(escondida.color.a, 1);
}

TEST_F(AnimeGOTest, ContadorEscreveCadaPassoTruncandoParaZero) {
    struct Caso {
        std::string prefixo;
        int inicio, aumento;
        std::vector<std::string> esperado;
    };
    const Caso casos[] = {
        {"", 0, 0, {"0", "0", "0", "0", "0", "0"}},
        {"", 10, -5, {"10", "8", "7", "6", "5", "5"}},
        {"", -10, 5, {"-10", "-8", "-7", "-6", "-5", "-5"}},
        {" + ", 0, 22, {" + 0", " + 5", " + 11", " + 16", " + 22", " + 22"}},
    };
    for (const Caso& c : casos) {
        auto& texto = engine.Create("n").Add<UiText>();
        texto.text = "antes";
        if (c.prefixo.empty())
            runner->StartRoutine(AnimeGO::NumberTo(texto, c.inicio, c.aumento, 1));
        else
            runner->StartRoutine(AnimeGO::NumberTo(texto, c.prefixo, c.inicio, c.aumento, 1));
        std::vector<std::string> escritos{texto.text};
        for (int i = 0; i < 5; ++i) {
            engine.Frame(kDt);
            escritos.push_back(texto.text);
        }
        EXPECT_EQ(escritos, c.esperado) << c.inicio << " + " << c.aumento;
    }
}

TEST_F(AnimeGOTest, MovimentoChegaEEntregaUmaMensagemUmQuadroDepois) {
    SceneObject& objeto = engine.Create("caixa");
    objeto.localPosition = {0, 0, 1};
    auto& receptor = engine.Create("receptor").Add<Receptor>();
    runner->StartRoutine(AnimeGO::MoveObject(objeto, {4, 8, 1}, 1, "chegou", &receptor));
    EXPECT_EQ(objeto.localPosition, (Vec3{1, 2, 1}));  // the first step already advances
    int quadroDaChegada = -1;
    for (int quadro = 1; quadro <= 6; ++quadro) {
        engine.Frame(kDt);
        if (quadroDaChegada < 0 && objeto.localPosition == Vec3{4, 8, 1}) quadroDaChegada = quadro;
        const bool depois = quadroDaChegada > 0 && quadro > quadroDaChegada;
        EXPECT_EQ(receptor.recebidas.size(), depois ? 1u : 0u) << quadro;
    }
    EXPECT_EQ(quadroDaChegada, 3);
    ASSERT_EQ(receptor.recebidas.size(), 1u);
    EXPECT_EQ(receptor.recebidas[0], (std::pair<std::string, std::string>{"caixa", "chegou"}));
}

TEST_F(AnimeGOTest, MovimentoSemReceptorOuComReceptorDestruidoTerminaEmSilencio) {
    SceneObject& objeto = engine.Create("caixa");
    SceneObject& dono = engine.Create("receptor");
    auto& receptor = dono.Add<Receptor>();
    runner->StartRoutine(AnimeGO::MoveObject(objeto, {1, 0, 0}, 0.5f, "a", nullptr));
    runner->StartRoutine(AnimeGO::MoveObject(objeto, {1, 0, 0}, 0.5f, "b", &receptor));
    engine.Destroy(dono);
    for (int i = 0; i < 5; ++i) engine.Frame(kDt);
    EXPECT_EQ(objeto.localPosition, (Vec3{1, 0, 0}));
}

TEST_F(AnimeGOTest, DoisMovimentosNoMesmoObjetoEscrevemAmbosEOUltimoPrevalece) {
    SceneObject& objeto = engine.Create("caixa");
    runner->StartRoutine(AnimeGO::MoveObject(objeto, {4, 0, 0}, 1, "", nullptr));
    runner->StartRoutine(AnimeGO::MoveObject(objeto, {0, 4, 0}, 1, "", nullptr));
    // The second took its start at its own first step, where the first had left the object.
    EXPECT_EQ(objeto.localPosition, (Vec3{0.75f, 1, 0}));
    engine.Frame(kDt);
    EXPECT_EQ(objeto.localPosition, (Vec3{0.5f, 2, 0}));
    for (int i = 0; i < 4; ++i) engine.Frame(kDt);
    EXPECT_EQ(objeto.localPosition, (Vec3{0, 4, 0}));
}

TEST_F(AnimeGOTest, SomDoMovimentoNaoReiniciaSeJaTocaEParaNoFim) {
    SceneObject& objeto = engine.Create("caixa");
    SoundPlayer& som = Player(objeto, 30);
    som.Play();
    engine.Frame(kDt);
    const double tocado = som.TimeSeconds();
    ASSERT_GT(tocado, 0);
    runner->StartRoutine(AnimeGO::MoveObject(objeto, {1, 0, 0}, 0.5f, "", nullptr, &som, true));
    EXPECT_DOUBLE_EQ(som.TimeSeconds(), tocado);  // still the same play
    for (int i = 0; i < 4; ++i) engine.Frame(kDt);
    EXPECT_FALSE(som.IsPlaying());
}

TEST_F(AnimeGOTest, SomDoMovimentoRecomecaQuandoAcabaSeRepetir) {
    SceneObject& objeto = engine.Create("caixa");
    SoundPlayer& curto = Player(objeto, 0.2);
    runner->StartRoutine(AnimeGO::MoveObject(objeto, {1, 0, 0}, 1, "", nullptr, &curto, true));
    EXPECT_TRUE(curto.IsPlaying());
    engine.Frame(kDt);  // the 0.2 s clip ran out during this frame and was started again
    EXPECT_TRUE(curto.IsPlaying());
}

TEST_F(AnimeGOTest, ComSomPausadoOMovimentoNaoComecaNenhumSom) {
    PauseAudios::PauseOrStartAll(true);
    SceneObject& objeto = engine.Create("caixa");
    SoundPlayer& som = Player(objeto, 30);
    runner->StartRoutine(AnimeGO::MoveObject(objeto, {1, 0, 0}, 1, "", nullptr, &som, true));
    engine.Frame(kDt);
    EXPECT_FALSE(som.IsPlaying());
    EXPECT_EQ(objeto.localPosition.x, 0.5f);  // the move itself goes on
}

TEST_F(AnimeGOTest, DuracaoZeroTerminaNoPassoSeguinteSemDividirPorZero) {
    auto& texto = engine.Create("t").Add<UiText>();
    SceneObject& objeto = engine.Create("caixa");
    runner->StartRoutine(AnimeGO::NumberTo(texto, 3, 4, 0));
    runner->StartRoutine(AnimeGO::MoveObject(objeto, {2, 0, 0}, 0, "", nullptr));
    EXPECT_EQ(objeto.localPosition, (Vec3{2, 0, 0}));
    engine.Frame(kDt);
    EXPECT_EQ(texto.text, "7");
}
