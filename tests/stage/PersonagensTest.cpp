#include "stage/Personagens.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioRecorder.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteDisplay.h"
#include "stage/PersonagemLixeira.h"
#include "toolkit/PauseAudios.h"

namespace {

using platform::Animator;
using Lado = Personagens::Lado;
using Nome = Personagens::Nome;

const std::vector<std::string> kGatilhos = {"gatilho_entrando", "gatilho_saindo", "gatilho_hit",
                                            "gatilho_boca_feliz", "gatilho_boca_espanto"};

std::shared_ptr<const platform::AnimatorController> ControleQueSoGuarda() {
    auto c = std::make_shared<platform::AnimatorController>();
    c->AddState("parado", nullptr);
    for (const auto& g : kGatilhos) c->AddParameter(g, platform::ParameterType::Trigger);
    return c;
}

std::shared_ptr<const platform::SoundClip> Clip(const char* nome) {
    return std::make_shared<platform::SoundClip>(nome, std::vector<float>(441, 0.1f), 44100);
}

/// Twelve characters (six per side, inactive) with basket, backdrop and mouth, and the stage.
/// Every trigger set is read back, and consumed, through Lidos().
struct Palco : ::testing::Test {
    platform::Engine engine;
    std::vector<Animator*> direito, esquerdo;
    Personagens* personagens = nullptr;
    platform::AudioRecorder gravador;

    void SetUp() override {
        engine.RegisterScene("palco", [](platform::Scene&) {});
        engine.LoadSceneNow("palco");
        for (int i = 0; i < 6; ++i) {
            direito.push_back(&Personagem("direito" + std::to_string(i)));
            esquerdo.push_back(&Personagem("esquerdo" + std::to_string(i)));
        }
        auto& palco = engine.Create("Personagens");
        palco.Add<platform::SoundPlayer>();
        personagens = &palco.Add<Personagens>([&](Personagens& p) {
            p.direitoRuivaldo = direito[0], p.direitoRutero = direito[1];
            p.direitoBibo = direito[2], p.direitoNorvina = direito[3];
            p.direitoBelota = direito[4], p.direitoTavico = direito[5];
            p.esquerdoRuivaldo = esquerdo[0], p.esquerdoRutero = esquerdo[1];
            p.esquerdoBibo = esquerdo[2], p.esquerdoNorvina = esquerdo[3];
            p.esquerdoBelota = esquerdo[4], p.esquerdoTavico = esquerdo[5];
            p.audioAcerto = Clip("acerto");
            p.audioErro = Clip("erro");
        });
    }
    void TearDown() override { PauseAudios::PauseOrStartAll(false); }

    Animator& Personagem(const std::string& nome) {
        auto& obj = engine.Create(nome);
        auto& lixeira = engine.Create("lixeira", &obj).Add<platform::SpriteDisplay>();
        auto& fundo = engine.Create("lixeira_fundo", &obj).Add<platform::SpriteDisplay>();
        auto& boca = engine.Create("boca", &obj).Add<Animator>();
        boca.SetController(ControleQueSoGuarda());
        auto& anim = obj.Add<Animator>();
        anim.SetController(ControleQueSoGuarda());
        obj.Add<PersonagemLixeira>([&](PersonagemLixeira& l) {
            l.lixeira = &lixeira;
            l.fundo = &fundo;
            l.boca = &boca;
        });
        obj.SetActive(false);
        return anim;
    }
    static Animator& Boca(Animator& personagem) {
        return *personagem.Obj().GetOrThrow<PersonagemLixeira>().boca;
    }
    /// The triggers set on `a` since the last read, in table order; reading consumes them.
    static std::string Lidos(Animator& a) {
        std::string out;
        for (const auto& g : kGatilhos)
            if (a.IsTriggerSet(g)) {
                out += (out.empty() ? "" : " ") + g;
                a.ResetTrigger(g);
            }
        return out;
    }
    void SelecionaPar(Nome dir = Nome::BIBO, Nome esq = Nome::TAVICO) {
        personagens->Seleciona(Lado::DIREITO, dir, LixoTipo::PAPEL);
        personagens->Seleciona(Lado::ESQUERDO, esq, LixoTipo::METAL);
    }
};

TEST_F(Palco, SelecionaMostraSoOsEscolhidosComOCestoDoSeuTipo) {
    SelecionaPar(Nome::BIBO, Nome::TAVICO);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(direito[size_t(i)]->Obj().ActiveSelf(), i == int(Nome::BIBO)) << i;
        EXPECT_EQ(esquerdo[size_t(i)]->Obj().ActiveSelf(), i == int(Nome::TAVICO)) << i;
    }
    EXPECT_EQ(personagens->Selecionado(Lado::DIREITO), direito[2]);
    EXPECT_EQ(personagens->Selecionado(Lado::ESQUERDO), esquerdo[5]);
    auto& papel = direito[2]->Obj().GetOrThrow<PersonagemLixeira>();
    EXPECT_EQ(papel.lixeira->color, platform::Color::Rgb(0, 114, 255));
    EXPECT_EQ(papel.fundo->color, platform::Color::Rgb(0, 114, 255));
    EXPECT_EQ(esquerdo[5]->Obj().GetOrThrow<PersonagemLixeira>().lixeira->color,
              platform::Color::Rgb(255, 222, 0));
}

