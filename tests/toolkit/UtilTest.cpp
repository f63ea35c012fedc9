#include "toolkit/Util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

using platform::Color;
using platform::Engine;
using platform::Rect;
using platform::SceneObject;

namespace {

void ExpectColor(Color c, float r, float g, float b, const std::string& texto) {
    EXPECT_FLOAT_EQ(c.r, r) << texto;
    EXPECT_FLOAT_EQ(c.g, g) << texto;
    EXPECT_FLOAT_EQ(c.b, b) << texto;
    EXPECT_FLOAT_EQ(c.a, 1.f) << texto;
}

struct UtilNaCena : ::testing::Test {
    Engine engine;
    void SetUp() override {
        engine.RegisterScene("s", [](platform::Scene&) {});
        engine.LoadSceneNow("s");
    }
};

}  // namespace

TEST(Util, HexToColorLeTresOuSeisDigitosEQualquerOutroTamanhoEPreto) {
    struct Caso {
        std::string texto;
        float r, g, b;
    };
    const Caso casos[] = {
        {"#fff", 1, 1, 1},
        {"FFFFFF", 1, 1, 1},
        {"#8a0", 136 / 255.f, 170 / 255.f, 0},
        {"#1fA04b", 31 / 255.f, 160 / 255.f, 75 / 255.f},
        {"##f#0#f", 1, 0, 1},  // every "#" goes, wherever it is
        {"80FF0000", 0, 0, 0},
        {"", 0, 0, 0},
        {"#ff", 0, 0, 0},
    };
    for (const Caso& c : casos) ExpectColor(Util::HexToColor(c.texto), c.r, c.g, c.b, c.texto);
}

TEST(Util, HexToColorComDigitoInvalidoFalhaNomeandoOTexto) {
    try {
        Util::HexToColor("#12345g");
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("#12345g"), std::string::npos);
    }
    EXPECT_THROW(Util::HexToColor("x00"), std::invalid_argument);
}

TEST(Util, IntersectExigeSobreposicaoETocarNaoBasta) {
    struct Caso {
        Rect a, b;
        bool esperado;
    };
    const Caso casos[] = {
        {{0, 0, 1, 1}, {1, 0, 1, 1}, false},  // edges touch on the right
        {{0, 0, 1, 1}, {0, 1, 1, 1}, false},  // edges touch on top
        {{0, 0, 1, 1}, {0.5f, 0.5f, 1, 1}, true},
        {{0, 0, 4, 4}, {1, 1, 1, 1}, true},  // one inside the other
        {{0, 0, 1, 1}, {-2, 0, 1, 1}, false},
        {{0, 0, 1, 1}, {0.2f, -0.5f, 0.1f, 0.6f}, true},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(Util::Intersect(c.a, c.b), c.esperado) << c.b.x << "," << c.b.y;
        EXPECT_EQ(Util::Intersect(c.b, c.a), c.esperado) << "swapped " << c.b.x << "," << c.b.y;
    }
}

TEST(Util, DestaqueTextoTrocaColchetesPelaMarcacaoDeCor) {
    struct Caso {
        std::string toda, cor, esperado;
    };
    const Caso casos[] = {
        {"a [b] c", "#00FF00", "a <color=#00FF00>b</color> c"},
        {"sem colchetes", "#123456", "sem colchetes"},
        {"[x] e [y]", "ff0000", "<color=#ff0000>x</color> e <color=#ff0000>y</color>"},
        {"aberto [só", "#abc", "aberto <color=#abc>só"},
        {"fim]", "#abc", "fim</color>"},
    };
    for (const Caso& c : casos) EXPECT_EQ(Util::DestaqueTexto(c.toda, c.cor), c.esperado);
}

