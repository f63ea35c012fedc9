#include "toolkit/MontaNotificacoes.h"

#include "platform/core/Engine.h"
#include "platform/core/Json.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/AssetPath.h"
#include "platform/render/Canvas.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
// The builders are scene content that every screen shares: their values are read and checked
// the way every scene reads its own.
#include "scenes/ValoresCena.h"
#include "toolkit/AvatarPersonagem.h"
#include "toolkit/Notificacoes.h"
#include "toolkit/NotificacoesGenericas.h"
#include "toolkit/Util.h"

using platform::Color;
using platform::JsonValue;
using platform::SceneObject;
using platform::Vec2;

namespace {

const JsonValue& Valores() {
    static const JsonValue v = LeValoresCena("avisos.json");
    return v;
}

SceneObject& Filho(SceneObject& pai, const std::string& nome) {
    return platform::Engine::Current().Create(nome, &pai);
}

platform::UiImage& Imagem(SceneObject& o, Color cor, float raio) {
    return o.Add<platform::UiImage>([&](platform::UiImage& i) {
        i.color = cor;
        i.cornerRadius = raio;
        i.raycastTarget = false;
    });
}

/// A panel waiting outside the screen at the top (`emCima`) or bottom edge, centred, with the
/// card drawn on it: shade, coloured rim, white face.
SceneObject& Cartao(SceneObject& pai, const std::string& nome, Vec2 tamanho, bool emCima,
                    Color rim) {
    const JsonValue& v = Valores();
    const float raio = v["raio"].AsFloat(), borda = v["borda"].AsFloat();
    auto& painel = Filho(pai, nome);
    const Vec2 ancora{0.5f, emCima ? 1.f : 0.f};
    painel.Add<platform::UiRect>().Set(ancora, ancora, {0.5f, emCima ? 0.f : 1.f}, tamanho);
    // At the top the shade hangs below the card: the card waits that much higher, out of sight.
    if (emCima) painel.localPosition = {0, v["sombra"]["abaixo"].AsFloat() + 3, 0};
    auto& sombra = Filho(painel, "Sombra");
    sombra.Add<platform::UiRect>().Stretch();
    sombra.localPosition = {0, -v["sombra"]["abaixo"].AsFloat(), 0};
    Color corSombra = Util::HexToColor(v["sombra"]["cor"].AsString());
    corSombra.a = v["sombra"]["alpha"].AsFloat();
    Imagem(sombra, corSombra, raio);
    auto& aro = Filho(painel, "Aro");
    aro.Add<platform::UiRect>().Stretch();
    Imagem(aro, rim, raio);
    auto& face = Filho(painel, "Face");
    face.Add<platform::UiRect>().Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {-2 * borda, -2 * borda});
    Imagem(face, Color::White(), raio - borda);
    return painel;
}

platform::UiText& Texto(SceneObject& pai, const std::string& nome, float tamanho, Vec2 de, Vec2 ate,
                        platform::TextAlign alinhamento) {
    auto& o = Filho(pai, nome);
    o.Add<platform::UiRect>().Set(de, ate, {0.5f, 0.5f}, {0, 0});
    return o.Add<platform::UiText>([&](platform::UiText& t) {
        t.fontSize = tamanho;
        t.bold = true;
        t.color = Util::HexToColor(Valores()["corTexto"].AsString());
        t.alignment = alinhamento;
    });
}

