#include "scenes/comum/Telas.h"

#include <algorithm>
#include <array>
#include <memory>

#include "menu/AcaoBotao.h"
#include "menu/Cenarios.h"
#include "menu/GameSetup.h"
#include "menu/Persistency.h"
#include "menu/PersistencyFundoManager.h"
#include "menu/TeclaVoltar.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/render/AssetPath.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "scenes/ValoresCena.h"
#include "scenes/comum/Interface.h"
#include "toolkit/PauseAudios.h"
#include "toolkit/SomDaCena.h"

using platform::Scene;
using platform::SceneObject;
using platform::Vec2;

namespace telas {

namespace {

constexpr float kTamanhoCamera = 5;      // half the view's height, in world units
constexpr float kAspectoCenario = 1.6f;  // every background is drawn 1600 x 1000

float LarguraVista() {
    const Vec2 tela = platform::Engine::Current().ScreenSize();
    return 2 * kTamanhoCamera * tela.x / std::max(1.f, tela.y);
}

}  // namespace

const platform::JsonValue& Valores() {
    static const platform::JsonValue valores = LeValoresCena("telas.json");
    return valores;
}

void Camadas() {
    platform::SortingLayers::SetNames({"Fundo", "Default", "Mapa", "Personagens", "Frente", "UI"});
}

platform::Camera& BuildCamera(Scene& cena) {
    auto& obj = cena.Create("Main Camera");
    obj.SetTag("MainCamera");
    obj.localPosition = {0, 0, -10};
    auto& camera = obj.Add<platform::Camera>();
    camera.orthographicSize = kTamanhoCamera;
    camera.backgroundColor = platform::Color::Rgb(135, 206, 235);
    return camera;
}

SceneObject& BuildPersistente(Scene& cena) {
    auto& raiz = cena.Create("Persistente");
    raiz.Add<Persistency>();
    auto& fundo = cena.Create("Fundo", &raiz);
    auto& gerente = raiz.Add<PersistencyFundoManager>();
    gerente.fundo = &fundo;
    gerente.nomeCenaGame = GameSetup::CENA_JOGO;

    // Wide enough for the widest phone, tall enough for a square tablet.
    const float largura = std::max(LarguraVista(), 2 * kTamanhoCamera * kAspectoCenario) * 1.02f;
    static constexpr std::array<const char*, 6> nomes{"bosque", "parque", "estacionamento",
                                                      "fonte",  "lago",   "cantina"};
    std::array<SceneObject*, 6> fundos{};
    for (size_t i = 0; i < nomes.size(); ++i) {
        auto& f = cena.Create(nomes[i], &fundo);
        auto& s = f.Add<platform::SpriteDisplay>();
        s.sprite =
            platform::Sprite::WithWidth(std::string("svg/cenario_") + nomes[i] + ".svg", largura);
        s.sortingLayerName = "Fundo";
        fundos[i] = &f;
    }
    // Cenarios reads its six backgrounds when it is created: they are set before it is added.
    fundo.Add<Cenarios>([&](Cenarios& c) {
        c.bosque = fundos[0], c.parque = fundos[1], c.estacionamento = fundos[2];
        c.fonte = fundos[3], c.lago = fundos[4], c.cantina = fundos[5];
    });
    return raiz;
}

SceneObject& BuildSoundManager(Scene& cena) {
    return ::BuildSoundManager(cena);
}

PauseAudios& BuildBotaoSom(SceneObject& canvas, platform::Vec2 ancora, float deslocamento) {
    PauseAudios& som = ::BuildBotaoSom(canvas, ancora);
    som.Obj().localPosition.x += deslocamento;
    return som;
}

SceneObject& BuildCanvas(Scene& cena) {
    auto& canvas = cena.Create("MainCanvas");
    canvas.SetTag("MainCanvas");
    canvas.Add<platform::Canvas>();
    return canvas;
}

AcaoBotao& BuildBotaoVoltar(Scene& cena, SceneObject& canvas, const char* cenaAnterior) {
    interface::DesenhoBotao d {
        "BotaoVoltar", "svg/ui_icone_voltar.svg", "", {76, -66}, { 0, 1 }
    };
    d.lado = 108;
    d.cor = interface::Cor(Valores()["cores"]["azul"].AsString().c_str());
    auto& voltar = interface::NovoBotao<AcaoBotao>(cena, canvas, d);
    voltar.nomeBotao = AcaoBotaoNomes::VOLTAR;
    voltar.cenaNova = cenaAnterior;
    cena.Create("TeclaVoltar").Add<TeclaVoltar>().botao = &voltar;
    return voltar;
}

Vec2 TamanhoCanvas() {
    const Vec2 tela = platform::Engine::Current().ScreenSize();
    const Vec2 referencia{1280, 800};
    return tela / platform::Canvas::ScaleFor(tela, referencia, platform::CanvasScaleMode::Expand);
}

platform::Animator& BuildCortina(Scene& cena) {
    const auto& v = Valores()["cortina"];
    auto& camada = cena.Create("CanvasCortina");
    camada.Add<platform::Canvas>().sortingOrder = 100;
    auto& cortina = cena.Create("Cortina", &camada);
    cortina.Add<platform::UiRect>().Stretch();

    // Each half covers a little more than half the screen, so the two overlap when closed.
    const Vec2 canvas = TamanhoCanvas();
    const float metade = canvas.x / 2 + 24;
    const Vec2 fechada[2] = {{-canvas.x / 4 + 12, 0}, {canvas.x / 4 - 12, 0}};
    const Vec2 aberta[2] = {{-canvas.x / 2 - metade / 2 - 10, 0},
                            {canvas.x / 2 + metade / 2 + 10, 0}};
    const char* lados[2] = {"Esquerda", "Direita"};
    for (int i = 0; i < 2; ++i) {
        auto& lado = cena.Create(lados[i], &cortina);
        lado.Add<platform::UiRect>().Set({0.5f, 0}, {0.5f, 1}, interface::MEIO, {metade, 0});
        lado.localPosition = {aberta[i].x, 0};
        if (i == 1) lado.localScale = {-1, 1, 1};  // the right half is the left one mirrored
        auto& img = lado.Add<platform::UiImage>();
        img.sprite = platform::Sprite("svg/ui_cortina.svg");
        img.raycastTarget = false;
    }

    const double fecha = v["fecha"].AsNumber(), abre = v["abre"].AsNumber();
    auto fechando = std::make_shared<platform::AnimationClip>("fechando");
    auto abrindo = std::make_shared<platform::AnimationClip>("abrindo");
    for (int i = 0; i < 2; ++i) {
        fechando->PositionXY(lados[i])
            .Key(0, aberta[i])
            .Key(fecha, fechada[i], platform::Ease::EaseIn);
        abrindo->PositionXY(lados[i])
            .Key(0, fechada[i])
            .Key(v["esperaAbrir"].AsNumber(), fechada[i])
            .Key(abre, aberta[i], platform::Ease::EaseOut);
    }
    auto controle = std::make_shared<platform::AnimatorController>();
    // "fechando" first: its length is the wait before the scene changes.
    controle->AddState("fechando", fechando);
    controle->AddState("abrindo", abrindo);
    controle->SetDefaultState("abrindo");
    controle->AddAnyStateTransition("fechando", "gatilho_carregando").canTransitionToSelf = false;
    auto& animador = cortina.Add<platform::Animator>();
    animador.SetController(controle);
    return animador;
}

}  // namespace telas
