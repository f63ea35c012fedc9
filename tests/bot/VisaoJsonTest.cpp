#include "bot/VisaoJson.h"

#include <gtest/gtest.h>

#include "platform/core/Json.h"

// The browser test finds where to touch from this text: every field it reads must be there.
TEST(VisaoJson, DizOndeEstaoItensCestosETutorialEmPixelsDaJanela) {
    Visao v;
    v.agora = 12.5;
    v.tela = {1830, 824};
    v.fase = FaseVista::COLETA;
    v.cameraParada = false;
    v.itens.push_back({7, {100.25f, 200}, {40, 45}, LixoTipo::PAPEL, true, false, 3.5f});
    v.itens.push_back({9, {300, 50}, {30, 30}, LixoTipo::ORGANICO, false, true, 0});
    v.cestos.push_back({{173, 700}, {115, 107}, LixoTipo::PLASTICO});
    v.tutorial = {true, true, {915, 412}};

    const auto j = platform::JsonValue::Parse(VisaoEmJson(v));
    EXPECT_DOUBLE_EQ(j["agora"].AsNumber(), 12.5);
    EXPECT_DOUBLE_EQ(j["tela"][0].AsNumber(), 1830);
    EXPECT_DOUBLE_EQ(j["tela"][1].AsNumber(), 824);
    EXPECT_EQ(j["fase"].AsString(), "COLETA");
    EXPECT_FALSE(j["cameraParada"].AsBool());
    ASSERT_EQ(j["itens"].Size(), 2u);
    const auto& papel = j["itens"][0];
    EXPECT_EQ(papel["id"].AsNumber(), 7);
    EXPECT_DOUBLE_EQ(papel["x"].AsNumber(), 100.25);
    EXPECT_DOUBLE_EQ(papel["meiaAltura"].AsNumber(), 45);
    EXPECT_EQ(papel["tipo"].AsString(), "PAPEL");
    EXPECT_TRUE(papel["travado"].AsBool());
    EXPECT_FALSE(papel["voando"].AsBool());
    EXPECT_DOUBLE_EQ(papel["tempoRestante"].AsNumber(), 3.5);
    EXPECT_EQ(j["itens"][1]["tipo"].AsString(), "ORGANICO");
    EXPECT_EQ(j["cestos"][0]["tipo"].AsString(), "PLASTICO");
    EXPECT_DOUBLE_EQ(j["cestos"][0]["meiaLargura"].AsNumber(), 115);
    EXPECT_TRUE(j["tutorial"]["aceitaToque"].AsBool());
    EXPECT_DOUBLE_EQ(j["tutorial"]["x"].AsNumber(), 915);

    EXPECT_EQ(platform::JsonValue::Parse(VisaoEmJson(Visao{}))["itens"].Size(), 0u)
        << "an empty screen is still a whole answer";
}
