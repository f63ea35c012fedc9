#include "toolkit/AudioManager.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/TextoEnum.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/UiImage.h"
#include "toolkit/AudiosPersonagem.h"
#include "toolkit/PauseAudios.h"
#include "toolkit/PauseAudiosLocal.h"
#include "toolkit/PauseGame.h"
#include "toolkit/PitchRandom.h"
#include "toolkit/SomDaCena.h"
#include "toolkit/VozesDosPersonagens.h"

using platform::Engine;
using platform::SceneObject;
using platform::SoundClip;
using platform::SoundPlayer;

namespace {

constexpr double kDt = 0.02;

std::shared_ptr<const SoundClip> Clip(const std::string& nome) {
    return std::make_shared<SoundClip>(nome, std::vector<float>(8000), 8000);
}

/// A "SoundManager" as a scene sets one up by hand: four players, one object per character with
/// clips named after what they are ("Rutero/acerto/3").
struct AudioManagerTest : ::testing::Test {
    Engine engine;
    SceneObject* gerente = nullptr;
    AudioManager* audio = nullptr;
    std::vector<SoundPlayer*> players;
    void SetUp() override {
        engine.RegisterScene("s", [](platform::Scene&) {});
        engine.LoadSceneNow("s");
        gerente = &engine.Create("Sons");
        gerente->SetTag("SoundManager");
        for (int i = 0; i < 4; ++i) {
            players.push_back(&gerente->Add<SoundPlayer>());
            players.back()->SetClip(Clip("tocando"));
        }
        audio = &gerente->Add<AudioManager>();
        for (const auto& m : Members<EnumPersonagem>()) {
            const std::string nome(m.nome);
            auto& o = engine.Create("Vozes_" + nome, gerente);
            auto& a = o.Add<AudiosPersonagem>();
            for (int i = 0; i < 4; ++i) {
                a.audiosIncentivo.push_back(Clip(nome + "/incentivo/" + std::to_string(i)));
                a.audiosAcerto.push_back(Clip(nome + "/acerto/" + std::to_string(i)));
                a.audiosErro.push_back(Clip(nome + "/erro/" + std::to_string(i)));
            }
            audio->listPersonagens.push_back(&o);
        }
        engine.Frame(kDt);
    }
    void TearDown() override {
        PauseAudios::PauseOrStartAll(false);
        AudioManager::personagemAtual = nullptr;
        AbstractCliqueBounce::isBloqueado = false;
    }
    std::string Tocando() const {
        auto* p = players[3];
        return p->IsPlaying() && p->Clip() ? p->Clip()->Name() : "(nada)";
    }
};

}  // namespace

TEST_F(AudioManagerTest, ChamaSeSoundManagerEFalaNoQuartoTocador) {
    EXPECT_EQ(gerente->Name(), "SoundManager");
    EXPECT_EQ(AudioManager::DaCena(), audio);
    audio->AudioAcerto("Bibo");
    EXPECT_EQ(Tocando().rfind("Bibo/acerto/", 0), 0u) << Tocando();
    audio->AudioErro("Quinzo");
    EXPECT_EQ(Tocando().rfind("Quinzo/erro/", 0), 0u) << Tocando();
    EXPECT_FALSE(players[1]->IsPlaying());
}

TEST_F(AudioManagerTest, FalaDeEscolhaDeCadaPersonagem) {
    const std::pair<EnumPersonagem, const char*> tabela[] = {
        {EnumPersonagem::Quinzo, "Quinzo/incentivo/1"},
        {EnumPersonagem::Belota, "Belota/incentivo/1"},
        {EnumPersonagem::Tavico, "Tavico/acerto/0"},
        {EnumPersonagem::Norvina, "Norvina/incentivo/0"},
        {EnumPersonagem::Ruivaldo, "Ruivaldo/acerto/1"},
        {EnumPersonagem::Bibo, "Bibo/acerto/0"},
        {EnumPersonagem::Rutero, "Rutero/acerto/3"},
    };
    for (auto [personagem, clip] : tabela) {
        audio->AudioPersonagemSelecionado(personagem);
        EXPECT_EQ(Tocando(), clip);
    }
}

