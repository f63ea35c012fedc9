#include "platform/store/MemoryStore.h"

#include <gtest/gtest.h>

#include "platform/store/PreferenceDump.h"

using namespace platform;

TEST(MemoryStore, CadaValorGuardaSeuTipoEAChaveDiferenciaMaiusculas) {
    MemoryStore s;
    s.SetInt("Moedas", 30);
    s.SetString("moedas", "trinta");
    EXPECT_EQ(s.FindInt("Moedas"), 30);
    EXPECT_FALSE(s.FindString("Moedas"));
    EXPECT_EQ(s.FindString("moedas"), "trinta");
    EXPECT_FALSE(s.FindInt("moedas"));
    EXPECT_EQ(s.GetInt("MOEDAS", 7), 7);
    s.SetString("Moedas", "agora texto");  // a write replaces the kind too
    EXPECT_FALSE(s.FindInt("Moedas"));
    s.DeleteKey("Moedas");
    EXPECT_FALSE(s.HasKey("Moedas"));
    EXPECT_EQ(s.Keys(), std::vector<std::string>{"moedas"});
}

TEST(PreferenceStore, AtualNuncaENuloETrocarPorNuloVoltaAUmaMemoriaVazia) {
    auto meu = std::make_shared<MemoryStore>();
    PreferenceStore::SetCurrent(meu);
    PreferenceStore::Current().SetInt("x", 1);
    EXPECT_EQ(meu->FindInt("x"), 1);
    PreferenceStore::SetCurrent(nullptr);
    EXPECT_FALSE(PreferenceStore::Current().HasKey("x"));
}

TEST(PreferenceDump, UmObjetoJsonEmOrdemDeChaveComNumerosETextos) {
    MemoryStore s;
    s.SetString("b", "olá \"você\"");
    s.SetInt("a", -8'584'975'288'854'775'807);
    s.SetInt("C", 30);
    s.SetString("ruim", std::string("\xff\xfe", 2));
    EXPECT_EQ(DumpPreferencesJson(s),
              "{\n  \"C\": 30,\n  \"a\": -8584975288854775807,\n  \"b\": \"olá \\\"você\\\"\",\n"
              "  \"ruim\": \"\xEF\xBF\xBD\xEF\xBF\xBD\"\n}");
    EXPECT_EQ(DumpPreferencesJson(MemoryStore()), "{}");
}
