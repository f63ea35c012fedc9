#include "scenes/vitrine/VitrineResultados.h"

#include "match/CameraManager.h"
#include "match/MensagemEducacional.h"
#include "match/Pontuacao.h"
#include "match/ProgressBar.h"
#include "match/Relogio.h"
#include "platform/core/Engine.h"
#include "platform/render/Canvas.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteDisplay.h"
#include "scenes/jogo/JogoBarraDeTempo.h"
#include "scenes/jogo/JogoCamera.h"
#include "scenes/jogo/JogoCenario.h"
#include "scenes/jogo/JogoRelogio.h"
#include "scenes/jogo/JogoResultados.h"
#include "screen/MontaTela.h"

using platform::Ref;
using platform::Routine;
using platform::SceneObject;
using platform::Wait;

namespace {

constexpr int kPontos = 125;
constexpr int kRecordeAnterior = 90;
constexpr int kMoedas = kPontos / 10 + 20;
constexpr int kTotal = 150;

// Plays the results the way the match ends them, with numbers of its own.
struct RoteiroResultados : platform::Component {
    Ref<SceneObject> painel;
    Ref<Relogio> relogio;
    void Start() override {
        // Set after the clock's creation step, which would start it running by itself.
        if (relogio) {
            relogio->SetTime(6, false);
            relogio->auxTimeTotal = 3;  // half of its collecting time left
        }
        StartRoutine(Roteiro(painel));
    }
    static Routine Roteiro(Ref<SceneObject> painel) {
        co_await Wait(0.5);
        if (!painel) co_return;
        painel->SetActive(true);
        Ref<Pontuacao> p = painel->Get<Pontuacao>();
        if (kRecordeAnterior < kPontos)
            p->SetTextRecord(true);
        else
            p->SetTextPreviousRecord(kRecordeAnterior);
        p->SetTextEducacional(MensagemEducacional::mensagens()[23]);
        co_await Wait(1.5);
        if (!p) co_return;
        p->PlayAudioPontuacao();
        p->SetPontuacaoJogo(kPontos);
        co_await Wait(1.5);
        if (!p) co_return;
        p->PlayAudioPontuacao();
        p->SetTextMoedasPartida(kMoedas);
        co_await Wait(1.5);
        if (!p) co_return;
        p->PlayAudioPontuacao();
        p->SetTextTotalMoedas(kTotal);
    }
};

Relogio& ItemComRelogio(platform::Scene& cena, platform::Vec2 onde) {
    auto& item = cena.Create("Lixo");
    item.localPosition = {onde.x, onde.y, 0};
    item.Add<platform::SpriteDisplay>([](platform::SpriteDisplay& s) {
        s.sprite = platform::Sprite::WithHeight("svg/lixo_garrafa_pet.svg", 1.2f);
        s.sortingLayerName = "OnMoving";
    });
    auto& relogio = cena.Create("RelogioLixo", &item);
    relogio.localPosition = {0, -0.5f, 0};
    return BuildRelogio(relogio);
}

void Constroi(platform::Scene& cena) {
    BuildTela(cena);
    platform::SortingLayers::SetNames(
        {"Fundo", "Default", "Lixo", "Personagens", "OnMoving", "Frente", "UI"});
    const VistasDaCamera vistas{{0, 0}, {0, -1}, {0, -2}, 5, 0.8f};
    BuildCameraDoJogo(cena, vistas);
    const platform::Vec2 tela = platform::Engine::Current().ScreenSize();
    BuildCenario(cena, 0, vistas.cima.y + vistas.tamanho, vistas.baixo.y - vistas.tamanho,
                 2 * vistas.tamanho * tela.x / tela.y);
    Relogio& relogio = ItemComRelogio(cena, {-4.5f, -0.5f});

    auto& canvas = cena.Create("MainCanvas");
    canvas.Add<platform::Canvas>();
    ProgressBar& barra = BuildBarraDeTempo(cena, canvas);
    barra.SetTempoMax(75);
    barra.UpdateTempo(6);  // eight percent left: the red end of the bar
    Pontuacao& painel = BuildResultados(cena, canvas);
    auto& roteiro = cena.Create("Roteiro").Add<RoteiroResultados>();
    roteiro.painel = &painel.Obj();
    roteiro.relogio = &relogio;
}

}  // namespace

void RegisterVitrineResultados(platform::Engine& engine) {
    engine.RegisterScene("VitrineResultados", Constroi);
}