TEST_F(AudioManagerTest, QuemNaoTemObjetoFalaComOPrimeiroESemEscolhidoTambem) {
    EXPECT_EQ(audio->GetIndex("Norvina"), 4u);
    EXPECT_EQ(audio->GetIndex("Zeca"), 0u);
    audio->AudioIncentivo("Zeca");
    EXPECT_EQ(Tocando().rfind("Tavico/incentivo/", 0), 0u);
    audio->AudioAcerto();  // nobody selected in the roster
    EXPECT_EQ(Tocando().rfind("Tavico/acerto/", 0), 0u);
    AudioManager::personagemAtual = [] { return EnumPersonagem::Rutero; };
    audio->AudioErro();
    EXPECT_EQ(Tocando().rfind("Rutero/erro/", 0), 0u);
}

TEST_F(AudioManagerTest, DadosRuinsDaoUmaLinhaESilencio) {
    platform::Log::Capture log;
    auto& rutero = audio->listPersonagens[6]->GetOrThrow<AudiosPersonagem>();
    rutero.audiosAcerto.resize(2);
    rutero.audiosErro.clear();
    players[3]->Stop();
    audio->AudioErro("Rutero");
    EXPECT_TRUE(log.Contains("audiosErro de 'Vozes_Rutero'"));
    EXPECT_EQ(Tocando(), "(nada)");
    audio->AudioPersonagemSelecionado(EnumPersonagem::Rutero);
    EXPECT_TRUE(log.Contains("só 2"));
    audio->AudioTijolinho();  // no brick object set
    EXPECT_TRUE(log.Contains("tijolinho"));

    SceneObject& pobre = engine.Create("Pobre");
    pobre.Add<SoundPlayer>();
    auto& semPlayers = pobre.Add<AudioManager>();
    semPlayers.listPersonagens = audio->listPersonagens;
    log.Clear();
    engine.Frame(kDt);
    semPlayers.AudioAcerto("Bibo");
    semPlayers.AudioAcerto("Bibo");
    ASSERT_EQ(log.Lines().size(), 1u) << "said once";
    EXPECT_NE(log.Lines()[0].find("ponha os quatro"), std::string::npos);
}

TEST_F(AudioManagerTest, DesligarPausaOsQuatroELigarSoVoltaOPrimeiro) {
    for (auto* p : players) p->Play();
    PauseAudios::PauseOrStartAll(true);
    for (auto* p : players) EXPECT_TRUE(p->IsPaused());
    PauseAudios::PauseOrStartAll(false);
    EXPECT_TRUE(players[0]->IsPlaying());
    for (int i = 1; i < 4; ++i) EXPECT_TRUE(players[size_t(i)]->IsPaused()) << i;
    PauseAudios::PauseOrStartAll(true);
    audio->AudioAcerto("Bibo");  // while off, voices start nothing
    EXPECT_FALSE(players[3]->IsPlaying());
}

TEST_F(AudioManagerTest, BotaoDeSomTrocaOIconeEOSomEMostraOEstadoAoNascer) {
    SceneObject& canvas = engine.Create("MainCanvas");
    PauseAudios& botao = BuildBotaoSom(canvas, {1, 1});
    engine.Frame(kDt);
    auto& icone = botao.Obj().FindOrThrow("icone").GetOrThrow<platform::UiImage>();
    EXPECT_EQ(icone.sprite, botao.iconeOn);
    players[0]->Play();
    botao.OnUiPress();
    EXPECT_TRUE(PauseAudios::PauseAll());
    EXPECT_TRUE(players[0]->IsPaused());
    EXPECT_EQ(icone.sprite, botao.iconeOff);
    for (int i = 0; i < 120 && AbstractCliqueBounce::isBloqueado; ++i) engine.Frame(kDt);
    EXPECT_FALSE(AbstractCliqueBounce::isBloqueado) << "its final action opens the lock";

    // A switch made in a later scene, with sound already off, shows it off from the start.
    PauseAudios& outro = BuildBotaoSom(canvas, {0, 1});
    engine.Frame(kDt);
    EXPECT_EQ(outro.Obj().FindOrThrow("icone").GetOrThrow<platform::UiImage>().sprite,
              outro.iconeOff);
    PauseAudios::PauseOrStartAll(false);  // switched elsewhere: both icons follow
    engine.Frame(kDt);
    EXPECT_EQ(icone.sprite, botao.iconeOn);
}

