#include "scenes/ajustes/TelaAjustes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Ajustes.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "scenes/comum/TelaDeCartao.h"
#include "scenes/comum/Telas.h"
#include "toolkit/AplicaAjustes.h"
#include "toolkit/BotaoPilula.h"
#include "toolkit/BotaoRedondo.h"
#include "toolkit/CliqueAcao.h"

using platform::Color;
using platform::Ref;
using platform::SceneObject;
using platform::UiImage;
using platform::UiText;
using platform::Vec2;

namespace {

constexpr Vec2 CARTAO{1040, 600};
constexpr float PRIMEIRA_LINHA = 170;
constexpr float ENTRE_LINHAS = 118;
constexpr float CONTROLE_X = 250;
constexpr int PASSOS = 5;  // of the volume, 20 % each
constexpr float BOTAO = 84;
constexpr Vec2 DEGRAU{50, 46};
constexpr Vec2 CHAVE{290, 92};
const Color VERDE = Color::Rgb(67, 176, 71);
const Color CINZA = Color::Rgb(150, 160, 180);
const Color VAZIO = Color::Rgb(222, 228, 238);

SceneObject& Cria(const std::string& nome, SceneObject& pai, Vec2 onde, Vec2 tamanho) {
    return PecaDoCartao(nome, pai, onde, tamanho);
}

UiText& Texto(SceneObject& pai, const std::string& nome, const std::string& texto, Vec2 onde,
              Vec2 tamanho, float letra, Color cor, bool negrito) {
    return TextoDoCartao(pai, nome, texto, onde, tamanho, letra, cor, negrito,
                         platform::TextAlign::MiddleLeft);
}

CliqueAcao& Acao(SceneObject& botao, std::function<void()> aoClicar) {
    auto& acao = botao.Add<CliqueAcao>();
    acao.boing = platform::SoundLibrary::Shared().Get(platform::sounds::kClick);
    acao.aoClicar = std::move(aoClicar);
    return acao;
}

/// The icon in its coloured disc, the word and a line for grown-ups under it; returns the row.
SceneObject& Linha(SceneObject& cartao, int indice, const char* nome, const char* icone, Color cor,
                   const char* rotulo, const char* explica) {
    const float y = PRIMEIRA_LINHA - ENTRE_LINHAS * float(indice);
    auto& linha = Cria(nome, cartao, {0, y}, {CARTAO.x - 60, ENTRE_LINHAS - 16});
    auto& disco = Cria("Disco", linha, {-CARTAO.x * 0.5f + 90, 0}, {96, 96});
    disco.Add<UiImage>([&](UiImage& i) {
        i.sprite = platform::Sprite("svg/ui_botao_redondo.svg");
        i.color = cor;
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
    Cria("icone", disco, {0, 2}, {52, 52}).Add<UiImage>([&](UiImage& i) {
        i.sprite = platform::Sprite(icone);
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
    const float textoX = -CARTAO.x * 0.5f + 150 + 175;
    Texto(linha, "Rotulo", rotulo, {textoX, 18}, {350, 56}, 44, CorDoTexto(), true);
    Texto(linha, "Explica", explica, {textoX, -30}, {350, 40}, 27, Color::Rgb(100, 110, 140),
          false);
    return linha;
}

/// A round button with a big white sign on it.
SceneObject& Sinal(SceneObject& linha, const char* nome, const char* sinal, Color cor, float x) {
    auto& botao = BuildBotaoRedondo(linha, nome, {0.5f, 0.5f}, 0, "", BOTAO);
    botao.localPosition = {x, 0, 0};
    botao.Get<UiImage>()->color = cor;
    botao.Find("icone")->GetOrThrow<UiImage>().color = Color::Clear();
    auto& t = Cria("sinal", botao, {0, 4}, {BOTAO, BOTAO}).Add<UiText>();
    t.text = sinal;
    t.fontSize = 80;
    t.bold = true;
    t.color = Color::White();
    return botao;
}

/// − five steps + : each press moves one step and applies it at once.
void Volume(SceneObject& linha, Color cor, int (*le)(), void (*grava)(int)) {
    auto degraus = std::make_shared<std::vector<Ref<UiImage>>>();
    for (int i = 0; i < PASSOS; ++i) {
        const float x = CONTROLE_X + (float(i) - (PASSOS - 1) / 2.f) * (DEGRAU.x + 10);
        // Growing bars, as a volume is drawn everywhere.
        const float altura = DEGRAU.y * (0.55f + 0.45f * float(i) / (PASSOS - 1));
        auto& d = Cria("Degrau" + std::to_string(i), linha, {x, (altura - DEGRAU.y) / 2},
                       {DEGRAU.x, altura});
        auto& img = d.Add<UiImage>();
        img.cornerRadius = 10;
        img.raycastTarget = false;
        degraus->emplace_back(&img);
    }
    auto pinta = [degraus, cor, le] {
        const int cheios = (le() * PASSOS + Ajustes::VOLUME_MAXIMO / 2) / Ajustes::VOLUME_MAXIMO;
        for (int i = 0; i < PASSOS; ++i)
            if (UiImage* d = (*degraus)[size_t(i)].Get()) d->color = i < cheios ? cor : VAZIO;
    };
    pinta();
    const int passo = Ajustes::VOLUME_MAXIMO / PASSOS;
    const float lado = (PASSOS / 2.f) * (DEGRAU.x + 10) + BOTAO * 0.5f + 14;
    auto muda = [pinta, le, grava](int delta) {
        grava(le() + delta);
        AplicaAjustes();
        pinta();
    };
    Acao(Sinal(linha, "Menos", "\u2212", CINZA, CONTROLE_X - lado),
         [muda, passo] { muda(-passo); });
    Acao(Sinal(linha, "Mais", "+", VERDE, CONTROLE_X + lado), [muda, passo] { muda(passo); });
}

/// A pill that reads "Ligado" in green or "Desligado" in grey.
void Chave(SceneObject& linha, bool (*le)(), void (*grava)(bool)) {
    auto& botao = BuildBotaoPilula(linha, "Chave", "", VERDE, "svg/ui_icone_sim.svg", CHAVE,
                                   {CONTROLE_X, 0}, 40);
    const Ref<UiImage> fundo(botao.Get<UiImage>());
    const Ref<UiImage> icone(botao.Find("icone")->Get<UiImage>());
    const Ref<UiText> rotulo(botao.Find("rotulo")->Get<UiText>());
    auto pinta = [fundo, icone, rotulo, le] {
        const bool ligado = le();
        if (fundo) fundo->color = ligado ? VERDE : CINZA;
        if (icone)
            icone->sprite =
                platform::Sprite(ligado ? "svg/ui_icone_sim.svg" : "svg/ui_icone_nao.svg");
        if (rotulo) rotulo->text = ligado ? "Ligado" : "Desligado";
    };
    pinta();
    // Painted again once the click gives the pill back the colour it had at the press.
    Acao(botao, [pinta, le, grava] {
        grava(!le());
        AplicaAjustes();
        pinta();
    }).aoTerminar = pinta;
}

void Monta(platform::Scene& cena) {
    auto& cartao =
        BuildTelaDeCartao(cena, "Ajustes", "svg/ui_icone_ajustes.svg", CARTAO, telas::ABERTURA);
    const Color roxo = Color::Rgb(142, 84, 233), laranja = Color::Rgb(243, 140, 40);
    const Color azul = Color::Rgb(46, 134, 222), rosa = Color::Rgb(232, 67, 147);
    Volume(Linha(cartao, 0, "LinhaMusica", "svg/ui_icone_musica.svg", roxo, "Música",
                 "O volume da música"),
           roxo, Ajustes::VolumeMusica, Ajustes::SetVolumeMusica);
    Volume(Linha(cartao, 1, "LinhaEfeitos", "svg/ui_icone_efeitos.svg", laranja, "Efeitos",
                 "Pulos, estouros e vozes"),
           laranja, Ajustes::VolumeEfeitos, Ajustes::SetVolumeEfeitos);
    Chave(Linha(cartao, 2, "LinhaMovimento", "svg/ui_icone_movimento.svg", azul, "Menos movimento",
                "Sem câmera deslizando"),
          Ajustes::MovimentoReduzido, Ajustes::SetMovimentoReduzido);
    Chave(Linha(cartao, 3, "LinhaTexto", "svg/ui_icone_texto_grande.svg", rosa, "Letras maiores",
                "Textos um pouco maiores"),
          Ajustes::TextoGrande, Ajustes::SetTextoGrande);
}

}  // namespace

void RegisterAjustes(platform::Engine& engine) {
    engine.RegisterScene(kCenaAjustes, Monta);
}
