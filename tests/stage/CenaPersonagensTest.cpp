#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StageSceneFixture.h"
#include "platform/anim/Animator.h"
#include "platform/render/AssetPath.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/WorldText.h"
#include "stage/PersonagemLixeira.h"

namespace stage_test {
namespace {

using Lado = PersonagensLado;
using Nome = PersonagensNome;

platform::SceneObject& Parte(platform::Animator& personagem, const char* caminho) {
    return personagem.Obj().FindOrThrow(caminho);
}

bool Mostra(platform::Animator& personagem, const char* caminho) {
    return Parte(personagem, caminho).ActiveInHierarchy();
}

TEST_F(CenaDoPalco, DozePersonagensProntosEInativosComArteQueExiste) {
    ASSERT_EQ(personagens->personagensDireito.size(), 6u);
    ASSERT_EQ(personagens->personagensEsquerdo.size(), 6u);
    for (auto* lista : personagens->personagensPorLado)
        for (auto& p : *lista) {
            ASSERT_TRUE(p);
            SCOPED_TRACE(p->Obj().Name());
            EXPECT_FALSE(p->Obj().ActiveSelf());
            auto& lixeira = p->Obj().GetOrThrow<PersonagemLixeira>();
            EXPECT_TRUE(lixeira.lixeira && lixeira.fundo && lixeira.boca && lixeira.picto &&
                        lixeira.palavra);
            for (auto* s : p->Obj().GetAllInChildren<platform::SpriteDisplay>(true))
                EXPECT_TRUE(std::filesystem::exists(platform::AssetPath(s->sprite.file)))
                    << s->sprite.file;
        }
    // Same character on both sides: two different objects.
    EXPECT_NE(personagens->personagensDireito[3].Get(), personagens->personagensEsquerdo[3].Get());
}

TEST_F(CenaDoPalco, EscolhidoEntraAteOCestoELevaRotuloDoSeuTipo) {
    personagens->Seleciona(Lado::DIREITO, Nome::BIBO, LixoTipo::PAPEL);
    personagens->Seleciona(Lado::ESQUERDO, Nome::BIBO, LixoTipo::VIDRO);
    auto& dir = *personagens->Selecionado(Lado::DIREITO);
    auto& esq = *personagens->Selecionado(Lado::ESQUERDO);
    Run(0.1);
    EXPECT_GT(dir.Obj().Position().x, 8.f);  // waiting beyond the right edge
    EXPECT_LT(esq.Obj().Position().x, -8.f);
    personagens->Entra();
    Run(1.5);
    EXPECT_TRUE(dir.IsInState("parado"));
    EXPECT_NEAR(dir.Obj().Position().x, kCestoDireito.x, 1e-3f);
    EXPECT_NEAR(dir.Obj().Position().y, kCestoDireito.y, 1e-3f);
    EXPECT_LT(esq.Obj().Position().x, -4.f);  // the left basket's default corner

    auto& rotulo = dir.Obj().GetOrThrow<PersonagemLixeira>();
    EXPECT_EQ(rotulo.palavra->text, "PAPEL");
    EXPECT_EQ(rotulo.picto->sprite.file, "svg/picto_papel.svg");
    EXPECT_EQ(esq.Obj().GetOrThrow<PersonagemLixeira>().palavra->text, "VIDRO");

    personagens->Sai();
    Run(1.5);
    EXPECT_TRUE(dir.IsInState("fora"));
    EXPECT_GT(dir.Obj().Position().x, 8.f);
}

TEST_F(CenaDoPalco, BocaReageEVoltaANeutra) {
    personagens->Seleciona(Lado::DIREITO, Nome::NORVINA, LixoTipo::METAL);
    personagens->Seleciona(Lado::ESQUERDO, Nome::TAVICO, LixoTipo::PLASTICO);
    personagens->Entra();
    Run(1.5);
    auto& dir = *personagens->Selecionado(Lado::DIREITO);
    auto& esq = *personagens->Selecionado(Lado::ESQUERDO);
    const char* feliz = "figura/cabeca/boca/feliz";
    const char* espanto = "figura/cabeca/boca/espanto";
    const char* neutra = "figura/cabeca/boca/neutra";
    personagens->Coleta(Lado::DIREITO, true);
    personagens->Coleta(Lado::ESQUERDO, false);
    Run(0.2);
    EXPECT_TRUE(Mostra(dir, feliz));
    EXPECT_FALSE(Mostra(dir, neutra));
    EXPECT_TRUE(Mostra(esq, espanto));
    EXPECT_TRUE(dir.IsInState("hit"));
    EXPECT_GT(Parte(dir, "figura").localPosition.y, Parte(esq, "figura").localPosition.y - 1e-4f);
    Run(1.5);
    EXPECT_TRUE(Mostra(dir, neutra));
    EXPECT_FALSE(Mostra(dir, feliz));
    EXPECT_TRUE(Mostra(esq, neutra));
    EXPECT_TRUE(dir.IsInState("parado"));
}

TEST_F(CenaDoPalco, EntregaForaDaTelaNaoViraPuloNaChegada) {
    personagens->Seleciona(Lado::DIREITO, Nome::RUTERO, LixoTipo::PAPEL);
    personagens->Seleciona(Lado::ESQUERDO, Nome::BELOTA, LixoTipo::METAL);
    Run(0.1);
    personagens->Coleta(Lado::DIREITO, true);
    Run(0.1);
    personagens->Entra();
    Run(1.2);
    EXPECT_TRUE(personagens->Selecionado(Lado::DIREITO)->IsInState("parado"));
}

TEST_F(CenaDoPalco, OsOlhosPiscamEAbremDeNovo) {
    personagens->Seleciona(Lado::DIREITO, Nome::RUIVALDO, LixoTipo::PAPEL);
    personagens->Seleciona(Lado::ESQUERDO, Nome::BIBO, LixoTipo::METAL);
    auto& dir = *personagens->Selecionado(Lado::DIREITO);
    bool fechou = false;
    for (int i = 0; i < 250 && !fechou; ++i) {
        Run(0.02);
        fechou = Mostra(dir, "figura/cabeca/olhos/fechados");
        if (fechou) {
            EXPECT_FALSE(Mostra(dir, "figura/cabeca/olhos/abertos"));
        }
    }
    EXPECT_TRUE(fechou);
    Run(0.3);
    EXPECT_TRUE(Mostra(dir, "figura/cabeca/olhos/abertos"));
}

}  // namespace
}  // namespace stage_test
