#include "scenes/menu/MenuMissao.h"

#include "foundation/Cronometro.h"
#include "missions/CliqueAbreFechaMissoes.h"
#include "missions/CliquePlayMissao.h"
#include "missions/GerenciadorMissaoAtiva.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/Json.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "scenes/ValoresCena.h"
#include "stage/PersonagemLixeira.h"
#include "toolkit/AreaDeToqueMinima.h"
#include "toolkit/Util.h"

using platform::Color;
using platform::JsonValue;
using platform::SceneObject;
using platform::UiImage;
using platform::UiRect;
using platform::UiText;
using platform::Vec2;

namespace {

// The band is one strip: the body that slides off the screen (DESLOCAMENTO wide, plus the part
// hidden past the screen's edge when open) and the tab that always shows.
constexpr float kLarguraAba = 230;
constexpr float kLarguraCorpo = GerenciadorMissaoAtiva::DESLOCAMENTO;
constexpr float kBorda = 7;

struct Montagem {
    platform::Scene& cena;
    const JsonValue& v;
    Color corTexto;

    SceneObject& Filho(SceneObject& pai, const char* nome) { return cena.Create(nome, &pai); }

    /// A child placed by its centre, in the band's coordinates from its top-left corner.
    SceneObject& Caixa(SceneObject& pai, const char* nome, Vec2 centro, Vec2 tamanho) {
        auto& o = Filho(pai, nome);
        o.Add<UiRect>().Set({0, 1}, {0, 1}, {0.5f, 0.5f}, tamanho);
        o.localPosition = {centro.x, -centro.y, 0};
        return o;
    }

    UiImage& Imagem(SceneObject& o, const char* svg, bool toque = false) {
        return o.Add<UiImage>([&](UiImage& i) {
            i.sprite = platform::Sprite(svg);
            i.preserveAspect = true;
            i.raycastTarget = toque;
        });
    }

    UiImage& Retangulo(SceneObject& o, Color cor, float raio) {
        return o.Add<UiImage>([&](UiImage& i) {
            i.color = cor;
            i.cornerRadius = raio;
            i.raycastTarget = false;
        });
    }