void Icone(SceneObject& pai, const std::string& arquivo, float tamanho, Vec2 ancora, float x) {
    if (arquivo.empty()) return;
    auto& o = Filho(pai, "Icone");
    o.Add<platform::UiRect>().Set(ancora, ancora, {0.5f, 0.5f}, {tamanho, tamanho});
    o.localPosition = {x, 0, 0};
    o.Add<platform::UiImage>([&](platform::UiImage& i) {
        i.sprite = platform::Sprite(arquivo);
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
}

SceneObject& PainelPontos(SceneObject& pai) {
    const JsonValue& v = Valores()["pontos"];
    const Vec2 tamanho{v["largura"].AsFloat(), v["altura"].AsFloat()};
    auto& painel = Cartao(pai, "Pontos", tamanho, true, Util::HexToColor(v["cor"].AsString()));
    Icone(painel, "svg/ui_estrela.svg", tamanho.y * 0.72f, {0, 0.5f}, tamanho.y * 0.6f);
    Texto(painel, "Texto", v["tamanhoTexto"].AsFloat(), {0.22f, 0}, {0.66f, 1},
          platform::TextAlign::MiddleCenter);
    // "+30" rests 80 under its place in the card, clear, and rises into it as it shows.
    auto& novo = Texto(painel, "PontoNovo", v["tamanhoNovo"].AsFloat(), {0.66f, 0}, {0.97f, 1},
                       platform::TextAlign::MiddleCenter);
    novo.color = Util::HexToColor(v["corGanho"].AsString());
    novo.color.a = 0;
    novo.outline = {true, Color::White(), 4};
    novo.Obj().localPosition = {0, -80, 0};
    return painel;
}

SceneObject& PainelTijolinho(SceneObject& pai) {
    const JsonValue& v = Valores()["tijolinho"];
    const Vec2 tamanho{v["largura"].AsFloat(), v["altura"].AsFloat()};
    auto& painel = Cartao(pai, "Tijolinho", tamanho, false, Util::HexToColor(v["cor"].AsString()));
    Icone(painel, v["icone"].AsString(), tamanho.y * 0.55f, {0, 0.5f}, tamanho.y * 0.5f);
    Texto(painel, "texto", v["tamanhoTexto"].AsFloat(), {0.14f, 0.08f}, {0.96f, 0.92f},
          platform::TextAlign::MiddleCenter);
    return painel;
}

SceneObject& PainelPersonagem(SceneObject& pai, const std::string& nome, const char* tipo) {
    const JsonValue& v = Valores()["personagem"];
    const Vec2 tamanho{v["largura"].AsFloat(), v["altura"].AsFloat()};
    const JsonValue& estilo = v[tipo];
    auto& painel = Cartao(pai, nome, tamanho, true, Util::HexToColor(estilo["cor"].AsString()));
    const float d = v["avatar"].AsFloat();
    auto& avatar = BuildAvatar(painel, d);
    avatar.GetOrThrow<platform::UiRect>().Anchor({0, 0.5f});
    avatar.localPosition = {tamanho.y * 0.55f, 0, 0};
    Icone(painel, estilo["icone"].AsString(), tamanho.y * 0.62f, {1, 0.5f}, -tamanho.y * 0.5f);
    Texto(painel, "texto", v["tamanhoTexto"].AsFloat(), {0.15f, 0.06f}, {0.87f, 0.94f},
          platform::TextAlign::MiddleCenter);
    return painel;
}

}  // namespace

Notificacoes& BuildNotificacoes(platform::Scene& scene) {
    auto& canvas = scene.Create("CanvasAvisos");
    canvas.Add<platform::Canvas>().sortingOrder = Valores()["ordemDoCanvas"].AsInt();
    auto& centro = Filho(canvas, "Notificacoes");
    centro.Add<platform::UiRect>().Stretch();
    auto& avisos = centro.Add<Notificacoes>();
    avisos.notifPontos = &PainelPontos(centro);
    avisos.notifTijolinho = &PainelTijolinho(centro);
    avisos.notifPersonagem = &PainelPersonagem(centro, "PersonagemLiberado", "liberado");
    avisos.notifPresente = &PainelPersonagem(centro, "Presente", "presente");
    avisos.notifRecorde = &PainelPersonagem(centro, "Recorde", "recorde");
    return avisos;
}

NotificacoesGenericas& BuildAvisoDeCima(SceneObject& canvas, const std::string& nome,
                                        const std::string& icone, float largura, float altura) {
    auto& painel = Cartao(canvas, nome, {largura, altura}, true,
                          Util::HexToColor(Valores()["pontos"]["cor"].AsString()));
    Icone(painel, icone, altura * 0.6f, {0, 0.5f}, altura * 0.5f);
    const float esquerda = icone.empty() ? 0.04f : (altura * 0.9f) / largura;
    Texto(painel, "Texto", 40, {esquerda, 0.06f}, {0.96f, 0.94f},
          platform::TextAlign::MiddleCenter);
    auto& aviso = painel.Add<NotificacoesGenericas>();
    aviso.move = {0, -(altura + 24), 0};
    aviso.tempoAnimacao = 0.35f;
    aviso.aguardaParaSair = 2.5f;
    return aviso;
}
