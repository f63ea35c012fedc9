#include "scenes/jogo/JogoEfeitos.h"

#include <memory>

#include "match/Lixo.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/WorldText.h"
#include "scenes/jogo/DentroDaVista.h"

using platform::Color;
using platform::Ease;
using platform::Vec2;
using platform::Vec3;

namespace {

constexpr const char* CAMADA_EFEITOS = "Frente";

platform::ParticleEmitter& Rajada(platform::SceneObject& obj, int quantidade, float duracao) {
    return obj.Add<platform::ParticleEmitter>([&](platform::ParticleEmitter& p) {
        p.looping = false;
        p.duration = duracao;
        p.emissionEnabled = false;
        p.bursts = {{0, quantidade}};
        p.sortingLayerName = CAMADA_EFEITOS;
    });
}

std::shared_ptr<const platform::AnimatorController> ControladorUmaVez(
    std::shared_ptr<const platform::AnimationClip> clip, const char* gatilho) {
    auto controlador = std::make_shared<platform::AnimatorController>();
    controlador->AddState("parado", nullptr);
    controlador->AddState("tocando", clip);
    controlador->AddTransition("parado", "tocando", gatilho);
    return controlador;
}

}  // namespace

platform::ObjectTemplate ModeloLixoSumindo() {
    return {"LixoSumindo", [](platform::SceneObject& obj) {
                auto& p = Rajada(obj, 16, 0.8f);
                p.startLifetime = {0.35f, 0.7f};
                p.startSpeed = {0.8f, 2.2f};
                p.startSize = {0.25f, 0.5f};
                p.endSizeFactor = 1.6f;
                p.startColorA = Color::Rgb(255, 255, 255, 230);
                p.startColorB = Color::Rgb(215, 225, 235, 200);
                p.emitRadius = 0.4f;
            }};
}

platform::ObjectTemplate ModeloExplosaoOrganico() {
    return {
        "ExplosaoOrganico", [](platform::SceneObject& obj) {
            auto& p = Rajada(obj, 36, 0.9f);
            p.startLifetime = {0.45f, 0.85f};
            p.startSpeed = {3.f, 7.f};
            p.startSize = {0.2f, 0.45f};
            p.endSizeFactor = 0.3f;
            p.gravity = {0, -9.f};
            p.startColorA = Color::Rgb(140, 86, 40);
            p.startColorB = Color::Rgb(255, 150, 40);
            p.emitRadius = 0.3f;

            auto& flash = obj.Add<platform::SpriteDisplay>([](platform::SpriteDisplay& s) {
                s.sprite = platform::Sprite::WithHeight("svg/ui_explosao.svg", 2.6f);
                s.sortingLayerName = CAMADA_EFEITOS;
                s.sortingOrder = -1;
            });
            (void)flash;
            auto clip = std::make_shared<platform::AnimationClip>("explodindo");
            clip->ScaleXY("").Key(0, Vec2{0.3f, 0.3f}).Key(0.25, Vec2{1.3f, 1.3f}, Ease::EaseOut);
            clip->Alpha("").Key(0, 1.f).Key(0.15, 1.f).Key(0.5, 0.f);
            auto controlador = std::make_shared<platform::AnimatorController>();
            controlador->AddState("explodindo", clip);
            obj.Add<platform::Animator>(
                [&](platform::Animator& a) { a.SetController(controlador); });
        }};
}

platform::ObjectTemplate ModeloBolhaProtetora(float diametro) {
    return {"BolhaProtetora", [diametro](platform::SceneObject& obj) {
                obj.Add<platform::SpriteDisplay>([&](platform::SpriteDisplay& s) {
                    s.sprite = platform::Sprite("svg/ui_bolha.svg");
                    s.sprite.worldSize = {diametro, diametro};
                    s.sortingLayerName = "OnMoving";
                    s.sortingOrder = 5;
                    s.color = Color(1, 1, 1, 0.85f);
                });
            }};
}

platform::ObjectTemplate ModeloBolhaEstourando(float diametro) {
    return {"BolhaEstourando", [diametro](platform::SceneObject& obj) {
                auto& p = Rajada(obj, 22, 0.6f);
                p.startLifetime = {0.25f, 0.5f};
                p.startSpeed = {2.5f, 4.5f};
                p.startSize = {0.12f, 0.26f};
                p.endSizeFactor = 0.4f;
                p.startColorA = Color::Rgb(200, 240, 255);
                p.startColorB = Color::Rgb(255, 255, 255, 220);
                p.emitRadius = diametro * 0.3f;
                // The bubble's own picture swells and fades: the pop is seen where it was.
                obj.Add<platform::SpriteDisplay>([&](platform::SpriteDisplay& s) {
                    s.sprite = platform::Sprite("svg/ui_bolha.svg");
                    s.sprite.worldSize = {diametro, diametro};
                    s.sortingLayerName = CAMADA_EFEITOS;
                    s.sortingOrder = -1;
                });
                auto clip = std::make_shared<platform::AnimationClip>("estourando");
                clip->ScaleXY("").Key(0, Vec2{1, 1}).Key(0.2, Vec2{1.45f, 1.45f}, Ease::EaseOut);
                clip->Alpha("").Key(0, 0.9f).Key(0.22, 0.f);
                auto controlador = std::make_shared<platform::AnimatorController>();
                controlador->AddState("estourando", clip);
                obj.Add<platform::Animator>(
                    [&](platform::Animator& a) { a.SetController(controlador); });
            }};
}

platform::ObjectTemplate ModeloNumeroCombo(float tamanhoTexto, float subida, float faixaDoHud) {
    return {"NumeroCombo", [tamanhoTexto, subida, faixaDoHud](platform::SceneObject& obj) {
                // An item locked high up would send its counter behind the time bar.
                obj.Add<DentroDaVista>([&](DentroDaVista& d) {
                    d.acima = 0.4f + subida + tamanhoTexto * 0.7f;
                    d.abaixo = 0.1f;
                    d.meiaLargura = tamanhoTexto * 1.2f;
                    d.faixaDoHud = faixaDoHud;
                });
                auto& texto = platform::Engine::Current().Create("Texto", &obj);
                texto.Add<platform::WorldText>([&](platform::WorldText& t) {
                    t.fontSize = tamanhoTexto;
                    t.bold = true;
                    t.color = Color::Rgb(255, 214, 10);
                    t.outline.enabled = true;
                    t.outline.color = Color::Rgb(120, 60, 0);
                    t.outline.width = tamanhoTexto * 0.09f;
                    t.sortingLayerName = "UI";
                });
                auto clip = std::make_shared<platform::AnimationClip>("combo");
                clip->PositionXY("Texto")
                    .Key(0, Vec2{0, 0.4f})
                    .Key(1.6, Vec2{0, 0.4f + subida}, Ease::EaseOut);
                clip->ScaleXY("Texto")
                    .Key(0, Vec2{0.4f, 0.4f})
                    .Key(0.18, Vec2{1.25f, 1.25f}, Ease::EaseOut)
                    .Key(0.32, Vec2{1, 1});
                clip->Alpha("Texto").Key(0, 1.f).Key(1.1, 1.f).Key(1.7, 0.f);
                obj.Add<platform::Animator>([&](platform::Animator& a) {
                    a.SetController(ControladorUmaVez(clip, Lixo::GATILHO_COMBO));
                });
            }};
}
