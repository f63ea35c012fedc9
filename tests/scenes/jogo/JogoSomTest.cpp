// The match's shared sound players.
#include "CenaJogoFixture.h"
#include "platform/audio/SoundPlayer.h"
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
