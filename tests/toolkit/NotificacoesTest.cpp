#include "toolkit/Notificacoes.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiText.h"
#include "toolkit/MontaNotificacoes.h"
#include "toolkit/NotificacoesGenericas.h"

using platform::Engine;
using platform::SceneObject;
using platform::UiText;
using platform::Vec3;

namespace {

constexpr double kDt = 1.0 / 16;  // exact in binary: waits and slides end on known frames

struct NotificacoesTest : ::testing::Test {
    Engine engine;
    Notificacoes* avisos = nullptr;
    void SetUp() override {
        engine.RegisterScene("s",
                             [this](platform::Scene& cena) { avisos = &BuildNotificacoes(cena); });
        engine.LoadSceneNow("s");
        engine.Frame(kDt);
    }
    void Segundos(double s) {
        for (int i = 0; i < int(s / kDt + 0.5); ++i) engine.Frame(kDt);
    }
    static UiText& Texto(SceneObject& painel, const char* filho) {
        return painel.FindOrThrow(filho).GetOrThrow<UiText>();
    }
    SceneObject& Pontos() { return *avisos->notifPontos; }
    SceneObject& Tijolo() { return *avisos->notifTijolinho; }
};

}  // namespace

TEST_F(NotificacoesTest, PontosMostramOTotalAntigoEContamAteOLimite) {
    struct Caso {
        int antes, mudanca;
        const char* novo;
        int contado;  // the increase the counter runs by
        const char* aoFim;
    };
    const Caso casos[] = {
        {120, 30, "+30", 30, "150"}, {99990, 30, "+30", 9, "99999"}, {99999, 5, "+5", 0, "99999"},
        {10, -30, "-30", -30, "0"},  {50, 0, "+0", 0, "50"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.antes);
        const Vec3 repouso = Pontos().localPosition;
        avisos->Pontos(c.antes, c.mudanca);
        EXPECT_EQ(Texto(Pontos(), "Texto").text, std::to_string(c.antes));
        EXPECT_EQ(Texto(Pontos(), "PontoNovo").text, c.novo);
        Segundos(0.25 + kDt);  // in, and the arrival one frame later
        EXPECT_FLOAT_EQ(Pontos().localPosition.y, repouso.y - 90);
        EXPECT_EQ(avisos->numPontos, c.contado);
        Segundos(0.5);
        EXPECT_EQ(Texto(Pontos(), "Texto").text, c.aoFim);
        EXPECT_EQ(avisos->numPontosPersonagem, c.mudanca > 0 ? c.antes : std::stoi(c.aoFim));
        Segundos(2);
        EXPECT_FLOAT_EQ(Pontos().localPosition.y, repouso.y) << "back out of view";
    }
}

TEST_F(NotificacoesTest, TijolinhoIgnoraChamadasForaDeHora) {
    const Vec3 repouso = Tijolo().localPosition;
    UiText& texto = Texto(Tijolo(), "texto");
    avisos->Tijolinho("Arraste cada lixo!", true);
    EXPECT_TRUE(avisos->AnimandoTijolinho());
    EXPECT_FALSE(avisos->TijolinhoNaTela());
    avisos->Tijolinho("outra", false);  // entering: ignored, text included
    avisos->TiraTijolinhoDaTela();      // still entering: ignored
    EXPECT_EQ(texto.text, "Arraste cada lixo!");
    Segundos(0.75 + kDt);
    EXPECT_FLOAT_EQ(Tijolo().localPosition.y, repouso.y + 230);
    EXPECT_FALSE(avisos->AnimandoTijolinho());
    EXPECT_TRUE(avisos->TijolinhoNaTela());
    Segundos(5);  // automatic: it stays
    EXPECT_TRUE(avisos->TijolinhoNaTela());
    avisos->Tijolinho("outra", false);  // shown: ignored
    EXPECT_EQ(texto.text, "Arraste cada lixo!");
    avisos->TiraTijolinhoDaTela();
    avisos->Tijolinho("outra", false);  // leaving: ignored
    EXPECT_EQ(texto.text, "Arraste cada lixo!");
    Segundos(0.75 + kDt);
    EXPECT_FLOAT_EQ(Tijolo().localPosition.y, repouso.y);
    EXPECT_FALSE(avisos->AnimandoTijolinho() || avisos->TijolinhoNaTela());

    avisos->Tijolinho("Cuidado com o orgânico!", false);  // hidden again: taken
    Segundos(0.75 + kDt);
    avisos->TiraTijolinhoDaTela();  // timed: only its 3 s take it away
    Segundos(1);
    EXPECT_FLOAT_EQ(Tijolo().localPosition.y, repouso.y + 230);
    Segundos(2 + 0.75 + kDt);
    EXPECT_FLOAT_EQ(Tijolo().localPosition.y, repouso.y);
    EXPECT_FALSE(avisos->TijolinhoNaTela());
}

