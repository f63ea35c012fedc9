#include "match/LixoResources.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "platform/audio/AudioRecorder.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "toolkit/PauseAudios.h"

namespace {

using platform::Sprite;

std::vector<Sprite> Sprites(const std::string& prefixo, int n) {
    std::vector<Sprite> out;
    for (int i = 0; i < n; ++i) out.emplace_back("svg/" + prefixo + std::to_string(i) + ".svg");
    return out;
}

LixoResources::Clip Clip(const char* nome) {
    return std::make_shared<platform::SoundClip>(nome, std::vector<float>(4410, 0.1f), 44100);
}

struct Catalogo : ::testing::Test {
    platform::Engine engine;

    LixoResources& Cria(int organicos, float pitchDaCena = 1.f) {
        auto& obj = engine.Create("GameManager");
        obj.Add<platform::SoundPlayer>([&](auto& p) { p.SetPitch(pitchDaCena); });
        return obj.Add<LixoResources>([&](LixoResources& r) {
            r.plasticos = Sprites("plastico", 5);
            r.papeis = Sprites("papel", 6);
            r.metais = Sprites("metal", 7);
            r.vidros = Sprites("vidro", 8);
            r.organicos = Sprites("organico", organicos);
            r.audioPlastico = Clip("plastico");
            r.audioPapel = Clip("papel");
            r.audioMetal = Clip("metal");
            r.audioVidro = Clip("vidro");
            r.audioOrganico = Clip("explosao");
            r.audioBolhaProtetora = Clip("bolha");
            r.audioCombo = Clip("combo");
        });
    }
};

TEST_F(Catalogo, ListasFicamNaPosicaoDoValorDoTipo) {
    auto& r = Cria(4);
    const std::vector<std::pair<LixoTipo, std::string>> casos = {
        {LixoTipo::PLASTICO, "plastico"}, {LixoTipo::PAPEL, "papel"},
        {LixoTipo::METAL, "metal"},       {LixoTipo::VIDRO, "vidro"},
        {LixoTipo::ORGANICO, "organico"},
    };
    for (const auto& [tipo, prefixo] : casos) {
        SCOPED_TRACE(prefixo);
        const int n = r.CountSprites(tipo);
        EXPECT_EQ(r.GetSprite(tipo, n - 1).file, "svg/" + prefixo + std::to_string(n - 1) + ".svg");
    }
    EXPECT_EQ(r.CountSprites(LixoTipo::PAPEL), 6);
}

TEST_F(Catalogo, IndiceOuTipoForaDaListaEErroDeQuemPede) {
    auto& r = Cria(4);
    EXPECT_THROW(r.GetSprite(LixoTipo::PLASTICO, 5), std::out_of_range);
    EXPECT_THROW(r.GetSprite(LixoTipo::PLASTICO, -1), std::out_of_range);
    EXPECT_THROW(r.CountSprites(static_cast<LixoTipo>(5)), std::out_of_range);
    EXPECT_THROW(r.PlayAudio(static_cast<LixoTipo>(-1)), std::out_of_range);
}

TEST_F(Catalogo, ComUmSpriteOrganicoEsseEUsado) {
    for (uint64_t seed = 0; seed < 20; ++seed) {
        platform::Random::Seed(seed);
        EXPECT_EQ(Cria(1).GetSpriteOrganico().file, "svg/organico0.svg");
    }
}

TEST_F(Catalogo, ComTresSpritesOrganicosOUltimoNuncaESorteado) {
    std::set<std::string> vistos;
    for (uint64_t seed = 0; seed < 200; ++seed) {
        platform::Random::Seed(seed);
        vistos.insert(Cria(3).GetSpriteOrganico().file);
    }
    EXPECT_EQ(vistos, (std::set<std::string>{"svg/organico0.svg", "svg/organico1.svg"}));
}

TEST_F(Catalogo, SemSpriteOrganicoAvisaEFicaSemImagem) {
    platform::Log::Capture capturado;
    EXPECT_TRUE(Cria(0).GetSpriteOrganico().Empty());
    EXPECT_TRUE(capturado.Contains("organicos"));
}

TEST_F(Catalogo, ComboTocaMaisAgudoQuantoMaiorEOsOutrosVoltamAoTomDaCena) {
    auto& r = Cria(4, 0.9f);
    platform::AudioRecorder gravador;
    r.PlayAudioCombo(2);
    r.PlayAudioCombo(5);
    r.PlayAudio(LixoTipo::METAL);
    r.PlayAudioCombo(10);
    r.PlayAudioBolhaProtetora();
    r.PlayAudio(LixoTipo::ORGANICO);
    const auto plays = gravador.Plays();
    const std::vector<std::pair<std::string, float>> esperado = {
        {"combo", 1.2f}, {"combo", 1.5f}, {"metal", 0.9f},
        {"combo", 2.0f}, {"bolha", 0.9f}, {"explosao", 0.9f},
    };
    ASSERT_EQ(plays.size(), esperado.size());
    for (size_t i = 0; i < plays.size(); ++i) {
        EXPECT_EQ(plays[i].clip, esperado[i].first) << i;
        EXPECT_FLOAT_EQ(plays[i].pitch, esperado[i].second) << i;
    }
}

TEST_F(Catalogo, CadaSomSubstituiOQueOTocadorTocava) {
    auto& r = Cria(4);
    auto& player = r.Obj().GetOrThrow<platform::SoundPlayer>();
    r.PlayAudio(LixoTipo::VIDRO);
    r.PlayAudioCombo(3);
    EXPECT_TRUE(player.IsPlaying());
    EXPECT_EQ(player.Clip()->Name(), "combo");
    EXPECT_EQ(r.Obj().GetAll<platform::SoundPlayer>().size(), 1u);
}

TEST_F(Catalogo, ComOSomPausadoNadaComecaATocar) {
    auto& r = Cria(4);
    platform::AudioRecorder gravador;
    PauseAudios::PauseOrStartAll(true);
    r.PlayAudio(LixoTipo::PAPEL);
    r.PlayAudioCombo(4);
    PauseAudios::PauseOrStartAll(false);
    EXPECT_TRUE(gravador.Plays().empty());
    r.PlayAudio(LixoTipo::PAPEL);
    EXPECT_EQ(gravador.CountPlays("papel"), 1);
}

}  // namespace
