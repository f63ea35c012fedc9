#include "platform/core/Scene.h"
#include "platform/render/SectorDisplay.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/WorldText.h"
#include "scenes/vitrine/VitrinePartes.h"

using namespace platform;

namespace vitrine {

namespace {

SpriteDisplay& Figura(Scene& cena, const char* nome, const char* arquivo, Vec3 onde, float altura,
                      const char* camada, int ordem, SceneObject* pai = nullptr) {
    auto& o = cena.Create(nome, pai);
    o.localPosition = onde;
    auto& s = o.Add<SpriteDisplay>();
    s.sprite = Sprite::WithHeight(arquivo, altura);
    s.sortingLayerName = camada;
    s.sortingOrder = ordem;
    return s;
}

// Four pieces of trash in a pile (one from the emoji set): each later order covers the one before.
void MontaPilha(Scene& cena) {
    struct Peca {
        const char* nome;
        const char* arquivo;
        Vec3 onde;
        float giro;
        int ordem;
    };
    const Peca pilha[] = {
        {"jornal", "emoji/newspaper.svg", {-1.7f, -1.0f}, -20, -1},
        {"garrafa", "svg/lixo_garrafa_pet.svg", {-0.9f, -0.6f}, 15, 0},
        {"lata", "svg/lixo_lata_refri.svg", {0.f, -0.9f}, -10, 1},
        {"saco", "svg/lixo_saco_papel.svg", {0.8f, -0.5f}, 5, 2},
    };
    for (const Peca& p : pilha)
        Figura(cena, p.nome, p.arquivo, p.onde, 1.8f, "Lixo", p.ordem).Obj().localEuler.z = p.giro;
}

// The same basket in the four material colours; the last one is drawn mirrored.
void MontaCestos(Scene& cena) {
    const Color cores[] = {Color::Rgb(33, 150, 243), Color::Rgb(229, 57, 53),
                           Color::Rgb(253, 216, 53), Color::Rgb(67, 160, 71)};
    for (int i = 0; i < 4; ++i) {
        auto& cesto =
            Figura(cena, "cesto", "svg/lixeira.svg", {-3.3f + 2.2f * i, -3.7f}, 1.6f, "Default", 1);
        cesto.color = cores[i];
        cesto.flipX = i == 3;
    }
}

// A pie clock at 60 % under a floating can, as the match shows it under a locked item.
void MontaRelogio(Scene& cena) {
    auto& item = Figura(cena, "item", "svg/lixo_garrafa_vidro.svg", {4.2f, 1.2f}, 1.4f, "Lixo", 5);
    auto& relogio = cena.Create("relogio", &item.Obj());
    relogio.localPosition = {0.75f, -0.6f};
    auto& setor = relogio.Add<SectorDisplay>();
    setor.radius = 0.37f;
    setor.color = Color::Rgb(76, 175, 80);
    setor.SetFloat("_Angle", SectorDisplay::kEmptyAngle + 0.6f * 6.28f);
    setor.sortingLayerName = "Lixo";
    setor.sortingOrder = 6;
    // The rim is the clock's face: it goes behind the sector.
    Figura(cena, "aro", "svg/ui_relogio_aro.svg", {0, 0}, 0.95f, "Lixo", 5, &relogio);
}

void MontaTexto(Scene& cena) {
    auto& o = cena.Create("titulo");
    o.localPosition = {2.2f, 3.0f};
    o.localEuler.z = 4;
    auto& t = o.Add<WorldText>();
    t.text = "Lixo no <color=#FFD54F>Lugar</color>";
    t.fontSize = 1.1f;
    t.bold = true;
    t.color = Color::White();
    t.outline = {true, Color::Rgb(30, 60, 90), 0.08f};
    t.sortingLayerName = "Frente";
}

}  // namespace

void MontaCenario(Scene& cena) {
    MontaPilha(cena);
    MontaCestos(cena);
    MontaRelogio(cena);
    MontaTexto(cena);
}

}  // namespace vitrine