    UiText& Texto(SceneObject& o, float tamanho, platform::TextAlign alinhamento, bool negrito) {
        return o.Add<UiText>([&](UiText& t) {
            t.fontSize = tamanho;
            t.color = corTexto;
            t.alignment = alinhamento;
            t.bold = negrito;
        });
    }
};

Color Cor(const JsonValue& v, const char* nome) {
    return Util::HexToColor(v[nome].AsString());
}

std::shared_ptr<const platform::SoundClip> Boing() {
    return platform::SoundLibrary::Shared().Get(platform::sounds::kClick);
}

void Pictogramas(GerenciadorMissaoAtiva& g, const JsonValue& lista) {
    for (const auto& nome : lista.Keys())
        g.pictogramas[nome] = {platform::Sprite(lista[nome]["sprite"].AsString()),
                               Util::HexToColor(lista[nome]["cor"].AsString())};
    // The waste kinds look as their baskets do in the match: the same pictogram and colour.
    for (LixoTipo tipo : {LixoTipo::PLASTICO, LixoTipo::PAPEL, LixoTipo::METAL, LixoTipo::VIDRO})
        g.pictogramas[ToLowerAscii(ToString(tipo))] = {
            platform::Sprite(PersonagemLixeira::PictogramaDe(tipo)),
            PersonagemLixeira::colors().at(tipo)};
}

// The picture of the mission's kind: a pictogram on a disc of the kind's colour, with a white
// ring so that a white disc still stands out from the band.
void MontaPictograma(Montagem& m, SceneObject& tarja, GerenciadorMissaoAtiva& g, float altura) {
    const float d = altura - 36;
    auto& aro = m.Caixa(tarja, "AroPictograma", {60 + d / 2, altura / 2}, {d, d});
    m.Retangulo(aro, Color::White(), d / 2);
    auto& disco = m.Caixa(aro, "Disco", {d / 2, d / 2}, {d - 12, d - 12});
    g.discoPictograma = &m.Retangulo(disco, Color::White(), (d - 12) / 2);
    auto& figura =
        m.Caixa(disco, "Pictograma", {(d - 12) / 2, (d - 12) / 2}, {d * 0.66f, d * 0.66f});
    g.pictograma = &m.Imagem(figura, "svg/ui_estrela.svg");
}

void MontaProgresso(Montagem& m, SceneObject& tarja, GerenciadorMissaoAtiva& g, Vec2 centro,
                    float largura) {
    const auto& b = m.v["barra"];
    auto& trilho = m.Caixa(tarja, "Progresso", centro, {largura, 40});
    m.Retangulo(trilho, Cor(b, "corTrilho"), 20);
    auto& cheio = m.Caixa(trilho, "Preenchimento", {largura / 2, 20}, {largura - 8, 32});
    auto& barra = m.Retangulo(cheio, Cor(b, "corPreenchimento"), 16);
    barra.type = platform::ImageType::Filled;
    barra.fillMethod = platform::FillMethod::Horizontal;
    barra.fillAmount = 0;
    g.barraProgresso = &barra;
    auto& numeros = m.Caixa(trilho, "Numeros", {largura / 2, 20}, {largura, 40});
    auto& t = m.Texto(numeros, 28, platform::TextAlign::MiddleCenter, true);
    t.color = Color::White();
    t.outline = {true, m.corTexto, 3};
    g.textoProgresso = &t;
}

void MontaTextos(Montagem& m, SceneObject& tarja, GerenciadorMissaoAtiva& g, float altura) {
    const float x0 = altura + 62;
    const float largura = kLarguraCorpo - 230 - x0;
    auto& titulo = m.Caixa(tarja, "TextoMissao", {x0 + largura / 2, 52}, {largura, 76});
    auto& texto = m.Texto(titulo, 32, platform::TextAlign::MiddleLeft, true);
    texto.lineSpacing = 0.95f;
    g.textoMissao = &texto;
    MontaProgresso(m, tarja, g, {x0 + largura / 2, 116}, largura);

    auto& auxiliar =
        m.Caixa(tarja, "TextoAuxiliar", {x0 + largura * 0.3f, 160}, {largura * 0.6f, 36});
    g.textoAuxiliar = &m.Texto(auxiliar, 26, platform::TextAlign::MiddleLeft, false);
    // The clock sits just left of the time, inside the time's object, so both show together.
    const float xTempo = x0 + largura * 0.6f + 46;
    const float lTempo = largura * 0.4f - 46;
    auto& tempo = m.Caixa(tarja, "TempoMissao", {xTempo + lTempo / 2, 160}, {lTempo, 38});
    auto& relogio = m.Caixa(tempo, "Relogio", {-22, 19}, {40, 40});
    m.Imagem(relogio, "svg/missao_relogio.svg");
    g.tempoMissao = &m.Texto(tempo, 28, platform::TextAlign::MiddleLeft, true);
    tempo.SetActive(false);
}

void MontaPremio(Montagem& m, SceneObject& tarja, GerenciadorMissaoAtiva& g) {
    const float cx = kLarguraCorpo - 115;
    auto& moeda = m.Caixa(tarja, "Moeda", {cx, 70}, {96, 96});
    m.Imagem(moeda, "svg/ui_moeda.svg");
    g.moeda = &moeda;
    auto& premio = m.Caixa(tarja, "ValorMissao", {cx, 146}, {210, 44});
    g.valorMissao = &m.Texto(premio, 32, platform::TextAlign::MiddleCenter, true);
}

template <class Botao>
Botao& Clicavel(SceneObject& o, GerenciadorMissaoAtiva& g, Vec2 tamanho) {
    auto& area = o.Add<UiImage>([](UiImage& i) { i.color = Color::Clear(); });
    (void)area;
    auto& minima = o.Add<AreaDeToqueMinima>();
    minima.tamanhoDesenhado = tamanho;
    return o.Add<Botao>([&](Botao& b) {
        b.gerenciador = &g;
        b.boing = Boing();
    });
}

// The tab: the chest (it slides the band) and, in the same place, the play button of a waiting
// mission; an arrow on the tab's edge slides the band too and points where it will go.
void MontaAba(Montagem& m, SceneObject& tarja, GerenciadorMissaoAtiva& g, float altura,
              float escondido) {
    // Centred on the part of the tab that shows while the band is closed.
    const Vec2 centro{kLarguraCorpo + escondido + (kLarguraAba - escondido) / 2, altura / 2};
    auto& bau = m.Caixa(tarja, "Bau", centro, {170, 170});
    Clicavel<CliqueAbreFechaMissoes>(bau, g, {170, 170});
    auto& figura = m.Caixa(bau, "Figura", {85, 85}, {170, 170});
    g.bau = &m.Imagem(figura, "svg/ui_bau_fechado.svg");
    g.bauFechado = platform::Sprite("svg/ui_bau_fechado.svg");
    g.bauAberto = platform::Sprite("svg/ui_bau_aberto.svg");

    auto& play = m.Caixa(tarja, "BotaoPlayMissao", centro, {150, 150});
    Clicavel<CliquePlayMissao>(play, g, {150, 150});
    auto& disco = m.Caixa(play, "Disco", {75, 75}, {150, 150});
    m.Imagem(disco, "svg/ui_botao_redondo.svg").color = Cor(m.v["botaoPlay"], "cor");
    auto& icone = m.Caixa(play, "Icone", {80, 72}, {78, 78});
    m.Imagem(icone, "svg/ui_icone_jogar.svg");
    g.botaoPlayMissao = &play;
    play.SetActive(false);

    auto& seta = m.Caixa(tarja, "Seta", {kLarguraCorpo + kLarguraAba, altura / 2}, {64, 64});
    Clicavel<CliqueAbreFechaMissoes>(seta, g, {64, 64});
    auto& botao = m.Caixa(seta, "Disco", {32, 32}, {64, 64});
    m.Imagem(botao, "svg/ui_botao_redondo.svg").color = Cor(m.v["tarjeta"], "corBorda");
    auto& icone2 = m.Caixa(botao, "Icone", {32, 32}, {34, 34});
    m.Imagem(icone2, "svg/ui_icone_seta_dir.svg");
    g.seta = &icone2;
}

}  // namespace

