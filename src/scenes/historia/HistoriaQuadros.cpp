#include "scenes/historia/HistoriaQuadros.h"

#include <array>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/core/Scene.h"
#include "platform/render/AssetPath.h"
#include "platform/render/ShapeDisplay.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/WorldText.h"
#include "stage/PersonagemLixeira.h"
#include "toolkit/Util.h"

using platform::Color;
using platform::Scene;
using platform::SceneObject;
using platform::SpriteDisplay;
using platform::Vec2;

namespace historia {

namespace {

// Draw order inside a panel, back to front.
enum Ordem { BORDA, PAPEL, FUNDO, ATRAS, MEIO, FRENTE, LEGENDA = 20 };

constexpr float kAlturaLegenda = 1.55f;
const Vec2 kCentroFigura{0, (kQuadro.y - kFigura.y) / 2 - 0.35f};

struct Tela {
    Scene& cena;
    SceneObject& figura;  // the picture's centre

    SpriteDisplay& Sprite(const std::string& nome, const std::string& arquivo, Vec2 onde,
                          float altura, int ordem = MEIO, float giro = 0) {
        auto& o = cena.Create(nome, &figura);
        o.localPosition = {onde.x, onde.y, 0};
        o.localEuler.z = giro;
        auto& s = o.Add<SpriteDisplay>();
        s.sprite = platform::Sprite::WithHeight(arquivo, altura);
        s.sortingLayerName = "Frente";
        s.sortingOrder = ordem;
        return s;
    }
    void Fundo(const std::string& arquivo) {
        auto& s = Sprite("fundo", arquivo, {0, 0}, kFigura.y, FUNDO);
        s.sprite.worldSize = kFigura;
    }
    /// A character from the layers of its art, its feet at `pes`.
    void Personagem(const std::string& nome, Vec2 pes, float altura, const char* boca = "feliz",
                    bool espelhado = false) {
        const std::string base = "svg/personagem_" + nome + "_";
        for (std::string parte : {"corpo", "cabeca", "cabelo", "olhos"}) {
            auto& s = Sprite(nome + "_" + parte, base + parte + ".svg", pes, altura, MEIO);
            s.sprite.pivot = {0.5f, 0};
            s.flipX = espelhado;
        }
        auto& b = Sprite(nome + "_boca", base + "boca_" + boca + ".svg", pes, altura, MEIO);
        b.sprite.pivot = {0.5f, 0};
        b.flipX = espelhado;
    }
    void Texto(const std::string& texto, Vec2 onde, float tamanho, Color cor) {
        auto& o = cena.Create("texto", &figura);
        o.localPosition = {onde.x, onde.y, 0};
        auto& t = o.Add<platform::WorldText>();
        t.text = texto;
        t.fontSize = tamanho;
        t.bold = true;
        t.color = cor;
        t.sortingLayerName = "Frente";
        t.sortingOrder = FRENTE + 1;
    }
};

void Quinzo(Tela& t) {
    t.Fundo("svg/cenario_parque.svg");
    t.Personagem("quinzo", {-1.8f, -3.4f}, 6.2f);
    t.Sprite("balao", "svg/ui_balao_fala.svg", {2.6f, 1.5f}, 3.2f, FRENTE);
    t.Texto("Oi!", {2.75f, 1.85f}, 1.1f, Util::HexToColor("#2d4f86"));
}

void Turma(Tela& t) {
    t.Fundo("svg/cenario_bosque.svg");
    const std::array<const char*, 6> turma{"bibo",   "norvina", "tavico",
                                           "belota", "rutero",  "ruivaldo"};
    for (size_t i = 0; i < turma.size(); ++i)
        t.Personagem(turma[i], {-4.6f + 1.84f * static_cast<float>(i), -3.35f}, 4.3f);
}

void Bagunca(Tela& t) {
    t.Fundo("svg/cenario_parque.svg");
    struct Peca {
        const char* arquivo;
        Vec2 onde;
        float giro;
    };
    const Peca pecas[] = {{"svg/lixo_garrafa_pet.svg", {-4.2f, -2.6f}, 70},
                          {"svg/lixo_lata_refri.svg", {-2.5f, -3.0f}, -20},
                          {"emoji/newspaper.svg", {-0.6f, -2.7f}, 15},
                          {"svg/lixo_pote_iogurte.svg", {1.0f, -3.1f}, 100},
                          {"svg/lixo_saco_papel.svg", {-3.3f, -1.9f}, -35},
                          {"svg/lixo_tampinha.svg", {0.2f, -2.2f}, 0}};
    for (const Peca& p : pecas) t.Sprite("lixo", p.arquivo, p.onde, 1.1f, ATRAS, p.giro);
    t.Personagem("quinzo", {3.6f, -3.4f}, 4.6f, "espanto", true);
}

void Lago(Tela& t) {
    t.Fundo("svg/cenario_lago.svg");
    t.Sprite("garrafa", "svg/lixo_garrafa_pet.svg", {-1.4f, -1.45f}, 0.9f, ATRAS, 80);
    t.Sprite("lata", "svg/lixo_lata_refri.svg", {0.6f, -1.6f}, 0.8f, ATRAS, -60);
    t.Sprite("saco", "svg/lixo_saco_papel.svg", {2.0f, -1.35f}, 0.8f, ATRAS, 25);
    t.Personagem("norvina", {-4.0f, -3.45f}, 3.6f, "espanto");
}

void Cestos(Tela& t) {
    auto& ceu = t.cena.Create("ceu", &t.figura);
    auto& c = ceu.Add<platform::ShapeDisplay>();
    c.size = kFigura;
    c.color = Util::HexToColor("#e3f4ff");
    c.sortingLayerName = "Frente";
    c.sortingOrder = FUNDO;
    struct Cesto {
        LixoTipo tipo;
        const char* item;
    };
    const Cesto cestos[] = {{LixoTipo::PLASTICO, "svg/lixo_garrafa_pet.svg"},
                            {LixoTipo::PAPEL, "svg/lixo_saco_papel.svg"},
                            {LixoTipo::METAL, "svg/lixo_lata_refri.svg"},
                            {LixoTipo::VIDRO, "svg/lixo_garrafa_vidro.svg"}};
    for (int i = 0; i < 4; ++i) {
        const float x = -4.05f + 2.7f * static_cast<float>(i);
        const Cesto& k = cestos[i];
        const Color cor = PersonagemLixeira::colors().at(k.tipo);
        t.Sprite("fundo_cesto", "svg/lixeira_fundo.svg", {x, -1.5f}, 2.2f, ATRAS).color = cor;
        t.Sprite("item", k.item, {x, 0.75f}, 1.5f, MEIO);
        t.Sprite("cesto", "svg/lixeira.svg", {x, -1.5f}, 2.2f, FRENTE).color = cor;
        t.Sprite("picto", PersonagemLixeira::PictogramaDe(k.tipo), {x, -1.27f}, 0.72f, FRENTE + 1);
        t.Texto(PersonagemLixeira::PalavraDe(k.tipo), {x, -3.05f}, 0.55f,
                Util::HexToColor("#2d4f86"));
    }
}

void Organico(Tela& t) {
    t.Fundo("svg/cenario_cantina.svg");
    const char* restos[] = {"svg/lixo_casca_banana.svg", "svg/lixo_miolo_maca.svg",
                            "svg/lixo_espinha_peixe.svg"};
    for (int i = 0; i < 3; ++i) {
        const Vec2 onde{-2.6f + 2.3f * static_cast<float>(i), -0.6f};
        t.Sprite("resto", restos[i], onde, 1.8f, MEIO);
        t.Sprite("proibido", "svg/picto_proibido.svg", onde, 1.9f, FRENTE);
    }
    t.Personagem("quinzo", {4.0f, -3.4f}, 4.4f, "espanto", true);
}

void Mapa(Tela& t) {
    t.Fundo("svg/mapa.svg");
    t.Personagem("quinzo", {-3.55f, -1.05f}, 1.9f);
}

const std::map<std::string, std::function<void(Tela&)>>& Composicoes() {
    static const std::map<std::string, std::function<void(Tela&)>> c{
        {"quinzo", Quinzo}, {"turma", Turma},       {"bagunca", Bagunca}, {"lago", Lago},
        {"cestos", Cestos}, {"organico", Organico}, {"mapa", Mapa}};
    return c;
}

platform::ShapeDisplay& Retangulo(Scene& cena, SceneObject& pai, const std::string& nome,
                                  Vec2 centro, Vec2 tamanho, Color cor, int ordem, float raio) {
    auto& o = cena.Create(nome, &pai);
    o.localPosition = {centro.x, centro.y, 0};
    auto& s = o.Add<platform::ShapeDisplay>();
    s.shape = platform::ShapeKind::RoundedRectangle;
    s.size = tamanho;
    s.cornerRadius = raio;
    s.color = cor;
    s.sortingLayerName = "Frente";
    s.sortingOrder = ordem;
    return s;
}

}  // namespace

SceneObject& BuildQuadro(Scene& cena, SceneObject& pai, const std::string& nome, const Quadro& q,
                         Vec2 centro) {
    auto& quadro = cena.Create(nome, &pai);
    quadro.localPosition = {centro.x, centro.y, 0};
    const Color tinta = Util::HexToColor("#2d4f86");
    Retangulo(cena, quadro, "Sombra", {0.14f, -0.2f}, kQuadro, Color{0, 0, 0, 0.22f}, BORDA, 0.5f);
    Retangulo(cena, quadro, "Borda", {0, 0}, kQuadro, tinta, BORDA, 0.5f);
    Retangulo(cena, quadro, "Papel", {0, 0}, kQuadro - Vec2{0.24f, 0.24f}, Color::White(), PAPEL,
              0.4f);

    auto& figura = cena.Create("Figura", &quadro);
    figura.localPosition = {kCentroFigura.x, kCentroFigura.y, 0};
    Tela tela{cena, figura};
    if (!q.arte.empty() && std::filesystem::exists(platform::AssetPath(q.arte))) {
        tela.Fundo(q.arte);
    } else if (auto c = Composicoes().find(q.composicao); c != Composicoes().end()) {
        c->second(tela);
    }
    // A thin ink line round the picture, as a comic's panel has.
    auto& linha = Retangulo(cena, figura, "Contorno", {0, 0}, kFigura + Vec2{0.12f, 0.12f}, tinta,
                            ATRAS - 1, 0.1f);
    linha.sortingOrder = FUNDO - 1;

    auto& legenda = cena.Create("Legenda", &quadro);
    legenda.localPosition = {0, -kQuadro.y / 2 + kAlturaLegenda / 2 + 0.2f, 0};
    auto& t = legenda.Add<platform::WorldText>();
    t.text = q.legenda;
    t.fontSize = 0.5f;
    t.bold = true;
    t.wrapWidth = kFigura.x - 0.4f;
    t.color = tinta;
    t.sortingLayerName = "Frente";
    t.sortingOrder = LEGENDA;
    return quadro;
}

}  // namespace historia
