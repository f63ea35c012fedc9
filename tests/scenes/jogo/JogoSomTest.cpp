// The match's shared sound players.
#include "CenaJogoFixture.h"
#include "foundation/TextoEnum.h"
#include "match/VozesDaPartida.h"
#include "platform/audio/SoundPlayer.h"
#include "toolkit/AudioManager.h"
#include "toolkit/PauseAudios.h"

namespace cena_test {

namespace {
std::vector<platform::SoundPlayer*> Players(platform::Engine& engine) {
    auto* gerente = engine.Find("SoundManager");
    if (!gerente) return {};
    EXPECT_TRUE(gerente->CompareTag("SoundManager"));
    return gerente->GetAll<platform::SoundPlayer>();
}
}  // namespace

TEST_F(CenaJogo, AMusicaTocaEmLoopDesdeOInicio) {
    Abre();
    Passo();
    auto players = Players(Engine());
    ASSERT_GE(players.size(), 2u) << "music first, then the time warning's player";
    EXPECT_TRUE(players[0]->IsPlaying());
    EXPECT_TRUE(players[0]->Loop());
    EXPECT_LT(players[0]->Volume(), 1.f) << "the music stays under the effects";
}

TEST_F(CenaJogo, ComOSomDesligadoAMusicaNaoComeca) {
    PauseAudios::PauseOrStartAll(true);
    Abre();
    Passo();
    auto players = Players(Engine());
    ASSERT_FALSE(players.empty());
    EXPECT_FALSE(players[0]->IsPlaying());
    PauseAudios::PauseOrStartAll(false);
}

}  // namespace cena_test

namespace cena_test {

TEST_F(CenaJogo, QuemRecebeOLixoFalaEOsDoisTorcemNaPrimeiraOnda) {
    Abre();
    Passo();
    auto players = Players(Engine());
    ASSERT_EQ(players.size(), 4u);
    auto falando = [&] {
        return players[3]->IsPlaying() ? players[3]->Clip()->Name() : std::string("(nada)");
    };
    // Place 4: the left basket's character speaks for the left basket.
    const std::string esquerdo =
        ToLowerAscii(AudioManager::NomeNaTurma(GameSetup::Instance()->PersonagemEsquerdo()));
    VozDaColeta(PersonagensLado::ESQUERDO, true);
    EXPECT_EQ(falando().rfind("vozes/" + esquerdo + "_acerto_", 0), 0u) << falando();
    VozDaColeta(PersonagensLado::ESQUERDO, false);
    EXPECT_EQ(falando().rfind("vozes/" + esquerdo + "_erro_", 0), 0u) << falando();
    VozDaOnda(1);
    EXPECT_NE(falando().find("_incentivo_"), std::string::npos) << falando();
}

TEST(VozesDaPartida, TorcidaNaPrimeiraOndaEDepoisACadaTres) {
    const std::pair<int, bool> ondas[] = {{0, false}, {1, true}, {2, false}, {3, false},
                                          {4, true},  {7, true}, {8, false}};
    for (auto [onda, torce] : ondas) EXPECT_EQ(OndaComIncentivo(onda), torce) << onda;
}

}  // namespace cena_test
