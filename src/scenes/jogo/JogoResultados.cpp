#include "scenes/jogo/JogoResultados.h"

#include <memory>
#include <string>
#include <vector>

#include "match/Pontuacao.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Ref.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "scenes/comum/Interface.h"
#include "scenes/jogo/JogoHud.h"
#include "scenes/jogo/JogoResultadosBotoes.h"
#include "toolkit/Util.h"

using platform::Color;
using platform::JsonValue;
using platform::Scene;
using platform::SceneObject;
using platform::Sprite;
using platform::TextAlign;
using platform::UiImage;
using platform::UiRect;
using platform::UiText;
using platform::Vec2;

namespace {

const Vec2 kMeio = interface::MEIO;

using interface::Caixa;
using interface::Cor;
using interface::Elemento;
using interface::Texto;

UiImage& Icone(Scene& cena, const char* nome, SceneObject& pai, const char* svg, Vec2 posicao,
               float lado) {
    return interface::Imagem(cena, nome, pai, svg, posicao, {lado, lado});
}

// A star that breathes, so the record corner is alive even before the numbers come.
void Pulsa(SceneObject& o) {
    auto clip = std::make_shared<platform::AnimationClip>("pulsa");
    clip->ScaleXY("")
        .Key(0, Vec2{1, 1})
        .Key(0.6, Vec2{1.16f, 1.16f}, platform::Ease::EaseInOut)
        .Key(1.2, Vec2{1, 1}, platform::Ease::EaseInOut);
    auto controle = std::make_shared<platform::AnimatorController>();
    controle->AddState("pulsa", clip, true);
    o.Add<platform::Animator>().SetController(controle);
}

SceneObject& Ladrilho(Scene& cena, const char* nome, SceneObject& cartao, float x, Color fundo) {
    auto& l = Elemento(cena, nome, cartao, {x, 92}, {310, 250});
    Caixa(l, fundo, 34);
    return l;
}

void MontaRecorde(Scene& cena, SceneObject& cartao, Pontuacao& p, const JsonValue& v) {
    auto& l = Ladrilho(cena, "Recorde", cartao, -345, Cor("#fff3c4"));
    auto& estrela = Icone(cena, "estrela", l, "svg/ui_estrela.svg", {0, 64}, 84);
    Pulsa(estrela.Obj());
    auto& legenda = Texto(cena, "txtRecord", l, {0, -12}, {290, 56}, Pontuacao::TEXTO_RECORDE, 42,
                          Cor("#e07b00"));
    legenda.outline = {true, Color::White(), 3};
    auto& anterior = Texto(cena, "txtPreviousRecord", l, {0, -76}, {290, 70}, "",
                           v["tamanhoMoedas"].AsFloat(), Cor("#6d4c41"));
    p.txtRecord = &legenda;
    p.txtPreviousRecord = &anterior;
}

void MontaPontos(Scene& cena, SceneObject& cartao, Pontuacao& p, const JsonValue& v) {
    auto& l = Ladrilho(cena, "Pontos", cartao, 0, Cor("#e3f2fd"));
    Texto(cena, "rotulo", l, {0, 80}, {290, 56}, v["rotuloPontos"].AsString(), 42, Cor("#1565c0"));
    auto& numero = Texto(cena, "txtPontuacaoJogo", l, {0, -22}, {300, 130}, "",
                         v["tamanhoNumero"].AsFloat(), Cor("#0d47a1"));
    numero.outline = {true, Color::White(), 4};
    numero.shadow = {true, Cor("#0d47a1", 0.25f), {0, -5}};
    p.txtPontuacaoJogo = &numero;
}

void MontaMoedas(Scene& cena, SceneObject& cartao, Pontuacao& p, const JsonValue& v) {
    auto& l = Ladrilho(cena, "Moedas", cartao, 345, Cor("#fff8e1"));
    Texto(cena, "rotulo", l, {0, 86}, {290, 50}, v["rotuloMoedas"].AsString(), 38, Cor("#b26a00"));
    Icone(cena, "moeda", l, "svg/ui_moeda.svg", {-100, 14}, 70);
    auto& ganhas = Texto(cena, "txtMoedas", l, {36, 14}, {210, 90}, "",
                         v["tamanhoMoedas"].AsFloat(), Cor("#f9a825"), TextAlign::MiddleLeft);
    ganhas.outline = {true, Cor("#6d4c41"), 3};
    // The balance sits on a darker strip at the foot of the tile, like a purse.
    auto& faixa = Elemento(cena, "faixaTotal", l, {0, -84}, {270, 66});
    Caixa(faixa, Cor("#6d4c41", 0.9f), 33);
    Texto(cena, "rotuloTotal", faixa, {-82, 0}, {104, 56}, v["rotuloTotal"].AsString(), 30,
          Cor("#ffe082"), TextAlign::MiddleRight);
    Icone(cena, "moedaTotal", faixa, "svg/ui_moeda.svg", {-4, 0}, 42);
    auto& total = Texto(cena, "txtTotalMoedas", faixa, {76, 0}, {108, 56}, "", 40, Cor("#ffd54f"),
                        TextAlign::MiddleLeft);
    p.txtMoedas = &ganhas;
    p.txtTotalMoedas = &total;
}

void MontaMensagem(Scene& cena, SceneObject& cartao, Pontuacao& p, const JsonValue& v) {
    auto& caixa = Elemento(cena, "Mensagem", cartao, {0, -176}, {968, 196});
    Caixa(caixa, Cor("#e8f5e9"), 36);
    Icone(cena, "brilho", caixa, "svg/ui_brilho.svg", {-452, 66}, 54);
    Icone(cena, "brilho2", caixa, "svg/ui_brilho.svg", {456, -70}, 40);
    auto& texto = Texto(cena, "txtEducacional", caixa, {0, 0}, {880, 176}, "",
                        v["tamanhoMensagem"].AsFloat(), Cor("#1b5e20"));
    texto.lineSpacing = 1.05f;
    p.txtEducacional = &texto;
}

SceneObject& MontaCartao(Scene& cena, SceneObject& painel, const JsonValue& v) {
    const JsonValue& c = v["cartao"];
    const Vec2 tamanho{c["largura"].AsFloat(), c["altura"].AsFloat()};
    const float y = c["y"].AsFloat();
    Caixa(Elemento(cena, "Sombra", painel, {0, y - 10}, tamanho), Color{0, 0, 0, 0.22f}, 46);
    auto& cartao = Elemento(cena, "Cartao", painel, {0, y}, tamanho);
    Caixa(cartao, Cor("#fffbef"), 44);
    auto& faixa = Elemento(cena, "Faixa", cartao, {0, tamanho.y / 2}, {580, 100});
    Caixa(faixa, Cor("#43a047"), 50);
    auto& titulo =
        Texto(cena, "Titulo", faixa, {0, 2}, {560, 90}, v["titulo"].AsString(), 54, Color::White());
    titulo.shadow = {true, Color{0, 0, 0, 0.3f}, {0, -4}};
    return cartao;
}

// The corner's score pill and the time bar would sit half under the card, cut by it: while the
// results show (the points and a match whose time is up), they step aside.
class EscondeComOPainel : public platform::Component {
  public:
    std::vector<platform::Ref<SceneObject>> objetos;
    void OnEnable() override { Mostra(false); }
    void OnDisable() override { Mostra(true); }
    LNL_CLONEABLE(EscondeComOPainel)

