#include "platform/store/FlushOnLeave.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/store/ArquivosDeTeste.h"
#include "platform/store/PreferenceStore.h"

using namespace platform;
using namespace arquivos_de_teste;

// A phone may kill a game once it is in the background, and a quit may be the last thing the
// game does: both make what was written durable, after the components had their say.
TEST(FlushOnLeave, PausarOuSairTornaDuradouroOQueOsComponentesEscreveram) {
    struct Componente : Component {
        void OnApplicationPause(bool paused) override {
            if (paused) PreferenceStore::Current().SetString("Missao", "pausou");
        }
        void OnApplicationQuit() override {
            PreferenceStore::Current().SetString("Missao", "saiu");
        }
    };
    for (const bool sair : {false, true}) {
        SCOPED_TRACE(sair ? "sair" : "pausar");
        TempDir dir;
        PreferenceStore::SetCurrent(SqliteStore::Open(dir.Path()));
        {
            Engine engine;
            FlushOnLeave flush(engine);
            engine.RegisterScene("cena", [](Scene& s) { s.Create("c").Add<Componente>(); });
            engine.LoadSceneNow("cena");
            PreferenceStore::Current().SetInt("Moedas", 7);
            const std::string sql = "SELECT value FROM prefs ORDER BY key";
            ASSERT_EQ(Consulta(Arquivo(dir), sql), "");
            if (sair) {
                engine.ApplicationQuit();
                EXPECT_EQ(Consulta(Arquivo(dir), sql), "saiu;7;");
            } else {
                engine.ApplicationPause(true);
                EXPECT_EQ(Consulta(Arquivo(dir), sql), "pausou;7;");
                PreferenceStore::Current().SetInt("Moedas", 8);
                engine.ApplicationPause(false);  // coming back writes nothing
                EXPECT_EQ(Consulta(Arquivo(dir), sql), "pausou;7;");
            }
        }
        PreferenceStore::SetCurrent(nullptr);
    }
}
