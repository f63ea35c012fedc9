#include "scenes/turma/TurmaValores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Sprite.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/PreferenceStore.h"
#include "toolkit/Util.h"

namespace {

std::string Minusculas(std::string t) {
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return t;
}

TEST(ValoresTurma, OsSeteComLimitesPerfisCoresEQuatroPresentesCada) {
    const ValoresTurma& v = ValoresDaTurma();
    EXPECT_EQ(v.appNome, "Lixo no Lugar");
    const std::vector<std::pair<std::string, int>> limites = {
        {"Quinzo", 0}, {"Tavico", 0},    {"Belota", 0},  {"Ruivaldo", 30},
        {"Bibo", 80},  {"Norvina", 150}, {"Rutero", 250}};
    ASSERT_EQ(v.turma.size(), limites.size());
    std::set<std::string> nomesDePresentes;
    for (size_t i = 0; i < limites.size(); ++i) {
        const PersonagemDaTurma& p = v.turma[i];
        SCOPED_TRACE(limites[i].first);
        EXPECT_EQ(ToString(p.ficha.quem), limites[i].first);
        EXPECT_EQ(p.ficha.pontosParaLiberar, limites[i].second);
        // Three highlights: what they love, the favourite material, the habit.
        EXPECT_EQ(std::count(p.ficha.descricao.begin(), p.ficha.descricao.end(), '['), 3);
        EXPECT_EQ(std::count(p.ficha.descricao.begin(), p.ficha.descricao.end(), ']'), 3);
        EXPECT_NO_THROW(Util::HexToColor(p.ficha.cor));
        EXPECT_GT(p.avatar.NaturalSize().x, 0) << p.avatar.file;
        ASSERT_EQ(p.presentes.size(), 4u);
        const int pontos[] = {10, 40, 100, 200};
        for (size_t g = 0; g < 4; ++g) {
            const PresenteDaTurma& presente = p.presentes[g];
            EXPECT_EQ(presente.pontos, pontos[g]);
            EXPECT_NE(presente.nome.find("item"), std::string::npos) << presente.nome;
            EXPECT_EQ(presente.nome.rfind(Minusculas(limites[i].first) + "_", 0), 0u);
            EXPECT_FALSE(presente.titulo.empty());
            EXPECT_GT(presente.figura.NaturalSize().x, 0) << presente.figura.file;
            EXPECT_TRUE(nomesDePresentes.insert(presente.nome).second) << presente.nome;
        }
    }
}

TEST(ValoresTurma, AConfiguracaoDaCenaConheceOsSeteESeusAvatares) {
    platform::PreferenceStore::SetCurrent(std::make_shared<platform::MemoryStore>());
    ConfigBrivanos::configDev.Clear();
    platform::Engine engine;
    engine.RegisterScene("Cena", [](platform::Scene& cena) { BuildConfigTurma(cena); });
    engine.LoadSceneNow("Cena");
    ConfigBrivanos* c = ConfigBrivanos::FindMe();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->AppNome(), "Lixo no Lugar");
    EXPECT_EQ(c->GaleraReunida().size(), 7u);
    EXPECT_EQ(c->GetPersonagem(), c->Quinzo());
    for (Personagem* p : c->GaleraReunida()) {
        EXPECT_FALSE(p->Avatar().Empty()) << p->Nome();
        EXPECT_EQ(p->IsLiberado(), p->PontosParaLiberar() == 0) << p->Nome();
        ASSERT_NE(p->Presentes(), nullptr);
    }
    EXPECT_EQ(c->Tavico()->Avatar().file, "svg/avatar_tavico.svg");
    ConfigBrivanos::configDev.Clear();
}

}  // namespace
