#include "scenes/jogo/JogoRabiscos.h"

#include <string>

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/Json.h"
#include "platform/core/SceneObject.h"
#include "platform/render/AssetPath.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/TrailDrawer.h"
#include "scenes/ValoresCena.h"
#include "stage/Rabiscos.h"
#include "stage/TrailMouse.h"
#include "toolkit/Util.h"

using platform::JsonValue;
using platform::SceneObject;
using platform::Vec2;

namespace {

// The dark rim behind the ribbon, the ribbon, particles over it, the tip on top.
enum Ordem { CONTORNO = -1, FITA, PARTICULAS, PONTA };

platform::Color Cor(const JsonValue& hex, float alfa = 1) {
    platform::Color c = Util::HexToColor(hex.AsString());
    c.a = alfa;
    return c;
}

Vec2 Par(const JsonValue& v) {
    return {v[0].AsFloat(), v[1].AsFloat()};
}

platform::FloatRange Faixa(const JsonValue& v) {
    return {v[0].AsFloat(), v[1].AsFloat()};
}

platform::Color Escurece(platform::Color c, float fator, float alfa) {
    return {c.r * fator, c.g * fator, c.b * fator, alfa};
}

void Fita(SceneObject& obj, const JsonValue& f, const JsonValue& contorno,
          const std::string& camada) {
    const float tempo = f["tempo"].AsFloat();
    const Vec2 largura{f["largura"][0].AsFloat(), f["largura"][1].AsFloat()};
    const platform::Color inicio = Cor(f["cor"][0], f["alfa"][0].AsFloat());
    const platform::Color fim = Cor(f["cor"][1], f["alfa"][1].AsFloat());
    obj.Add<platform::TrailDrawer>([&](platform::TrailDrawer& t) {
        t.time = tempo;
        t.startWidth = largura.x;
        t.endWidth = largura.y;
        t.startColor = inicio;
        t.endColor = fim;
        t.minVertexDistance = 0.04f;
        t.sortingLayerName = camada;
        t.sortingOrder = FITA;
    });
    // A darker rim of the ribbon's own colour under it: a light ribbon still shows on a pale
    // sky, a dark one on a dark lawn.
    const float borda = contorno["largura"].AsFloat();
    const float fator = contorno["escurece"].AsFloat();
    obj.Add<platform::TrailDrawer>([&](platform::TrailDrawer& t) {
        t.time = tempo;
        t.startWidth = largura.x + borda;
        t.endWidth = largura.y + borda * 0.5f;
        t.startColor = Escurece(inicio, fator, contorno["alfa"].AsFloat());
        t.endColor = Escurece(fim, fator, 0);
        t.minVertexDistance = 0.04f;
        t.sortingLayerName = camada;
        t.sortingOrder = CONTORNO;
    });
}

platform::ParticleEmitter& Particulas(SceneObject& obj, const JsonValue& p,
                                      const std::string& camada) {
    return obj.Add<platform::ParticleEmitter>([&](platform::ParticleEmitter& e) {
        e.rateOverTime = p["taxa"].AsFloat();
        e.startLifetime = Faixa(p["vida"]);
        e.startSpeed = Faixa(p["velocidade"]);
        e.startSize = Faixa(p["tamanho"]);
        e.startColorA = Cor(p["cor"][0]);
        e.startColorB = Cor(p["cor"][1]);
        e.endColor = {1, 1, 1, 0};
        e.endSizeFactor = p["fimTamanho"].AsFloat();
        e.gravity = Par(p["gravidade"]);
        e.emitRadius = 0.08f;
        if (!p["sprite"].AsString().empty()) e.sprite = platform::Sprite(p["sprite"].AsString());
        e.emissionEnabled = false;
        e.sortingLayerName = camada;
        e.sortingOrder = PARTICULAS;
    });
}

/// One scribble: its ribbon, particles, scribbling sound and turning tip.
SceneObject& Rabisco(platform::Scene& scene, SceneObject& pai, const std::string& nome,
                     const JsonValue& r, const JsonValue& geral) {
    const std::string camada = geral["camada"].AsString();
    auto& obj = scene.Create("Rabisco_" + nome, &pai);
    Fita(obj, r["fita"], geral["contorno"], camada);
    auto& particulas = Particulas(obj, r["particulas"], camada);
    auto& som = obj.Add<platform::SoundPlayer>([&](platform::SoundPlayer& s) {
        s.SetClip(platform::SoundLibrary::Shared().Get(geral["som"].AsString()));
        s.SetLoop(true);
        s.SetPitch(r["somPitch"].AsFloat());
        s.SetVolume(r["volume"].AsFloat());
    });
    const auto& p = r["ponta"];
    auto& ponta =
        scene.Create("ponta", &obj).Add<platform::SpriteDisplay>([&](platform::SpriteDisplay& s) {
            s.sprite = platform::Sprite::WithHeight(p["sprite"].AsString(), p["altura"].AsFloat());
            s.sprite.pivot = Par(p["pivo"]);
            s.sortingLayerName = camada;
            s.sortingOrder = PONTA;
        });
    obj.Add<TrailMouse>([&](TrailMouse& m) {
        m.render = &ponta;
        m.particle = &particulas;
        m.audioSource = &som;
    });
    return obj;
}

}  // namespace

Rabiscos& BuildRabiscos(platform::Scene& scene) {
    const auto valores = LeValoresCena("rabiscos.json");
    const auto& lista = valores["rabiscos"];
    auto& obj = scene.Create("Rabiscos");
    auto cria = [&](const char* nome) { return &Rabisco(scene, obj, nome, lista[nome], valores); };
    SceneObject* ruivaldo = cria("RUIVALDO");
    SceneObject* rutero = cria("RUTERO");
    SceneObject* bibo = cria("BIBO");
    SceneObject* norvina = cria("NORVINA");
    SceneObject* belota = cria("BELOTA");
    SceneObject* tavico = cria("TAVICO");
    SceneObject* quinzo = cria("QUINZO");
    return obj.Add<Rabiscos>([&](Rabiscos& r) {
        r.hideDelay = valores["hideDelay"].AsFloat();
        r.ruivaldo = ruivaldo, r.rutero = rutero, r.bibo = bibo, r.norvina = norvina;
        r.belota = belota, r.tavico = tavico, r.quinzo = quinzo;
    });
}
