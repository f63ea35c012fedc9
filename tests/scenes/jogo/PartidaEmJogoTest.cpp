// The match scene played the way a child meets it: what the screen does around the rules.
#include <algorithm>

#include "CenaJogoFixture.h"
#include "platform/render/WorldText.h"
#include "stage/Personagens.h"
#include "stage/Rabiscos.h"

namespace cena_test {
namespace {

/// Waits for a wave fully launched whose `n` items are all recyclables well inside the
/// launching view; lets other waves go by. False after a dozen waves without one.
bool EsperaOndaLimpa(CenaJogo& c, size_t n) {
    for (int onda = 0; onda < 12; ++onda) {
        for (int i = 0; i < 200; ++i) {
            auto itens = c.Itens();
            const bool altos = std::all_of(itens.begin(), itens.end(), [](const Lixo* l) {
                return CenaJogo::Onde(l).y > -2.5f && CenaJogo::Onde(l).y < 3;
            });
            if (c.gm->GetCarga() == 0 && itens.size() == n && altos) break;
            c.Passo();
        }
        auto itens = c.Itens();
        const bool limpa =
            itens.size() == n && std::none_of(itens.begin(), itens.end(), [](const Lixo* l) {
                return l->GetTipo() == LixoTipo::ORGANICO;
            });
        if (limpa) return true;
        for (int i = 0; i < 400 && !c.Itens().empty(); ++i) c.Passo();
    }
    return false;
}

TEST_F(CenaJogo, OFimNoMeioDaOndaDeixaOsPersonagensForaEOTracoEscondido) {
    Abre();
    PassaTutorial();
    ASSERT_TRUE(EsperaOndaLimpa(*this, 2));
    auto itens = Itens();
    // One item locked, the other still flying: destroying them one by one at the end leaves,
    // for a moment, a screen where every item is locked.
    itens[0]->TravaLixo();
    Passo();
    ASSERT_FALSE(itens[1]->lixoTravado);
    gm->tempoDeJogo = 0.001f;
    Segundos(3);
    EXPECT_FALSE(gm->startGame);
    EXPECT_TRUE(Itens().empty());
    EXPECT_TRUE(gm->IsMecanicaLancamento()) << "no phase switch after the end";
    EXPECT_FALSE(gm->personagens->IsNaTela()) << "the characters stay away";
    EXPECT_NEAR(platform::Camera::Main()->Centre().y, -2, 0.01f) << "the camera rests at the end";
    EXPECT_FALSE(gm->rabisco->IsShowing()) << "no finger trail over the results";
}

const platform::WorldText* TextoDe(const platform::SceneObject* obj) {
    return obj ? obj->GetInChildren<platform::WorldText>(true) : nullptr;
}

TEST_F(CenaJogo, UmaEntregaErradaMostraOTempoPerdidoVoandoAteABarra) {
    Abre();
    PassaTutorial();
    ASSERT_TRUE(EsperaOndaLimpa(*this, 2));
    auto itens = Itens();
    for (auto* l : itens) l->TravaLixo();
    Segundos(1);
    Lixo* item = itens[0];
    auto* errado =
        Engine().Find(item->GetTipo() == gm->tipoEsquerdo ? "CestoDireito" : "CestoEsquerdo");
    const Vec2 de = Onde(item);
    const float antes = gm->tempoDeJogo;
    gm->ExecuteColeta(*item, errado);
    EXPECT_FLOAT_EQ(gm->tempoDeJogo, antes - 3) << "the rule is unchanged";
    Passo();
    auto* sinal = Engine().Find("Penalidade");
    ASSERT_NE(sinal, nullptr) << "the lost time shows";
    EXPECT_EQ(TextoDe(sinal)->text, "−3 s");
    Segundos(0.6);
    ASSERT_NE(Engine().Find("Penalidade"), nullptr);
    const auto vista = platform::Camera::Main()->ViewRect();
    const Vec2 barra{vista.x + vista.w * 0.5f, vista.y + vista.h};
    EXPECT_LT((sinal->Position().XY() - barra).Length(), (de - barra).Length() - 2)
        << "it flies up towards the time bar";
    Segundos(0.5);
    EXPECT_EQ(Engine().Find("Penalidade"), nullptr) << "and is gone once there";
}

TEST_F(CenaJogo, SubirDeNivelMostraONovoNivelUmaVezMesmoPassandoVarios) {
    Abre();
    PassaTutorial();
    gm->AddPontos(gm->pontuacaoNivel2Para3);
    EXPECT_EQ(gm->dificuldadeAtual, 2);
    Passo();
    std::vector<const platform::SceneObject*> sinais;
    for (auto* o : Engine().AllObjects())
        if (o->Name() == "SubiuDeNivel" && !o->IsDestroyed()) sinais.push_back(o);
    ASSERT_EQ(sinais.size(), 1u);
    EXPECT_EQ(TextoDe(sinais[0])->text, "Nível 3!");
    EXPECT_TRUE(platform::Camera::Main()->IsVisible(TextoDe(sinais[0])->WorldBounds()));
    Segundos(2);
    EXPECT_EQ(Engine().Find("SubiuDeNivel"), nullptr);
}

TEST_F(CenaJogo, UmaExplosaoOrganicaMostraAOndaPerdida) {
    Abre();
    PassaTutorial();
    ASSERT_TRUE(EsperaOndaLimpa(*this, 2));
    auto itens = Itens();
    itens[0]->ExplodeOrganico();
    Passo();
    EXPECT_TRUE(Itens().empty());
    EXPECT_NE(Engine().Find("OndaPerdida"), nullptr) << "a notice tells the wave is lost";
    int nuvens = 0;
    for (auto* o : Engine().AllObjects()) nuvens += o->Name() == "LixoSumindo";
    EXPECT_EQ(nuvens, 1) << "the other item vanishes in a puff";
    EXPECT_EQ(Linhas("Opss... orgânico!"), 1);
}

}  // namespace
}  // namespace cena_test
