#include "bot/LeitorDeTela.h"

#include <algorithm>

#include "match/GameManager.h"
#include "match/Lixo.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/Camera.h"
#include "stage/Tutorial.h"

using platform::Vec2;

namespace {

struct Projecao {
    const platform::Camera& camera;
    float alturaTela;
    float pixelsPorUnidade;

    Vec2 Janela(Vec2 mundo) const {
        const Vec2 tela = camera.WorldToScreen({mundo.x, mundo.y, 0});
        return {tela.x, alturaTela - tela.y};
    }
};

// The area a finger must touch, as the pointer sees it (the touch shape, not the picture).
bool Caixa(const platform::SceneObject& obj, const Projecao& p, Vec2& centro, Vec2& meia) {
    const auto* forma = obj.Get<platform::BoxShape>();
    if (!forma) return false;
    const platform::OrientedBox caixa = forma->WorldBox();
    centro = p.Janela(caixa.centre);
    meia = caixa.halfExtents * p.pixelsPorUnidade;
    return true;
}

void LeCestos(platform::Engine& engine, const GameManager& gm, const Projecao& p, Visao& v) {
    for (auto* obj : engine.FindAllWithTag(Lixo::TAG_CESTO)) {
        CestoVisto c;
        if (!Caixa(*obj, p, c.posicao, c.meiaCaixa)) continue;
        // Each basket shows its material by colour, pictogram and word: its side's kind.
        if (gm.cestoEsquerdo.Get() == obj)
            c.tipo = gm.tipoEsquerdo;
        else if (gm.cestoDireito.Get() == obj)
            c.tipo = gm.tipoDireito;
        else
            continue;
        v.cestos.push_back(c);
    }
}

void LeTutorial(platform::Engine& engine, const Projecao& p, Visao& v) {
    auto* tutorial = engine.FindObjectOfType<Tutorial>();
    if (!tutorial) return;
    v.tutorial.aberto = true;
    const auto* dica = tutorial->dicaContinuar.Get();
    v.tutorial.aceitaToque = dica ? dica->ActiveInHierarchy() : !tutorial->isBloqueada;
    Vec2 meia;
    if (!Caixa(tutorial->Obj(), p, v.tutorial.ponto, meia)) v.tutorial.ponto = v.tela * 0.5f;
}

}  // namespace

uint64_t LeitorDeTela::IdDe(Lixo& lixo) {
    for (auto& [ref, id] : conhecidos_)
        if (ref.Get() == &lixo) return id;
    conhecidos_.emplace_back(platform::Ref<Lixo>(lixo), proximoId_);
    return proximoId_++;
}

Visao LeitorDeTela::Le(platform::Engine& engine) {
    Visao v;
    v.agora = platform::Time::RealtimeSinceStartup();
    v.tela = engine.ScreenSize();
    // Forget the items that are gone, so the list stays as short as the screen's.
    std::erase_if(conhecidos_, [](const auto& par) { return !par.first; });

    const auto* camera = platform::Camera::Main();
    if (!camera) return v;
    const float ppu = v.tela.y / (2 * camera->orthographicSize);
    const Projecao p{*camera, v.tela.y, ppu};
    const Vec2 centro = camera->Centre();
    v.cameraParada = Vec2::Distance(centro, cameraAntes_) < 1e-4f;
    cameraAntes_ = centro;

    LeTutorial(engine, p, v);
    auto* gm = engine.FindObjectOfType<GameManager>();
    if (!gm) return v;
    if (gm->startGame) v.fase = gm->IsMecanicaColeta() ? FaseVista::COLETA : FaseVista::LANCAMENTO;
    LeCestos(engine, *gm, p, v);

    for (Lixo* lixo : engine.FindObjectsOfType<Lixo>()) {
        ItemVisto item;
        if (!Caixa(lixo->Obj(), p, item.posicao, item.meiaCaixa)) continue;
        item.id = IdDe(*lixo);
        item.tipo = lixo->GetTipo();
        item.travado = lixo->lixoTravado;
        const auto* corpo = lixo->Obj().Get<platform::Body>();
        item.voando = !corpo || !corpo->IsKinematic();
        item.tempoRestante = lixo->lifeTime;
        v.itens.push_back(item);
    }
    return v;
}
