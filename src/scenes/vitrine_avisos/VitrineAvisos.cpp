#include "scenes/vitrine_avisos/VitrineAvisos.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/UiText.h"
#include "screen/MontaTela.h"
#include "toolkit/DialogoSimNao.h"
#include "toolkit/MontaNotificacoes.h"
#include "toolkit/Notificacoes.h"
#include "toolkit/NotificacoesGenericas.h"
#include "toolkit/SomDaCena.h"

using platform::Ref;
using platform::Routine;
using platform::Wait;

namespace {

struct RoteiroAvisos : platform::Component {
    Ref<Notificacoes> avisos;
    Ref<DialogoSimNao> dialogo;
    Ref<NotificacoesGenericas> missao;
    void Start() override { StartRoutine(Roteiro(avisos, dialogo, missao)); }
    static Routine Roteiro(Ref<Notificacoes> a, Ref<DialogoSimNao> d,
                           Ref<NotificacoesGenericas> m) {
        co_await Wait(0.3);
        if (a) a->Pontos(120, 30);
        co_await Wait(2.7);
        if (a) a->PersonagemLiberado(PersonagemNotificado::De(EnumPersonagem::Bibo));
        co_await Wait(3);
        if (a) a->GanhouPresente(PersonagemNotificado::De(EnumPersonagem::Tavico));
        co_await Wait(3);
        if (a) a->RecordeBatido(PersonagemNotificado::De(EnumPersonagem::Belota));
        co_await Wait(3);
        if (a) a->Tijolinho("Arraste cada lixo até a lixeira da cor certa!", false);
        co_await Wait(5);
        if (a) a->Pontos(40, -15);
        co_await Wait(3);
        if (m) m->Notifica();
        co_await Wait(4);
        if (d) d->Abre();
    }
};

void Fundo(platform::Scene& cena) {
    auto& camera = cena.Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.localPosition = {0, 0, -10};
    auto& c = camera.Add<platform::Camera>();
    c.orthographicSize = 5;
    c.backgroundColor = platform::Color::Rgb(135, 206, 235);
    const platform::Vec2 tela = platform::Engine::Current().ScreenSize();
    auto& fundo = cena.Create("Fundo");
    fundo.Add<platform::SpriteDisplay>().sprite = platform::Sprite::WithWidth(
        "svg/cenario_parque.svg", std::max(16.f, 10.f * tela.x / std::max(1.f, tela.y)));
}

}  // namespace

void RegisterVitrineAvisos(platform::Engine& engine) {
    engine.RegisterScene("VitrineAvisos", [](platform::Scene& cena) {
        BuildTela(cena);
        Fundo(cena);
        BuildSoundManager(cena);
        auto& canvas = cena.Create("MainCanvas");
        canvas.SetTag("MainCanvas");
        canvas.Add<platform::Canvas>();
        BuildBotaoSom(canvas, {1, 1});
        auto& dialogo = BuildDialogoSimNao(
            canvas, "Sair da partida?", "Os pontos desta partida não vão valer.",
            [] { platform::Log::Info("Saiu da partida"); }, [] {});
        auto& missao = BuildAvisoDeCima(canvas, "AvisoMissao", "emoji/trophy.svg");
        missao.Obj().GetInChildren<platform::UiText>(true)->SetText(
            "Missão Concluída.\n Você ganhou 50 moedas");
        auto& roteiro = cena.Create("Roteiro").Add<RoteiroAvisos>();
        roteiro.missao = &missao;
        roteiro.avisos = &BuildNotificacoes(cena);
        roteiro.dialogo = &dialogo;
    });
}