TEST_F(NotificacoesTest, AvisosDePersonagemEscrevemONomeComoGuardadoOuComoSeMostra) {
    auto tavico = PersonagemNotificado::De(EnumPersonagem::Tavico);
    avisos->GanhouPresente(tavico);
    EXPECT_EQ(Texto(*avisos->notifPresente, "texto").text, "Távico acaba de ganhar um presente!");
    avisos->PersonagemLiberado(tavico);
    EXPECT_EQ(Texto(*avisos->notifPersonagem, "texto").text, "Você desbloqueou o Tavico!");
    avisos->PersonagemLiberado(PersonagemNotificado::De(EnumPersonagem::Norvina));
    EXPECT_EQ(Texto(*avisos->notifPersonagem, "texto").text, "Você desbloqueou a Norvina!");
    avisos->RecordeBatido(PersonagemNotificado::De(EnumPersonagem::Bibo));
    EXPECT_EQ(Texto(*avisos->notifRecorde, "texto").text, "Você bateu seu recorde!");
    // The art's avatar of the character, or the picture the roster gives.
    auto& avatar = avisos->notifRecorde->FindOrThrow("Avatar");
    EXPECT_EQ(avatar.GetOrThrow<platform::UiImage>().sprite.file, "svg/avatar_bibo.svg");
    EXPECT_FALSE(avatar.FindOrThrow("Rosto").ActiveSelf());
    avisos->RecordeBatido({"Bibo", "svg/ui_presente.svg", false});
    EXPECT_EQ(avatar.GetOrThrow<platform::UiImage>().sprite.file, "svg/ui_presente.svg");
}

TEST_F(NotificacoesTest, ChamadasQueSeSobrepoemDeixamOPainelEmRepouso) {
    SceneObject& painel = *avisos->notifPersonagem;
    const Vec3 repouso = painel.localPosition;
    avisos->PersonagemLiberado(PersonagemNotificado::De(EnumPersonagem::Bibo));
    Segundos(0.25);  // half way in
    avisos->GanhouPresente(PersonagemNotificado::De(EnumPersonagem::Bibo));
    avisos->PersonagemLiberado(PersonagemNotificado::De(EnumPersonagem::Quinzo));
    Segundos(0.5);
    EXPECT_FLOAT_EQ(painel.localPosition.y, repouso.y - 125) << "in view, not past it";
    Segundos(3);
    EXPECT_FLOAT_EQ(painel.localPosition.y, repouso.y);
}

TEST_F(NotificacoesTest, ObjetoGenericoSoEstaAnimadoDepoisDeChegar) {
    SceneObject& faixa = engine.Create("faixa");
    avisos->NotificacaoObjeto(faixa);
    Segundos(3 * kDt);  // the slide lands on this step; its message comes one frame later
    EXPECT_FLOAT_EQ(faixa.localPosition.y, -125);
    EXPECT_FALSE(avisos->IsAnimado());
    Segundos(kDt);
    EXPECT_TRUE(avisos->IsAnimado());
    Segundos(2 + 0.375 + kDt);
    EXPECT_FALSE(avisos->IsAnimado());
    EXPECT_FLOAT_EQ(faixa.localPosition.y, 0);
}

TEST_F(NotificacoesTest, PainelQueFaltaDizNoLogENaoQuebra) {
    platform::Log::Capture log;
    avisos->notifTijolinho = nullptr;
    avisos->notifPontos->FindOrThrow("PontoNovo").SetParent(nullptr);
    avisos->Tijolinho("oi", false);
    avisos->Pontos(1, 2);
    Segundos(1);
    EXPECT_TRUE(log.Contains("tijolinho"));
    EXPECT_TRUE(log.Contains("\"PontoNovo\""));
    EXPECT_FALSE(avisos->AnimandoTijolinho());
}

TEST_F(NotificacoesTest, CadaNotificaDaUmaEntradaEUmaSaida) {
    SceneObject& canvas = engine.Create("canvas");
    NotificacoesGenericas& aviso = BuildAvisoDeCima(canvas, "Aviso", "");
    aviso.tempoAnimacao = 0.25f;
    aviso.aguardaParaSair = 1;
    const Vec3 repouso = aviso.Obj().localPosition;
    aviso.Notifica();
    EXPECT_TRUE(aviso.Movimento());
    Segundos(0.25 + kDt);
    EXPECT_FLOAT_EQ(aviso.Obj().localPosition.y, repouso.y + aviso.move.y);
    aviso.Notifica();  // while out: it stays where it is shown
    Segundos(0.25 + kDt);
    EXPECT_FLOAT_EQ(aviso.Obj().localPosition.y, repouso.y + aviso.move.y);
    Segundos(2);
    EXPECT_FLOAT_EQ(aviso.Obj().localPosition.y, repouso.y);
    EXPECT_FALSE(aviso.Movimento());
}