TEST_F(AudioManagerTest, PauseAudiosLocalSoMexeNosTocadoresAtivos) {
    SceneObject& pai = engine.Create("Fonte");
    auto& ativo = pai.Add<SoundPlayer>();
    SceneObject& filho = engine.Create("Cachoeira", &pai);
    auto& inativo = filho.Add<SoundPlayer>();
    for (auto* p : {&ativo, &inativo}) {
        p->SetClip(Clip("agua"));
        p->Play();
    }
    pai.Add<PauseAudiosLocal>();
    filho.SetActive(false);
    PauseAudios::PauseOrStartAll(true);
    engine.Frame(kDt);
    EXPECT_TRUE(ativo.IsPaused());
    filho.SetActive(true);
    EXPECT_FALSE(inativo.IsPaused()) << "it was not active at the switch";
    PauseAudios::PauseOrStartAll(false);
    engine.Frame(kDt);
    EXPECT_TRUE(ativo.IsPlaying());
}

TEST_F(AudioManagerTest, PauseGameParaOTempoEOSomEVoltaComOEstadoEscrito) {
    auto& pausa = gerente->Add<PauseGame>();
    gerente->Add<PauseAudios>();
    players[0]->Play();
    pausa.PauseOrStart();
    EXPECT_TRUE(pausa.IsPaused());
    EXPECT_EQ(platform::Time::TimeScale(), 0.f);
    EXPECT_TRUE(players[0]->IsPaused());
    pausa.PauseOrStart();
    EXPECT_EQ(platform::Time::TimeScale(), 1.f);
    EXPECT_TRUE(players[0]->IsPlaying());
    pausa.SetIsPaused(true);  // written directly: the next frame applies it as written
    engine.Frame(kDt);
    EXPECT_TRUE(pausa.IsPaused());
    EXPECT_EQ(platform::Time::TimeScale(), 0.f);
    pausa.SetIsPaused(false);
    engine.Frame(kDt);
    EXPECT_EQ(platform::Time::TimeScale(), 1.f);
}

TEST_F(AudioManagerTest, PitchRandomFicaEntreOitentaEDuzentosPorCento) {
    for (int i = 0; i < 20; ++i) {
        SceneObject& o = engine.Create("pop");
        o.Add<SoundPlayer>();
        auto& segundo = o.Add<SoundPlayer>();
        o.Add<PitchRandom>();
        engine.Frame(kDt);
        EXPECT_GE(segundo.Pitch(), 0.8f);
        EXPECT_LE(segundo.Pitch(), 2.0f);
    }
}

TEST(VozesDosPersonagens, CadaPersonagemTemAsFalasQueATabelaDeEscolhaPede) {
    // Every roster character, with at least the clips the chosen-character line reads.
    ASSERT_EQ(VozesDosPersonagens().size(), Members<EnumPersonagem>().size())
        << "voices missing: is espeak-ng installed (scripts/install-deps)?";
    for (const auto& v : VozesDosPersonagens()) {
        SCOPED_TRACE(v.nome);
        EXPECT_TRUE(FromString<EnumPersonagem>(v.nome).has_value());
        EXPECT_GE(v.incentivo.size(), 2u);
        EXPECT_GE(v.acerto.size(), 4u);
        EXPECT_GE(v.erro.size(), 2u);
        for (const auto* lista : {&v.incentivo, &v.acerto, &v.erro})
            for (const auto& clip : *lista) {
                EXPECT_GT(clip->LengthSeconds(), 0.15);
                EXPECT_LT(clip->LengthSeconds(), 1.6) << clip->Name() << ": a short exclamation";
            }
    }
}
