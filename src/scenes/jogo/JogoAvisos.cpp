#include "scenes/jogo/JogoAvisos.h"

#include <memory>
#include <string>

#include "match/AvisosPartida.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/WorldText.h"
#include "scenes/jogo/JogoHud.h"
#include "toolkit/Util.h"

using platform::AnimationClip;
using platform::Color;
using platform::Ease;
using platform::JsonValue;
using platform::SceneObject;
using platform::Vec2;

namespace {

constexpr const char* CAMADA = "UI";

platform::WorldText& Texto(SceneObject& obj, const JsonValue& v) {
    auto& filho = platform::Engine::Current().Create("Texto", &obj);
    return filho.Add<platform::WorldText>([&](platform::WorldText& t) {
        t.fontSize = v["tamanho"].AsFloat();
        t.bold = true;
        t.color = Util::HexToColor(v["cor"].AsString());
        t.outline.enabled = true;
        t.outline.color = Util::HexToColor(v["contorno"].AsString());
        t.outline.width = t.fontSize * 0.1f;
        t.sortingLayerName = CAMADA;
        t.sortingOrder = 50;
    });
}

void Toca(SceneObject& obj, std::shared_ptr<AnimationClip> clip) {
    auto controlador = std::make_shared<platform::AnimatorController>();
    controlador->AddState(clip->Name(), clip);
    obj.Add<platform::Animator>([&](platform::Animator& a) { a.SetController(controlador); });
}

// Pops in bigger than itself, settles, and fades out at the end of `duracao`.
std::shared_ptr<AnimationClip> Aparece(const char* nome, float duracao, float pico) {
    auto clip = std::make_shared<AnimationClip>(nome);
    clip->ScaleXY("Texto")
        .Key(0, Vec2{0.3f, 0.3f})
        .Key(0.18, Vec2{pico, pico}, Ease::EaseOut)
        .Key(0.34, Vec2{1, 1});
    clip->Alpha("Texto").Key(0, 1.f).Key(duracao * 0.7f, 1.f).Key(duracao, 0.f);
    return clip;
}

platform::ObjectTemplate Penalidade(const JsonValue& v, float voo) {
    return {"Penalidade", [v, voo](SceneObject& obj) {
                Texto(obj, v);
                // It shrinks as it reaches the bar, as if the bar drank the seconds.
                auto clip = std::make_shared<AnimationClip>("penalidade");
                clip->ScaleXY("Texto")
                    .Key(0, Vec2{0.4f, 0.4f})
                    .Key(0.15, Vec2{1.3f, 1.3f}, Ease::EaseOut)
                    .Key(0.3, Vec2{1, 1})
                    .Key(voo, Vec2{0.45f, 0.45f}, Ease::EaseIn);
                clip->Alpha("Texto").Key(0, 1.f).Key(voo * 0.75f, 1.f).Key(voo, 0.f);
                Toca(obj, clip);
            }};
}

platform::ObjectTemplate Nivel(const JsonValue& v, float duracao) {
    return {"SubiuDeNivel", [v, duracao](SceneObject& obj) {
                obj.Add<platform::ParticleEmitter>([](platform::ParticleEmitter& p) {
                    p.looping = false;
                    p.duration = 1.2f;
                    p.emissionEnabled = false;
                    p.bursts = {{0, 26}};
                    p.startLifetime = {0.6f, 1.1f};
                    p.startSpeed = {3.f, 6.5f};
                    p.startSize = {0.45f, 0.8f};
                    p.endSizeFactor = 0.4f;
                    p.gravity = {0, -5.f};
                    p.emitRadius = 0.3f;
                    p.sprite = platform::Sprite("svg/ui_estrela.svg");
                    p.sortingLayerName = CAMADA;
                    p.sortingOrder = 49;
                });
                Texto(obj, v);
                Toca(obj, Aparece("nivel", duracao, 1.35f));
            }};
}

platform::ObjectTemplate OndaPerdida(const JsonValue& v, float duracao) {
    return {"OndaPerdida", [v, duracao](SceneObject& obj) {
                Texto(obj, v);
                Toca(obj, Aparece("ondaPerdida", duracao, 1.15f));
            }};
}

}  // namespace

AvisosPartida& BuildAvisos(platform::Scene& scene, float alturaVisivel) {
    const JsonValue& v = ValoresHud()["avisos"];
    const JsonValue& barra = ValoresHud()["barraDeTempo"];
    auto& obj = scene.Create("Avisos");
    return obj.Add<AvisosPartida>([&](AvisosPartida& a) {
        a.vooPenalidade = v["penalidade"]["voo"].AsFloat();
        a.duracaoNivel = v["nivel"]["duracao"].AsFloat();
        a.duracaoOndaPerdida = v["ondaPerdida"]["duracao"].AsFloat();
        a.alturaDaBarra = ReferenciaNoMundo(-barra["y"].AsFloat(), alturaVisivel);
        a.modeloPenalidade = Penalidade(v["penalidade"], a.vooPenalidade);
        a.modeloNivel = Nivel(v["nivel"], a.duracaoNivel);
        a.modeloOndaPerdida = OndaPerdida(v["ondaPerdida"], a.duracaoOndaPerdida);
    });
}