TEST_F(Palco, OMesmoPersonagemNosDoisLadosSaoDoisObjetosComSuasCores) {
    SelecionaPar(Nome::NORVINA, Nome::NORVINA);
    Animator* dir = personagens->Selecionado(Lado::DIREITO);
    Animator* esq = personagens->Selecionado(Lado::ESQUERDO);
    ASSERT_NE(dir, esq);
    EXPECT_TRUE(dir->Obj().ActiveSelf());
    EXPECT_TRUE(esq->Obj().ActiveSelf());
    EXPECT_EQ(dir->Obj().GetOrThrow<PersonagemLixeira>().lixeira->color,
              platform::Color::Rgb(0, 114, 255));
    EXPECT_EQ(esq->Obj().GetOrThrow<PersonagemLixeira>().lixeira->color,
              platform::Color::Rgb(255, 222, 0));
}

TEST_F(Palco, CoresDosCestosSaoAsDaTabela) {
    const std::vector<std::pair<LixoTipo, platform::Color>> casos = {
        {LixoTipo::PLASTICO, platform::Color::Rgb(210, 6, 6)},
        {LixoTipo::PAPEL, platform::Color::Rgb(0, 114, 255)},
        {LixoTipo::METAL, platform::Color::Rgb(255, 222, 0)},
        {LixoTipo::VIDRO, platform::Color::Rgb(44, 192, 9)},
    };
    auto& lixeira = direito[0]->Obj().GetOrThrow<PersonagemLixeira>();
    for (auto [tipo, cor] : casos) {
        lixeira.SetColor(tipo);
        EXPECT_EQ(lixeira.lixeira->color, cor) << ToString(tipo);
        EXPECT_EQ(lixeira.fundo->color, cor) << ToString(tipo);
    }
    EXPECT_THROW(lixeira.SetColor(LixoTipo::ORGANICO), std::out_of_range);
}

TEST_F(Palco, EntraESaiRepetidosNaoRepetemGatilhos) {
    SelecionaPar();
    auto& dir = *direito[2];
    auto& esq = *esquerdo[5];
    personagens->Sai();
    EXPECT_EQ(Lidos(dir), "");
    personagens->Entra();
    EXPECT_EQ(Lidos(dir), "gatilho_entrando");
    EXPECT_EQ(Lidos(esq), "gatilho_entrando");
    personagens->Entra();
    EXPECT_EQ(Lidos(dir), "");
    EXPECT_EQ(Lidos(esq), "");
    EXPECT_TRUE(personagens->IsNaTela());
}