  private:
    void Mostra(bool sim) {
        for (auto& o : objetos)
            if (o) o->SetActive(sim);
    }
};

}  // namespace

Pontuacao& BuildResultados(Scene& cena, SceneObject& canvas) {
    const JsonValue& v = ValoresHud()["resultados"];
    auto& painel = cena.Create("Pontuacao", &canvas);
    painel.Add<UiRect>().Stretch();
    // A soft veil over the place, so the card stands out without hiding where the child played.
    Caixa(painel, Color{0.04f, 0.1f, 0.2f, 0.4f}, 0).raycastTarget = true;
    auto& pontuacao = painel.Add<Pontuacao>();
    painel.Add<platform::SoundPlayer>([&](platform::SoundPlayer& s) {
        s.SetClip(platform::SoundLibrary::Shared().Get(v["somTique"].AsString()));
    });

    SceneObject& cartao = MontaCartao(cena, painel, v);
    MontaRecorde(cena, cartao, pontuacao, v);
    MontaPontos(cena, cartao, pontuacao, v);
    MontaMoedas(cena, cartao, pontuacao, v);
    MontaMensagem(cena, cartao, pontuacao, v);

    // Room for the play-again and map buttons, along the bottom edge under the card.
    auto& botoes = cena.Create("Botoes", &painel);
    botoes.Add<UiRect>().Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {1040, v["alturaBotoes"].AsFloat()});
    botoes.localPosition = {0, 8};
    BuildBotoesResultados(cena, botoes);

    auto& esconde = painel.Add<EscondeComOPainel>();
    for (const char* nome : {"Placar", "BarraDeTempo"})
        if (SceneObject* o = canvas.Find(nome)) esconde.objetos.emplace_back(o);
    painel.SetActive(false);
    return pontuacao;
}