TEST_F(UtilNaCena, SearchVaiFundoPrimeiroPaiAntesDosFilhosIncluindoInativos) {
    SceneObject& raiz = engine.Create("alvo");
    SceneObject& a = engine.Create("a", &raiz);
    engine.Create("alvo", &raiz);  // a later sibling with the same name
    SceneObject& escondido = engine.Create("b", &a);
    SceneObject& fundo = engine.Create("alvo", &escondido);
    escondido.SetActive(false);

    EXPECT_EQ(Util::Search(&raiz, "alvo"), &raiz);  // its own name: children never looked at
    EXPECT_EQ(Util::Search(&a, "alvo"), &fundo);    // found under an inactive child
    EXPECT_EQ(Util::Search(&raiz, "b"), &escondido);
    EXPECT_EQ(Util::Search(&raiz, "nenhum"), nullptr);
    EXPECT_EQ(Util::Search(nullptr, "alvo"), nullptr);
}

TEST(Util, EmbaralhamentosEmVaziosOuUnitariosNaoMudamNada) {
    std::vector<std::string> textos0, textos1{"a"};
    std::vector<int> ints0, ints1{7};
    std::vector<double> lista0, lista1{2.5};
    EXPECT_TRUE(Util::ShuffleArray(textos0).empty());
    EXPECT_EQ(Util::ShuffleArray(textos1), std::vector<std::string>{"a"});
    EXPECT_TRUE(Util::ShuffleArray(ints0).empty());
    EXPECT_EQ(Util::ShuffleArray(ints1), std::vector<int>{7});
    Util::ShuffleList(lista0);
    Util::ShuffleList(lista1);
    EXPECT_TRUE(lista0.empty());
    EXPECT_EQ(lista1, std::vector<double>{2.5});
}

TEST(Util, EmbaralhamentosDevolvemUmaPermutacaoDoMesmoConteudo) {
    platform::Random::SeedAll(11);
    std::vector<int> ints(60), lista(60);
    std::iota(ints.begin(), ints.end(), 0);
    std::iota(lista.begin(), lista.end(), 0);
    const std::vector<int> original = ints;
    std::vector<std::string> textos;
    for (int i = 0; i < 60; ++i) textos.push_back(std::to_string(i));
    const std::vector<std::string> textosOriginais = textos;

    std::vector<int>& devolvido = Util::ShuffleArray(ints);
    EXPECT_EQ(&devolvido, &ints);  // the same array, shuffled in place
    Util::ShuffleArray(textos);
    Util::ShuffleList(lista);
    for (auto* v : {&ints, &lista}) {
        EXPECT_NE(*v, original);
        std::sort(v->begin(), v->end());
        EXPECT_EQ(*v, original);
    }
    EXPECT_NE(textos, textosOriginais);
    std::sort(textos.begin(), textos.end());
    auto ordenados = textosOriginais;
    std::sort(ordenados.begin(), ordenados.end());
    EXPECT_EQ(textos, ordenados);
}

TEST(Util, ShuffleListAlemDe255ElementosSorteiaTodasAsPosicoesPorIgual) {
    // One byte can only pick among 255 positions; a list of 300 must reach every one of them.
    platform::Random::SeedAll(5);
    const size_t n = 300;
    std::vector<int> contagem(n, 0);
    const int rodadas = 30000;
    for (int i = 0; i < rodadas; ++i) ++contagem[Util::SorteioCriptografico(n)];
    const auto [menor, maior] = std::minmax_element(contagem.begin(), contagem.end());
    EXPECT_GT(*menor, 50);  // expected 100 each; far outside chance for a biased draw
    EXPECT_LT(*maior, 160);

    std::vector<int> lista(1000);
    std::iota(lista.begin(), lista.end(), 0);
    Util::ShuffleList(lista);
    EXPECT_NE(lista[999], 999);
    std::vector<int> ordenada = lista;
    std::sort(ordenada.begin(), ordenada.end());
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(ordenada[i], i);
}

