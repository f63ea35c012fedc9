// Pictures of the match's moments that are hard to reach with a fixed script: a combo and then
// a separate stroke, the collecting view after a launch that went high, the end of a match
// that ran out mid-wave, a wrong delivery with its lost seconds, a level-up, and the tutorial's
// organic screen. They are drawn only when asked for, to be looked at:
//   LNL_CAPTURAS=/tmp/capturas build/release/tests/test_scenes --gtest_filter='Capturas*'
// writes PNGs named by moment, size and seed into that folder (which must exist).
#include <algorithm>
#include <cstdlib>
#include <string>

#include "CenaJogoFixture.h"
#include "platform/render/Display.h"
#include "stage/Personagens.h"

namespace cena_test {
namespace {

struct Tamanho {
    int largura, altura;
};
constexpr Tamanho TAMANHOS[] = {{800, 480}, {1280, 800}, {2340, 1080}};

struct Capturas : CenaJogo {
    std::string pasta;

    void SetUp() override {
        const char* destino = std::getenv("LNL_CAPTURAS");
        if (!destino) GTEST_SKIP() << "set LNL_CAPTURAS to a folder to draw the pictures";
        pasta = destino;
        CenaJogo::SetUp();
        desenha = true;
    }
    void AbreEm(Tamanho t, uint64_t s) {
        runtime.reset();
        Lixo::ReiniciaEstadoCompartilhado();
        Database::SetConsultaLoja({});
        log.Clear();
        largura = t.largura, altura = t.altura, semente = s;
        Abre();
    }
    void Foto(const std::string& momento) {
        const std::string nome = pasta + "/" + momento + "_" + std::to_string(largura) + "x" +
                                 std::to_string(altura) + "_s" + std::to_string(semente) + ".png";
        runtime->Screen()->SavePng(nome);
    }
    /// The world point at a share of the screen (0..1 from the bottom-left corner).
    Vec2 NaVista(float u, float v) const {
        const auto r = platform::Camera::Main()->ViewRect();
        return {r.x + r.w * u, r.y + r.h * v};
    }
    /// Waits for a wave fully launched with `n` recyclables well up in the view.
    bool EsperaReciclaveis(size_t n) {
        for (int onda = 0; onda < 15; ++onda) {
            for (int i = 0; i < 200; ++i) {
                size_t altos = 0;
                for (auto* l : Itens())
                    if (l->GetTipo() != LixoTipo::ORGANICO && Onde(l).y > -2 && Onde(l).y < 3)
                        ++altos;
                if (gm->GetCarga() == 0 && altos >= n) return true;
                Passo();
            }
            for (int i = 0; i < 400 && !Itens().empty(); ++i) Passo();
        }
        return false;
    }
    void Traco(Vec2 a, Vec2 b) {
        Vec2 dir = b - a;
        dir = dir / std::max(dir.Length(), 0.01f);
        Aperta(a - dir * 1.4f);
        Move(a);
        Move(b);
        Move(b + dir * 1.4f);
        Solta(b + dir * 1.4f);
    }
};

TEST_F(Capturas, UmComboEDepoisUmTracoSeparado) {
    for (const Tamanho t : TAMANHOS) {
        AbreEm(t, 5);
        PassaTutorial();
        ASSERT_TRUE(EsperaReciclaveis(3));
        auto par = ParLivre(Itens());
        if (!par) continue;
        Traco(Onde(par->first), Onde(par->second));
        Foto("combo_1_dois_itens");
        for (auto* l : Itens())
            if (!l->lixoTravado && l->GetTipo() != LixoTipo::ORGANICO) {
                Aperta(Onde(l));
                Solta(Onde(l));
                break;
            }
        Passo(5);
        Foto("combo_2_traco_separado");
        EXPECT_EQ(Linhas("LifeTime: "), 1) << "the second stroke is no part of the first combo";
    }
}

TEST_F(Capturas, AColetaDepoisDeUmLancamentoAlto) {
    for (const Tamanho t : TAMANHOS) {
        AbreEm(t, 8);
        PassaTutorial();
        // A wave of recyclables only, locked where they hang when the highest one peaks.
        bool achou = false;
        for (int onda = 0; onda < 20 && !achou; ++onda) {
            for (int i = 0; i < 250 && !achou; ++i) {
                auto itens = Itens();
                const bool limpa = gm->GetCarga() == 0 && !itens.empty() &&
                                   std::none_of(itens.begin(), itens.end(), [](Lixo* l) {
                                       return l->GetTipo() == LixoTipo::ORGANICO;
                                   });
                const bool alto = std::any_of(itens.begin(), itens.end(), [&](Lixo* l) {
                    return Onde(l).y > NaVista(0, 0.88f).y;
                });
                if (limpa && alto) {
                    Foto("coleta_1_lancamento_alto");
                    for (auto* l : itens) l->TravaLixo();
                    achou = true;
                } else {
                    Passo();
                }
            }
        }
        ASSERT_TRUE(achou);
        Segundos(1.2);
        Foto("coleta_2_tudo_ao_alcance");
    }
}

TEST_F(Capturas, OFimNoMeioDeUmaOnda) {
    for (const Tamanho t : TAMANHOS) {
        AbreEm(t, 3);
        PassaTutorial();
        ASSERT_TRUE(EsperaReciclaveis(2));
        Itens()[0]->TravaLixo();
        gm->tempoDeJogo = 0.001f;
        Segundos(2.5);
        Foto("fim_1_personagens_fora");
        Segundos(3.5);
        Foto("fim_2_resultados");
        EXPECT_FALSE(gm->personagens->IsNaTela());
    }
}

TEST_F(Capturas, UmaEntregaErradaEUmNivelNovo) {
    for (const Tamanho t : TAMANHOS) {
        AbreEm(t, 4);
        PassaTutorial();
        ASSERT_TRUE(EsperaReciclaveis(2));
        for (auto* l : Itens()) l->TravaLixo();
        for (int i = 0; i < 250 && !gm->IsMecanicaColeta(); ++i) Passo();
        Segundos(1.2);
        // Carried to the other kind's basket by the finger.
        Lixo* item = Itens()[0];
        const char* errado = item->GetTipo() == gm->tipoEsquerdo ? "CestoDireito" : "CestoEsquerdo";
        const Vec2 cesto = Engine().Find(errado)->Position().XY();
        const Vec2 inicio = Onde(item);
        Aperta(inicio);
        for (int i = 1; i <= 6; ++i) Move(Vec2::Lerp(inicio, cesto, i / 6.f));
        Passo(2);
        Solta(cesto);
        Segundos(0.25);
        Foto("errada_1_menos_3_s");
        Segundos(0.35);
        Foto("errada_2_voando_para_a_barra");
        EXPECT_EQ(Linhas("Errou! Perdeu 3 segundos"), 1);

        gm->AddPontos(gm->pontuacaoNivel1Para2 - gm->GetPontos());
        Segundos(0.4);
        Foto("nivel_novo");
    }
}

TEST_F(Capturas, ATelaDoOrganicoDoTutorialEmDezSementes) {
    for (uint64_t s = 1; s <= 10; ++s) {
        AbreEm({1280, 800}, s);
        Segundos(3.1);
        Toca();
        Segundos(1);
        Foto("tutorial_organico");
    }
    for (const Tamanho t : {TAMANHOS[0], TAMANHOS[2]}) {
        AbreEm(t, 3);
        Segundos(3.1);
        Toca();
        Segundos(1);
        Foto("tutorial_organico");
    }
}

}  // namespace
}  // namespace cena_test