TEST_F(Palco, EntraSaiEntraDaoOsGatilhosNaOrdem) {
    SelecionaPar();
    std::vector<std::string> dir, esq;
    auto nota = [&] {
        dir.push_back(Lidos(*direito[2]));
        esq.push_back(Lidos(*esquerdo[5]));
    };
    personagens->Entra(), nota();
    personagens->Sai(), nota();
    personagens->Entra(), nota();
    const std::vector<std::string> esperado = {"gatilho_entrando", "gatilho_saindo",
                                               "gatilho_entrando"};
    EXPECT_EQ(dir, esperado);
    EXPECT_EQ(esq, esperado);
}

TEST_F(Palco, ColetaErradaAEsquerdaMexeSoNaEsquerdaETocaOErro) {
    SelecionaPar();
    personagens->Coleta(Lado::ESQUERDO, false);
    EXPECT_EQ(Lidos(*esquerdo[5]), "gatilho_hit");
    EXPECT_EQ(Lidos(Boca(*esquerdo[5])), "gatilho_boca_espanto");
    EXPECT_EQ(Lidos(*direito[2]), "");
    EXPECT_EQ(Lidos(Boca(*direito[2])), "");
    EXPECT_EQ(gravador.CountPlays("erro"), 1);
    EXPECT_EQ(gravador.CountPlays("acerto"), 0);

    // Off screen (never entered) the reaction and the sound still happen.
    personagens->Coleta(Lado::DIREITO, true);
    EXPECT_EQ(Lidos(*direito[2]), "gatilho_hit");
    EXPECT_EQ(Lidos(Boca(*direito[2])), "gatilho_boca_feliz");
    EXPECT_EQ(gravador.CountPlays("acerto"), 1);
}

TEST_F(Palco, ComOSomPausadoColetaReageSemTocar) {
    SelecionaPar();
    PauseAudios::PauseOrStartAll(true);
    personagens->Coleta(Lado::DIREITO, true);
    personagens->Coleta(Lado::ESQUERDO, false);
    EXPECT_EQ(Lidos(*direito[2]), "gatilho_hit");
    EXPECT_EQ(Lidos(Boca(*esquerdo[5])), "gatilho_boca_espanto");
    EXPECT_TRUE(gravador.Plays().empty());
}

TEST_F(Palco, LadoOuNomeForaDaFaixaEErroSemMexerEmNada) {
    EXPECT_THROW(personagens->Seleciona(Lado::ESQUERDO, Nome::BIBO, LixoTipo::PAPEL),
                 std::out_of_range);  // the right side comes first
    EXPECT_FALSE(esquerdo[2]->Obj().ActiveSelf());
    EXPECT_THROW(personagens->Seleciona(Lado::DIREITO, Nome::QUINZO, LixoTipo::PAPEL),
                 std::out_of_range);
    EXPECT_THROW(personagens->Seleciona(static_cast<Lado>(2), Nome::BIBO, LixoTipo::PAPEL),
                 std::out_of_range);
    EXPECT_THROW(personagens->Coleta(Lado::DIREITO, true), std::out_of_range);
    EXPECT_TRUE(gravador.Plays().empty());
}

TEST_F(Palco, SelecionaAntesDoAwakeDoPalcoFunciona) {
    // The match driver selects in its Awake, which may run before this component's.
    Personagens* outro = nullptr;
    {
        platform::Engine::AwakeBatch lote(engine);
        outro = &engine.Create("Outro").Add<Personagens>([&](Personagens& p) {
            p.direitoBibo = direito[2];
            p.esquerdoTavico = esquerdo[5];
        });
        outro->Seleciona(Lado::DIREITO, Nome::BIBO, LixoTipo::PAPEL);
        outro->Seleciona(Lado::ESQUERDO, Nome::TAVICO, LixoTipo::METAL);
    }
    EXPECT_EQ(outro->Selecionado(Lado::DIREITO), direito[2]);
    EXPECT_EQ(outro->Selecionado(Lado::ESQUERDO), esquerdo[5]);
    outro->Entra();
    EXPECT_EQ(Lidos(*direito[2]), "gatilho_entrando");
}

}  // namespace
