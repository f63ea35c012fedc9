// The tutorial's two screens, built for a child who cannot read well yet: every kind is shown by
// its pictures, its basket colour and pictogram as well as its word; an animated hand shows the
// drag into the basket and the sweep that must pass over the organic item; the hint to tap
// appears only once the screen accepts taps. Values come from scenes/tutorial.json.
#include <algorithm>
#include <string>
#include <tuple>

#include "platform/anim/Animator.h"
#include "platform/core/Json.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/AssetPath.h"
#include "platform/render/ShapeDisplay.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/TrailDrawer.h"
#include "platform/render/WorldText.h"
#include "scenes/ValoresCena.h"
#include "scenes/jogo/JogoTutorial.h"
#include "scenes/jogo/JogoTutorialAnimacoes.h"
#include "scenes/jogo/JogoTutorialPecas.h"
#include "stage/PersonagemLixeira.h"
#include "stage/Tutorial.h"
#include "toolkit/Util.h"

namespace {

using platform::Color;
using platform::JsonValue;
using platform::Ref;
using platform::SceneObject;
using platform::SpriteDisplay;
using platform::Vec2;
using tutorial::Cor;
using tutorial::Pecas;

constexpr const char* PICTOGRAMAS[4] = {"svg/picto_plastico.svg", "svg/picto_papel.svg",
                                        "svg/picto_metal.svg", "svg/picto_vidro.svg"};
// The hand's finger tip sits at (14, 3) of its 48x48 drawing: make that its pivot.
constexpr Vec2 PONTA_DO_DEDO{14.f / 48.f, 1.f - 3.f / 48.f};

const Color BRANCO = Color::White();
const Color TINTA = Cor(0x24324d);

void Animar(SceneObject& obj, std::shared_ptr<platform::AnimatorController> controle) {
    obj.Add<platform::Animator>(
        [&](platform::Animator& a) { a.SetController(std::move(controle)); });
}

SpriteDisplay& Mao(Pecas& p, SceneObject& pai, Vec2 pos, float tamanho, int ordem) {
    auto& mao = p.Figura(pai, "Mao", "svg/ui_mao.svg", pos, tamanho, ordem);
    mao.sprite.pivot = PONTA_DO_DEDO;
    return mao;
}

/// The title banner under the match's top bar, with the guide waving at its right end.
void Titulo(Pecas& p, SceneObject& tela, const std::string& texto, const JsonValue& v,
            float larguraTela) {
    const auto& t = v["titulo"];
    const Vec2 centro{t["x"].AsFloat(), t["y"].AsFloat()};
    const Vec2 tamanho{larguraTela * t["largura"].AsFloat(), 1.2f};
    p.Caixa(tela, "Sombra", centro + Vec2{0, -0.12f}, tamanho, 1, Cor(0x000000, 0.25f));
    p.Caixa(tela, "Faixa", centro, tamanho, 2, Cor(0xfff6d8));
    // The words shrink with narrow screens so that they stay inside the banner.
    const float letra = t["tamanho"].AsFloat() * std::min(1.f, larguraTela / 16.f);
    p.Texto(tela, "Titulo", texto, centro, letra, 3, TINTA, false);

    const auto& g = v["guia"];
    const float altura = g["altura"].AsFloat();
    const Vec2 base{centro.x + tamanho.x / 2 + g["afastamento"].AsFloat(), centro.y - 0.5f};
    auto& guia = p.Vazio(tela, "Guia", base);
    for (const char* parte : {"corpo", "cabeca", "cabelo", "olhos", "boca_feliz"}) {
        const std::string nome = parte;
        p.Figura(guia, nome, "svg/personagem_quinzo_" + nome + ".svg", {0, 0}, altura, 4);
    }
    Animar(guia, tutorial::ControleBalanco(base * p.escala, 0.12f * p.escala));
}

struct Lado {
    std::vector<Ref<SpriteDisplay>>& amostras;
    std::vector<Ref<SpriteDisplay>>& cores;
    std::vector<Ref<SpriteDisplay>>& pictos;
    std::vector<Ref<SpriteDisplay>>& extras;
    Ref<platform::WorldText>& nome;
    float sentido;  // +1 right card (its basket on the outer, right side), -1 left
};

/// One card: a band in the basket colour with pictogram and word, five samples, and the basket
/// itself (tinted, with its pictogram) into which the hand drops the carried sample.
tutorial::Arrasto Cartao(Pecas& p, SceneObject& tela, const std::string& nomeCartao, Vec2 centro,
                         float escalaCartao, const JsonValue& c, float tamanhoSprite, Lado lado) {
    const float s = lado.sentido;
    const float largura = c["largura"].AsFloat();
    const float amostra = c["tamanhoAmostra"].AsFloat();
    auto& cartao = p.Vazio(tela, nomeCartao, centro);
    cartao.localScale = {escalaCartao, escalaCartao, 1};
    p.Caixa(cartao, "Sombra", {0, -0.15f}, {largura, 5.8f}, 10, Cor(0x000000, 0.3f));
    p.Caixa(cartao, "Painel", {0, 0}, {largura, 5.8f}, 11, BRANCO);

    lado.cores.emplace_back(
        p.Figura(cartao, "Faixa", "svg/ui_botao_pilula.svg", {0, 2.0f}, 1.9f, 12));
    lado.pictos.emplace_back(p.Trocavel(cartao, "Picto", {-s * 1.95f, 2.02f}, 1.45f, 1, 13));
    // The word takes the band beside the pictogram.
    auto& nome = p.Texto(cartao, "Nome", "", {s * 0.72f, 2.0f}, c["tamanhoNome"].AsFloat(), 14,
                         BRANCO, true);
    lado.nome = &nome;

    // Sample 0 sits in the middle of the top row: it is the one the hand carries.
    const Vec2 posicoes[5] = {{-0.3f * s, 0.2f},
                              {-1.95f * s, 0.2f},
                              {1.35f * s, 0.2f},
                              {-1.95f * s, -1.6f},
                              {-0.3f * s, -1.6f}};
    for (int i = 0; i < 5; ++i)
        lado.amostras.emplace_back(p.Trocavel(cartao, "Amostra" + std::to_string(i), posicoes[i],
                                              amostra, tamanhoSprite, 15));

    const float alturaCesto = c["tamanhoCesto"].AsFloat() * (120.f / 140.f);
    const Vec2 posCesto{1.5f * s, -1.55f};
    auto& cesto = p.Vazio(cartao, "Cesto", posCesto);
    lado.cores.emplace_back(
        p.Figura(cesto, "Fundo", "svg/lixeira_fundo.svg", {0, 0}, alturaCesto, 16));
    lado.cores.emplace_back(p.Figura(cesto, "Frente", "svg/lixeira.svg", {0, 0}, alturaCesto, 18));
    lado.pictos.emplace_back(
        p.Trocavel(cesto, "Picto", {0, -0.025f * alturaCesto}, alturaCesto * 0.32f, 1, 19));
    auto& carregado = p.Vazio(cartao, "Carregado", posicoes[0]);
    lado.extras.emplace_back(p.Trocavel(carregado, "Figura", {0, 0}, amostra, tamanhoSprite, 17));
    carregado.SetActive(false);

    const float e = p.escala;
    return {nomeCartao,
            centro * e,
            escalaCartao,
            posicoes[0] * e,
            (posCesto + Vec2{0, alturaCesto * 0.55f}) * e,
            (posCesto + Vec2{0, -0.1f}) * e,
            posCesto * e};
}

SceneObject& TelaLixo(Pecas& p, SceneObject& raiz, Tutorial& t, const JsonValue& v, Vec2 tamanho) {
    auto& tela = p.Vazio(raiz, "TelaLixo", {0, 0});
    const float larguraTela = tamanho.x / p.escala;
    Titulo(p, tela, v["textos"]["tituloLixo"].AsString(), v, larguraTela);
    const auto& c = v["cartao"];
    // Two cards side by side in the middle, leaving each side's character (who walks in at the
    // lower corner with the real basket) in view beside its card; narrow screens shrink them.
    const float largura = c["largura"].AsFloat();
    const float livre = larguraTela - 2 * c["margemLateral"].AsFloat() - 0.4f;
    const float k = std::min(c["escala"].AsFloat(), livre / (2 * largura));
    const float x = 0.2f + largura * k / 2;
    const Vec2 centro{x, c["centroY"].AsFloat()};
    const float tamanhoSprite = v["lixo"]["tamanhoSprite"].AsFloat();
    auto dir = Cartao(p, tela, "CartaoDir", centro, k, c, tamanhoSprite,
                      {t.lixosDir, t.corDir, t.pictoDir, t.extrasDir, t.txtDir, +1});
    auto esq = Cartao(p, tela, "CartaoEsq", {-centro.x, centro.y}, k, c, tamanhoSprite,
                      {t.lixosEsq, t.corEsq, t.pictoEsq, t.extrasEsq, t.txtEsq, -1});
    const auto& m = v["mao"];
    Mao(p, tela, dir.NaTela(dir.origem) / p.escala, m["tamanho"].AsFloat(), 30);
    Animar(tela, tutorial::ControleArrasto(dir, esq, m["cicloArrasto"].AsFloat(), 0.8f * p.escala));
    return tela;
}

SceneObject& TelaOrganico(Pecas& p, SceneObject& raiz, Tutorial& t, const JsonValue& v,
                          Vec2 tamanho) {
    auto& tela = p.Vazio(raiz, "TelaOrganico", {0, 0});
    const float larguraTela = tamanho.x / p.escala;
    Titulo(p, tela, v["textos"]["tituloOrganico"].AsString(), v, larguraTela);

    const auto& o = v["organico"];
    const float grande = o["tamanho"].AsFloat();
    const float y = o["centroY"].AsFloat();
    const float aro = grande * o["aro"].AsFloat();
    // A white rim, then a warm brown inside (the colour of the organic bin): pale samples (a
    // fish bone, an egg shell) stand out on it as well as the bright ones.
    p.Caixa(tela, "Halo", {0, y}, {aro * 1.02f, aro * 1.02f}, 10, Cor(0xffffff, 0.95f)).shape =
        platform::ShapeKind::Circle;
    p.Caixa(tela, "Disco", {0, y}, {aro * 0.86f, aro * 0.86f}, 10,
            Util::HexToColor(o["corDisco"].AsString()))
        .shape = platform::ShapeKind::Circle;
    const float tamanhoSprite = v["lixo"]["tamanhoSprite"].AsFloat();
    t.organico = &p.Trocavel(tela, "Organico", {0, y}, grande, tamanhoSprite, 11);
    p.Figura(tela, "Proibido", "svg/picto_proibido.svg", {0, y}, grande * o["aro"].AsFloat(), 12);
    p.Texto(tela, "NomeOrganico", "ORGÂNICO", {0, y - aro * 0.5f - 0.55f}, 0.7f, 13, Cor(0xff5a4e),
            true);

    // The sweep demonstration: one sample of each basket kind flying on either side.
    const auto& voo = o["voo"];
    const float pequeno = voo["tamanho"].AsFloat();
    // On narrower screens the characters stand closer in: the samples keep clear of their faces.
    const float livre = (tamanho.x / 2 - voo["margemDaBorda"].AsFloat()) / p.escala;
    const Vec2 alvoEsq{-std::min(voo["x"].AsFloat() * larguraTela, livre), voo["y"].AsFloat()};
    const Vec2 alvoDir{-alvoEsq.x, alvoEsq.y};
    for (auto [nome, pos, extras] : {std::tuple{"VooEsq", alvoEsq, &t.extrasEsq},
                                     std::tuple{"VooDir", alvoDir, &t.extrasDir}}) {
        auto& item = p.Vazio(tela, nome, pos);
        extras->emplace_back(p.Trocavel(item, "Figura", {0, 0}, pequeno, tamanhoSprite, 14));
        auto& brilho = p.Figura(item, "Brilho", "svg/ui_brilho.svg", {0, 0}, pequeno * 1.25f, 13);
        brilho.Obj().SetActive(false);
    }
    const auto& m = v["mao"];
    const Vec2 inicio = alvoEsq + Vec2{-0.9f, -1.5f};
    auto& mao = Mao(p, tela, inicio, m["tamanho"].AsFloat(), 30);
    // The trail lives on a child so that the animation can switch it off when the finger lifts.
    auto& rastro = p.Vazio(mao.Obj(), "Rastro", {0, 0});
    rastro.Add<platform::TrailDrawer>([&](platform::TrailDrawer& r) {
        r.time = 0.45f;
        r.startWidth = 0.45f * p.escala;
        r.endWidth = 0.02f * p.escala;
        r.startColor = Cor(0xffffff, 0.95f);
        r.endColor = Cor(0x9fe8ff, 0.f);
        r.sortingLayerName = tutorial::CAMADA;
        r.sortingOrder = 29;
    });

    const float e = p.escala;
    tutorial::Varredura varredura{inicio * e, alvoEsq * e, alvoDir * e,
                                  (alvoDir + Vec2{0.9f, -1.5f}) * e,
                                  voo["alturaArco"].AsFloat() * e};
    Animar(tela, tutorial::ControleVarredura(varredura, m["cicloVarredura"].AsFloat(), 0.8f * e));
    return tela;
}

SceneObject& Dica(Pecas& p, SceneObject& raiz, const JsonValue& v) {
    const auto& d = v["dica"];
    auto& dica = p.Vazio(raiz, "Dica", {0, d["y"].AsFloat()});
    const Vec2 tamanho{d["largura"].AsFloat(), 1.25f};
    p.Caixa(dica, "Sombra", {0, -0.12f}, tamanho, 39, Cor(0xc98a00));
    p.Caixa(dica, "Botao", {0, 0}, tamanho, 40, Cor(0xffd23f));
    p.Texto(dica, "Texto", v["textos"]["dica"].AsString(), {0, 0.02f}, d["tamanho"].AsFloat(), 41,
            TINTA, false);
    // The hand taps the button's right end, from below, where it hides no word.
    const Vec2 posMao{tamanho.x / 2 - 0.45f, -0.3f};
    Mao(p, dica, posMao, 1.2f, 42);
    Animar(dica, tutorial::ControlePulso(posMao * p.escala));
    dica.SetActive(false);
    return dica;
}

}  // namespace

