// The pause panel is made for a child who was just interrupted: one big green "Continuar" in the
// middle, and the two other choices smaller under it. Every press on the dim veil around the card
// is taken, so nothing of the frozen match can be touched through it.
#include "scenes/jogo/JogoPausa.h"

#include "match/GameManager.h"
#include "match/PausaDaPartida.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "toolkit/AbstractCliqueBounce.h"
#include "toolkit/BotaoPilula.h"
#include "toolkit/BotaoRedondo.h"
#include "toolkit/CliqueAcao.h"
#include "toolkit/DialogoSimNao.h"
#include "toolkit/PauseGame.h"
#include "toolkit/SomDaPausa.h"

using platform::Color;
using platform::Ref;
using platform::SceneObject;
using platform::Vec2;

namespace {

constexpr Vec2 CARTAO{640, 580};
constexpr Vec2 CONTINUAR{460, 128};
constexpr Vec2 PILULA{270, 104};
constexpr float LINHA_DE_BAIXO = -170;
const Color COR_TEXTO = Color::Rgb(40, 52, 90);
const Color VERDE = Color::Rgb(67, 176, 71);
const Color AZUL = Color::Rgb(46, 134, 222);
const Color LARANJA = Color::Rgb(236, 98, 52);

constexpr const char* DESCRICAO_SAIR =
    "Os pontos desta partida não vão contar. As moedas que você já ganhou ficam com você.";

std::shared_ptr<const platform::SoundClip> Clique() {
    return platform::SoundLibrary::Shared().Get(platform::sounds::kClick);
}

SceneObject& Cria(const char* nome, SceneObject& pai) {
    return platform::Engine::Current().Create(nome, &pai);
}

void Caixa(SceneObject& o, Color cor, float raio, bool recebeToque = false) {
    o.Add<platform::UiImage>([&](platform::UiImage& i) {
        i.color = cor;
        i.cornerRadius = raio;
        i.raycastTarget = recebeToque;
    });
}

void Texto(SceneObject& pai, const char* nome, const char* texto, float tamanho, Color cor,
           float de, float ate) {
    auto& o = Cria(nome, pai);
    o.Add<platform::UiRect>().Set({0.06f, de}, {0.94f, ate}, {0.5f, 0.5f}, {0, 0});
    o.Add<platform::UiText>([&](platform::UiText& t) {
        t.text = texto;
        t.fontSize = tamanho;
        t.bold = true;
        t.color = cor;
    });
}

CliqueAcao& Acao(SceneObject& botao) {
    auto& acao = botao.Add<CliqueAcao>();
    acao.boing = Clique();
    return acao;
}

SceneObject& Cartao(SceneObject& painel) {
    auto& cartao = Cria("Cartao", painel);
    cartao.Add<platform::UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, CARTAO);
    auto& sombra = Cria("Sombra", cartao);
    sombra.Add<platform::UiRect>().Stretch();
    sombra.localPosition = {0, -10, 0};
    Caixa(sombra, Color(0.06f, 0.12f, 0.23f, 0.3f), 44);
    auto& face = Cria("Face", cartao);
    face.Add<platform::UiRect>().Stretch();
    Caixa(face, Color::White(), 44);
    Texto(cartao, "Titulo", "Pausa", 84, COR_TEXTO, 0.8f, 0.96f);
    Texto(cartao, "Subtitulo", "O tempo está parado.", 36, Color::Rgb(70, 82, 115), 0.69f, 0.8f);
    return cartao;
}

// The sound switch carries the game pause itself: the pause needs its switch on one object.
PauseGame& BotaoSom(SceneObject& cartao) {
    auto& botao = BuildBotaoPilula(cartao, "BotaoSom", "Som", AZUL, "svg/ui_icone_som_ligado.svg",
                                   PILULA, {-CARTAO.x * 0.24f, LINHA_DE_BAIXO});
    auto& som = botao.Add<SomDaPausa>();
    som.iconeOn = platform::Sprite("svg/ui_icone_som_ligado.svg");
    som.iconeOff = platform::Sprite("svg/ui_icone_som_desligado.svg");
    som.boing = Clique();
    return botao.Add<PauseGame>();
}

}  // namespace

PausaDaPartida& BuildPausa(platform::Scene& scene, SceneObject& canvas, GameManager& gm,
                           const std::string& cenaMapa) {
    auto& pausa = scene.Create("PausaDaPartida").Add<PausaDaPartida>();
    pausa.gameManager = &gm;
    pausa.cenaMapa = cenaMapa;
    const Ref<PausaDaPartida> ref(&pausa);

    auto& botaoPausa =
        BuildBotaoRedondo(canvas, "BotaoPausa", {1, 1}, 24, "svg/ui_icone_pausa.svg");
    // At the press, not after the bounce: an item must not fall on while the button hops.
    Acao(botaoPausa).aoClicar = [ref] {
        if (ref) ref->Pausa();
    };

    auto& painel = Cria("PainelPausa", canvas);
    painel.Add<platform::UiRect>().Stretch();
    Caixa(painel, Color(0.04f, 0.07f, 0.16f, 0.6f), 0, true);
    auto& cartao = Cartao(painel);
    auto& continuar = BuildBotaoPilula(cartao, "BotaoContinuar", "Continuar", VERDE,
                                       "svg/ui_icone_jogar.svg", CONTINUAR, {0, 10}, 56);
    Acao(continuar).aoTerminar = [ref] {
        if (ref) ref->Continua();
    };
    pausa.pauseGame = &BotaoSom(cartao);
    auto& sair = BuildBotaoPilula(cartao, "BotaoSair", "Sair", LARANJA, "svg/ui_icone_voltar.svg",
                                  PILULA, {CARTAO.x * 0.24f, LINHA_DE_BAIXO});
    Acao(sair).aoTerminar = [ref] {
        if (ref) ref->PerguntaSeSai();
    };
    pausa.painel = &painel;
    if (gm.pontuacao)
        if (SceneObject* mapa = gm.pontuacao->Find("Botoes/BotaoMapa"))
            pausa.botaoVoltar = mapa->Get<AbstractCliqueBounce>();

    pausa.dialogoSair = &BuildDialogoSimNao(canvas, "Sair da partida?", DESCRICAO_SAIR,
                                            [ref] {
                                                if (ref) ref->Sai();
                                            },
                                            {});
    painel.SetActive(false);
    return pausa;
}