GerenciadorMissaoAtiva& BuildTarjetaMissao(platform::Scene& scene, SceneObject& canvas) {
    const auto v = LeValoresCena("menu_missao.json");
    const auto& t = v["tarjeta"];
    Montagem m{scene, v, Cor(t, "corTexto")};
    const float altura = t["altura"].AsFloat();
    const float largura = kLarguraCorpo + kLarguraAba;

    auto& tarja = m.Filho(canvas, "TarjetaMissao");
    const float ancoraY = t["ancoraY"].AsFloat();
    tarja.Add<UiRect>().Set({0, ancoraY}, {0, ancoraY}, {0, 1}, {largura, altura});
    // Closed: only the tab shows past the screen's left edge.
    tarja.localPosition = {t["xAberta"].AsFloat() - kLarguraCorpo, t["y"].AsFloat(), 0};
    // The band takes the presses on it: none goes through to the map behind.
    m.Retangulo(tarja, Cor(t, "corBorda"), altura / 2).raycastTarget = true;
    auto& fundo = m.Caixa(tarja, "Fundo", {largura / 2, altura / 2},
                          {largura - 2 * kBorda, altura - 2 * kBorda});
    m.Retangulo(fundo, Cor(t, "corFundo"), altura / 2 - kBorda);

    auto& cronometro = tarja.Add<Cronometro>();
    const auto& periodo = v["periodo"];
    auto escala = FromString<CronometroEscala>(periodo["tipoTempo"].AsString());
    if (!escala)
        throw platform::JsonError(
            "menu_missao.json: periodo.tipoTempo must be HORAS, MINUTOS or SEGUNDOS");
    cronometro.tipoTempo = *escala;
    cronometro.quantidade = periodo["quantidade"].AsInt();

    auto& g = tarja.Add<GerenciadorMissaoAtiva>();
    g.timeVerificacao = v["timeVerificacao"].AsFloat();
    Pictogramas(g, v["pictogramas"]);
    MontaPictograma(m, tarja, g, altura);
    MontaTextos(m, tarja, g, altura);
    MontaPremio(m, tarja, g);
    MontaAba(m, tarja, g, altura, -t["xAberta"].AsFloat());
    return g;
}