SceneObject& BuildTutorial(platform::Scene& scene, SceneObject& gameManager, Vec2 centro,
                           Vec2 tamanho) {
    const auto v = LeValoresCena("tutorial.json");
    Pecas p{scene, tamanho.y / 10.f};

    auto& raiz = scene.Create("Tutorial");
    raiz.localPosition = {centro.x, centro.y, 0};
    // The touch area covers the whole view, in front of the driver's own full-screen box.
    raiz.Add<platform::BoxShape>([&](platform::BoxShape& b) {
        b.size = tamanho;
        b.isTrigger = true;
    });
    raiz.Add<platform::ShapeDisplay>([&](platform::ShapeDisplay& d) {
        d.size = tamanho;
        d.color = Color::Clear();
        d.sortingLayerName = tutorial::CAMADA;
        d.sortingOrder = 0;
    });

    auto& t = raiz.Add<Tutorial>();
    t.tempoExibicaoTela = v.GetFloat("tempoExibicaoTela", 3.f);
    t.gameManager = &gameManager;
    for (const auto& [tipo, cor] : PersonagemLixeira::colors())
        if (int k = static_cast<int>(tipo); k >= 0 && k < 4) t.coresPorTipo[size_t(k)] = cor;
    for (size_t k = 0; k < 4; ++k)
        t.pictogramasPorTipo[k] = platform::Sprite::WithHeight(PICTOGRAMAS[k], 1.f);

    auto& telaLixo = TelaLixo(p, raiz, t, v, tamanho);
    auto& telaOrganico = TelaOrganico(p, raiz, t, v, tamanho);
    t.telaLixo = &telaLixo;
    t.telaOrganico = &telaOrganico;
    t.dicaContinuar = &Dica(p, raiz, v);
    return raiz;
}
