// The map of the six places, its animator and Quinzo, the map's pointer.
#include <memory>
#include <string>

#include "menu/AnimacoesMenu.h"
#include "menu/GameSetup.h"
#include "menu/ItemEspacoMenu.h"
#include "menu/Ponteiro.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/Canvas.h"
#include "platform/render/ShapeDisplay.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/WorldText.h"
#include "scenes/comum/Telas.h"
#include "scenes/menu/MenuBalao.h"
#include "scenes/menu/MenuPartes.h"
#include "toolkit/Util.h"

using platform::Scene;
using platform::SceneObject;
using platform::Vec2;

namespace menu {

namespace {

// Canvas units kept for the top bar, the button column on the right and the margins.
constexpr float kBarra = 128, kColuna = 200, kMargem = 18;
// In map units: a landmark's width (its art is square, its ground patch's centre 103/128 down)
// and the score pill's width.
constexpr float kMarco = 190, kChaoDoMarco = 103.f / 128.f, kBadge = 150;

/// Map art units (y down, origin at the top-left corner) to the map's own frame (world units,
/// centred, y up).
struct Escala {
    float k;    // world units per art unit
    Vec2 meio;  // the art's centre, in art units
    Vec2 Local(Vec2 arte) const { return {(arte.x - meio.x) * k, (meio.y - arte.y) * k}; }
};

Vec2 Par(const platform::JsonValue& a) {
    return {a[0].AsFloat(), a[1].AsFloat()};
}

platform::SpriteDisplay& Figura(Scene& cena, SceneObject& pai, const std::string& nome,
                                const std::string& arquivo, float altura, int ordem,
                                const char* camada = "Mapa") {
    auto& o = cena.Create(nome, &pai);
    auto& s = o.Add<platform::SpriteDisplay>();
    s.sprite = platform::Sprite::WithHeight(arquivo, altura);
    s.sortingLayerName = camada;
    s.sortingOrder = ordem;
    return s;
}

void Cartao(Scene& cena, SceneObject& pai, const std::string& nome, Vec2 onde, Vec2 tamanho,
            platform::Color cor, int ordem) {
    auto& o = cena.Create(nome, &pai);
    o.localPosition = {onde.x, onde.y, 0};
    auto& c = o.Add<platform::ShapeDisplay>();
    c.shape = platform::ShapeKind::RoundedRectangle;
    c.size = tamanho;
    c.cornerRadius = 0.3f;
    c.color = cor;
    c.sortingLayerName = "Mapa";
    c.sortingOrder = ordem;
}

platform::WorldText& Letreiro(Scene& cena, SceneObject& pai, const std::string& nome, Vec2 onde,
                              float tamanho, platform::Color cor, platform::Color borda) {
    auto& o = cena.Create(nome, &pai);
    o.localPosition = {onde.x, onde.y, 0};
    auto& t = o.Add<platform::WorldText>();
    t.fontSize = tamanho;
    t.bold = true;
    t.color = cor;
    t.outline = {true, borda, tamanho * 0.12f};
    t.sortingLayerName = "Mapa";
    t.sortingOrder = 12;
    return t;
}

/// A controller of entering, leaving and hidden states for one object, moved by position.
std::shared_ptr<platform::AnimatorController> EntraESai(Vec2 dentro, Vec2 fora, double entrada,
                                                        double saida, const std::string& entra,
                                                        const std::string& sai,
                                                        const std::string& gatilhoEntra,
                                                        const std::string& gatilhoSai) {
    auto entrando = std::make_shared<platform::AnimationClip>(entra);
    // A little past its place, then back: the panel lands instead of stopping dead.
    const Vec2 passa = dentro + (dentro - fora) * 0.03f;
    entrando->PositionXY("")
        .Key(0, fora)
        .Key(entrada * 0.8, passa, platform::Ease::EaseOut)
        .Key(entrada, dentro, platform::Ease::EaseInOut);
    auto saindo = std::make_shared<platform::AnimationClip>(sai);
    saindo->PositionXY("").Key(0, dentro).Key(saida, fora, platform::Ease::EaseIn);
    auto escondido = std::make_shared<platform::AnimationClip>("escondido");
    escondido->PositionXY("").Key(0, fora);
    auto c = std::make_shared<platform::AnimatorController>();
    // The entering clip first: the director waits its length.
    c->AddState(entra, entrando);
    c->AddState(sai, saindo);
    c->AddState("escondido", escondido);
    c->SetDefaultState("escondido");
    c->AddAnyStateTransition(entra, gatilhoEntra).canTransitionToSelf = false;
    c->AddAnyStateTransition(sai, gatilhoSai).canTransitionToSelf = false;
    return c;
}

/// Quinzo: his art's layers on a "Figura" child whose origin is at his feet, and his walk.
Ponteiro& Quinzo(Scene& cena, SceneObject& mapa, const platform::JsonValue& v, float k) {
    auto& obj = cena.Create("Ponteiro", &mapa);
    auto& figura = cena.Create("Figura", &obj);
    const float altura = v["altura"].AsFloat() * k;
    auto& sombra = Figura(cena, figura, "sombra", "svg/ui_bolha.svg", altura * 0.12f, 19);
    sombra.color = platform::Color{0, 0, 0, 0.25f};
    sombra.Obj().localScale = {2.4f, 0.6f, 1};
    // "Figura" turns him to where he walks; "Corpo", inside it, hops and breathes.
    auto& corpo = cena.Create("Corpo", &figura);
    int ordem = 20;
    for (const char* parte : {"corpo", "cabeca", "cabelo", "olhos", "boca_feliz"}) {
        auto& s = Figura(cena, corpo, parte, std::string("svg/personagem_quinzo_") + parte + ".svg",
                         altura, ordem++);
        s.sprite.pivot = {0.5f, 0};
    }

    // What to do, said by the one who will walk there: a bubble beside his head, on the side
    // of the map where there is room.
    // Sized so its words are 16 pixels tall on the smallest phone.
    auto& balao = cena.Create("Balao", &obj);
    const float tamanhoBalao = altura * 1.55f;
    auto& fala = Figura(cena, balao, "fala", "svg/ui_balao_fala.svg", tamanhoBalao * 0.66f, 30);
    fala.sprite.pivot = {0.1f, 0.05f};
    auto& dica = cena.Create("Dica", &fala.Obj());
    dica.localPosition = {tamanhoBalao * 0.5f, tamanhoBalao * 0.41f, 0};
    auto& texto = dica.Add<platform::WorldText>();
    texto.text = v["dica"].AsString();
    texto.fontSize = tamanhoBalao * 0.15f;
    texto.bold = true;
    texto.wrapWidth = tamanhoBalao * 0.72f;
    texto.color = Util::HexToColor("#2d4f86");
    texto.sortingLayerName = "Mapa";
    texto.sortingOrder = 31;
    balao.Add<BalaoDoPonteiro>([&](BalaoDoPonteiro& b) {
        b.fala = &fala;
        b.texto = &dica;
        b.altura = altura;
        b.tamanho = tamanhoBalao;
    });

    const float pulo = v["pulo"].AsFloat() * k;
    // Every clip sets every property it touches, so a switch never leaves him half a hop up.
    auto parado = std::make_shared<platform::AnimationClip>("parado");
    parado->ScaleXY("Figura/Corpo")
        .Key(0, Vec2{1, 1})
        .Key(0.9, Vec2{1.02f, 0.98f}, platform::Ease::EaseInOut)
        .Key(1.8, Vec2{1, 1}, platform::Ease::EaseInOut);
    parado->PositionXY("Figura/Corpo").Key(0, Vec2{0, 0});
    parado->RotationZ("Figura/Corpo").Key(0, 0);
    parado->Active("Balao").Key(0, true);
    auto andando = std::make_shared<platform::AnimationClip>("andando");
    andando->PositionXY("Figura/Corpo")
        .Key(0, Vec2{0, 0})
        .Key(0.14, Vec2{0, pulo}, platform::Ease::EaseOut)
        .Key(0.28, Vec2{0, 0}, platform::Ease::EaseIn);
    andando->RotationZ("Figura/Corpo").Key(0, -4).Key(0.14, 4).Key(0.28, -4);
    andando->ScaleXY("Figura/Corpo").Key(0, Vec2{1, 1});
    // The bubble goes while he walks.
    andando->Active("Balao").Key(0, false);
    auto c = std::make_shared<platform::AnimatorController>();
    c->AddState("parado", parado, true);
    c->AddState("andando", andando, true);
    c->AddAnyStateTransition("andando", "gatilho_andando").canTransitionToSelf = false;
    auto& volta = c->AddAnyStateTransition("parado", "gatilho_parado");
    volta.canTransitionToSelf = false;

    auto& ponteiro = obj.Add<Ponteiro>();
    ponteiro.figura = &figura;
    ponteiro.passos = &obj.Add<platform::Animator>();
    ponteiro.passos->SetController(c);
    ponteiro.velocidadeMovimento = v["passo"].AsFloat();
    // Hidden until the map has come in: the map opens when the director shows him.
    obj.SetActive(false);
    return ponteiro;
}

/// One place: its touch area, name and best score, and its anchor on the path.
ItemEspacoMenu& Lugar(Scene& cena, SceneObject& mapa, const platform::JsonValue& l, int n,
                      const Escala& e, Ponteiro& ponteiro) {
    const LugarPartida& partida = GameSetup::Lugares()[static_cast<size_t>(n)];
    const std::string sufixo = ToString(partida.cenario);
    auto& ancora = cena.Create("Ancora_" + sufixo, &mapa);
    const Vec2 parada = e.Local(Par(l["parada"]));
    ancora.localPosition = {parada.x, parada.y, 0};
    ponteiro.ancoras.emplace_back(&ancora);

    const auto& toque = l["toque"];
    const Vec2 centro = e.Local({toque[0].AsFloat(), toque[1].AsFloat()});
    auto& lugar = cena.Create("Espaco_" + sufixo, &mapa);
    lugar.localPosition = {centro.x, centro.y, 0};
    auto& area = lugar.Add<platform::BoxShape>();
    area.size = {toque[2].AsFloat() * e.k, toque[3].AsFloat() * e.k};
    area.isTrigger = true;

    // The place's landmark stands on its stop (its ground patch a little above the stop's
    // centre), its best score on the pill just under the stop and its name under that (Quinzo,
    // standing on the stop, hides only the landmark of the place he is at).
    auto& rotulo = cena.Create("Rotulo", &lugar);
    const Vec2 r = parada - centro;
    rotulo.localPosition = {r.x, r.y, 0};
    auto& marco = Figura(cena, rotulo, "marco", l["marco"].AsString(), kMarco * e.k, 5);
    marco.sprite.pivot = {0.5f, 1 - kChaoDoMarco};
    marco.Obj().localPosition = {0, 5 * e.k, 0};
    // Name and score large enough to read on the smallest phone (16 pixels at 800x480).
    Letreiro(cena, rotulo, "Nome", {0, -104 * e.k}, 43 * e.k, platform::Color::White(),
             Util::HexToColor("#2d4f86"))
        .SetText(l["nome"].AsString());
    const float badge = kBadge * e.k * 1.36f;
    auto& fundo = Figura(cena, rotulo, "badge", "svg/mapa_lugar.svg", badge / 2, 10);
    fundo.Obj().localPosition = {0, -44 * e.k, 0};
    auto& placar = Letreiro(cena, rotulo, "Placar", {badge * 34 / 240, -44 * e.k}, 41 * e.k,
                            Util::HexToColor("#2d4f86"), platform::Color::White());

    return lugar.Add<ItemEspacoMenu>([&](ItemEspacoMenu& i) {
        i.cenario = partida.cenario;
        i.tipoEsquerdo = partida.tipoEsquerdo;
        i.tipoDireito = partida.tipoDireito;
        i.personagemEsquerdo = partida.personagemEsquerdo;
        i.personagemDireito = partida.personagemDireito;
        i.placarEspaco = &placar;
        i.ancora = &ancora;
        i.ponteiro = &ponteiro;
    });
}

}  // namespace

AreaDoMapa MedeAreaDoMapa() {
    const Vec2 tela = platform::Engine::Current().ScreenSize();
    const float escalaCanvas =
        platform::Canvas::ScaleFor(tela, {1280, 800}, platform::CanvasScaleMode::Expand);
    const float u = 10 * escalaCanvas / tela.y;  // world units per canvas unit
    const float meiaAltura = 5, meiaLargura = 5 * tela.x / tela.y;
    const float topo = meiaAltura - kBarra * u, base = -meiaAltura + kMargem * u;
    const float esquerda = -meiaLargura + kMargem * u, direita = meiaLargura - kColuna * u;
    const auto& m = telas::Valores()["menu"]["mapa"];
    const float aspecto = m["largura"].AsFloat() / m["altura"].AsFloat();
    const float largura = std::min(direita - esquerda, (topo - base) * aspecto);
    return {{(esquerda + direita) / 2, (topo + base) / 2}, {largura, largura / aspecto}};
}

Ponteiro& BuildMapa(Scene& cena, const platform::JsonValue& v, AnimacoesMenu& menu) {
    const auto& m = v["mapa"];
    const AreaDoMapa area = MedeAreaDoMapa();
    const Vec2 arteTamanho{m["largura"].AsFloat(), m["altura"].AsFloat()};
    const Escala e{area.tamanho.x / arteTamanho.x, arteTamanho * 0.5f};
    auto& mapa = cena.Create("Mapa");
    // A white card under the map, with a soft shadow, so the sea ends in a border.
    const float borda = 0.16f;
    Cartao(cena, mapa, "Sombra", {0.08f, -0.14f}, area.tamanho + Vec2{2 * borda, 2 * borda},
           platform::Color{0, 0, 0, 0.25f}, -2);
    Cartao(cena, mapa, "Borda", {0, 0}, area.tamanho + Vec2{2 * borda, 2 * borda},
           platform::Color::White(), -1);
    auto& arte = Figura(cena, mapa, "Arte", m["arte"].AsString(), area.tamanho.y, 0);
    arte.sprite.worldSize = area.tamanho;

    Ponteiro& ponteiro = Quinzo(cena, mapa, v["quinzo"], e.k);
    ponteiro.animacoes = &menu;
    const auto& lugares = v["lugares"];
    for (int n = 0; n < GameSetup::QUANTIDADE_LUGARES; ++n)
        Lugar(cena, mapa, lugares[static_cast<size_t>(n)], n, e, ponteiro);

    const Vec2 fora = area.centro - Vec2{0, m["subida"].AsFloat()};
    menu.minimap = &mapa.Add<platform::Animator>();
    menu.minimap->SetController(EntraESai(
        area.centro, fora, m["entrada"].AsNumber(), m["saida"].AsNumber(), "entrada", "saida",
        AnimacoesMenu::GATILHO_MINIMAP_ENTRADA, AnimacoesMenu::GATILHO_MINIMAP_SAIDA));
    mapa.localPosition = {fora.x, fora.y, 0};
    return ponteiro;
}

}  // namespace menu