TEST(Util, SorteioDeUmByteSoAceitaBytesQueDividemPorIgual) {
    platform::Random::SeedAll(9);
    std::vector<int> contagem(3, 0);
    for (int i = 0; i < 3000; ++i) ++contagem[Util::SorteioCriptografico(3)];
    for (int c : contagem) EXPECT_NEAR(c, 1000, 120);
    EXPECT_EQ(Util::SorteioCriptografico(1), 0u);
}

TEST(Util, GetAlphaShuffledTrazAs26LetrasMaiusculas) {
    std::vector<std::string> letras = Util::GetAlphaShuffled();
    ASSERT_EQ(letras.size(), 26u);
    std::sort(letras.begin(), letras.end());
    for (int i = 0; i < 26; ++i) EXPECT_EQ(letras[i], std::string(1, char('A' + i)));
}

TEST(Util, SoTavicoTemNomeDeExibicaoDiferente) {
    EXPECT_EQ(Util::GetNomeTratadoPersonagem("Tavico"), "Távico");
    EXPECT_EQ(Util::GetNomeTratadoPersonagem("Quinzo"), "Quinzo");
    EXPECT_EQ(Util::GetNomeTratadoPersonagem("tavico"), "tavico");
}

TEST(Util, GetInchesEADiagonalSobreADensidade) {
    EXPECT_NEAR(Util::GetInches(1920, 1080, 440), 5.0066f, 1e-3f);
    EXPECT_NEAR(Util::GetInches(300, 400, 100), 5.f, 1e-6f);
}

TEST_F(UtilNaCena, GetTimeLengthAnimatorDaODuracaoDoClipNaPosicao) {
    auto controller = std::make_shared<platform::AnimatorController>();
    auto curto = std::make_shared<platform::AnimationClip>("curto");
    curto->SetLength(0.5);
    auto longo = std::make_shared<platform::AnimationClip>("longo");
    longo->SetLength(2.25);
    controller->AddState("a", curto);
    controller->AddState("b", longo);
    auto& animator = engine.Create("anim").Add<platform::Animator>();
    animator.SetController(controller);
    EXPECT_FLOAT_EQ(Util::GetTimeLengthAnimator(animator), 0.5f);
    EXPECT_FLOAT_EQ(Util::GetTimeLengthAnimator(animator, 1), 2.25f);
    EXPECT_THROW(Util::GetTimeLengthAnimator(animator, 2), std::out_of_range);
    EXPECT_THROW(Util::GetTimeLengthAnimator(animator, -1), std::out_of_range);
}

TEST_F(UtilNaCena, PosicaoDeMundoDoPontoDeTelaCaiNoPlanoZero) {
    SceneObject& cam = engine.Create("cam");
    cam.localPosition = {2, 1, -10};
    auto& camera = cam.Add<platform::Camera>();
    camera.orthographicSize = 5;
    const platform::Vec2 tela = engine.ScreenSize();
    platform::Vec3 centro = Util::GetWorldPositionOnPlane({tela.x / 2, tela.y / 2, 0}, camera);
    EXPECT_NEAR(centro.x, 2, 1e-4);
    EXPECT_NEAR(centro.y, 1, 1e-4);
    EXPECT_FLOAT_EQ(centro.z, 0);
    platform::Vec3 canto = Util::GetWorldPositionCamera({0, 0, 10}, camera);
    EXPECT_NEAR(canto.y, 1 - 5, 1e-4);
    EXPECT_NEAR(canto.x, 2 - 5 * tela.x / tela.y, 1e-4);
    EXPECT_FLOAT_EQ(canto.z, 0);  // ten units in front of a camera at z -10
}

TEST_F(UtilNaCena, GetInchesUsaOTamanhoEADensidadeDaTela) {
    platform::Screen::SetDpi(100);
    const platform::Vec2 tela = engine.ScreenSize();
    EXPECT_NEAR(Util::GetInches(), std::sqrt(tela.x * tela.x + tela.y * tela.y) / 100, 1e-3);
    platform::Screen::SetDpi(0);
}
