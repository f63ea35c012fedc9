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
bool Caixa(const platform::BoxShape* forma, const Projecao& p, Vec2& centro, Vec2& meia) {
    if (!forma) return false;
    const platform::OrientedBox caixa = forma->WorldBox();
    centro = p.Janela(caixa.centre);
    meia = caixa.halfExtents * p.pixelsPorUnidade;
    return true;
}

Projecao Projeta(const platform::Camera& camera, const Visao& v) {
    return {camera, v.tela.y, v.tela.y / (2 * camera.orthographicSize)};
}

void LeTutorial(Tutorial* tutorial, const Projecao& p, Visao& v) {
    if (!tutorial || !tutorial->IsActiveAndEnabled()) return;
    v.tutorial.aberto = true;
    const auto* dica = tutorial->dicaContinuar.Get();
    v.tutorial.aceitaToque = dica ? dica->ActiveInHierarchy() : !tutorial->isBloqueada;
    Vec2 meia;
    if (!Caixa(tutorial->Obj().Get<platform::BoxShape>(), p, v.tutorial.ponto, meia))
        v.tutorial.ponto = v.tela * 0.5f;
}

}  // namespace

// Looking components up costs more than the rest of a frame's reading: do it once per item.
const LeitorDeTela::Conhecido* LeitorDeTela::Conhece(platform::SceneObject& obj) {
    for (const Conhecido& c : conhecidos_)
        if (c.obj == &obj) return &c;
    Lixo* lixo = obj.Get<Lixo>();
    if (!lixo) return nullptr;
    conhecidos_.push_back(
        {lixo, lixo, &obj, proximoId_++, obj.Get<platform::BoxShape>(), obj.Get<platform::Body>()});
    return &conhecidos_.back();
}

// Components are only ever appended, so the first live shape stays the first while it lives:
// the one found before is the one a fresh look-up would find, until it dies or the basket changes.
// (A basket gone and another made at its address is caught too: the old shape died with it.)
const platform::BoxShape* LeitorDeTela::FormaDoCesto(CestoConhecido& conhecido,
                                                     const platform::SceneObject* cesto) {
    if (!cesto) return nullptr;
    const platform::BoxShape* forma = conhecido.forma.Get();
    if (conhecido.obj == cesto && forma) return forma;
    conhecido.obj = cesto;
    conhecido.forma = cesto->Get<platform::BoxShape>();
    return conhecido.forma.Get();
}

// Each basket shows its material by colour, pictogram and word: its side's kind.
void LeitorDeTela::LeCestos(const GameManager& gm, const platform::Camera& camera, Visao& v) {
    const Projecao p = Projeta(camera, v);
    const std::pair<const platform::SceneObject*, LixoTipo> lados[] = {
        {gm.cestoEsquerdo.Get(), gm.tipoEsquerdo}, {gm.cestoDireito.Get(), gm.tipoDireito}};
    for (size_t lado = 0; lado < 2; ++lado) {
        const auto [obj, tipo] = lados[lado];
        CestoVisto c;
        if (!obj || !obj->ActiveInHierarchy() ||
            !Caixa(FormaDoCesto(cestos_[lado], obj), p, c.posicao, c.meiaCaixa))
            continue;
        c.tipo = tipo;
        v.cestos.push_back(c);
    }
}

// Scanning the scene is what costs: look things up once per scene, then follow references.
void LeitorDeTela::Procura(platform::Engine& engine) {
    if (gm_) return;
    gm_ = engine.FindObjectOfType<GameManager>();
    tutorial_ = gm_ ? engine.FindObjectOfType<Tutorial>() : nullptr;
}

Visao LeitorDeTela::Le(platform::Engine& engine) {
    Visao v;
    Le(engine, v);
    return v;
}

void LeitorDeTela::Le(platform::Engine& engine, Visao& v) {
    // Everything is set anew; only the lists' room is kept from the frame before.
    v.agora = platform::Time::RealtimeSinceStartup();
    v.tela = engine.ScreenSize();
    v.fase = FaseVista::ESPERA;
    v.cameraParada = true;
    v.itens.clear();
    v.cestos.clear();
    v.tutorial = {};
    // Forget the items that are gone, so the list stays as short as the screen's.
    // (Before any address is compared: a new object may take a gone one's place.)
    // Reading only destroys nothing, so what lives now lives until this call returns.
    for (Conhecido& c : conhecidos_) c.vivo = c.lixo.Get();
    std::erase_if(conhecidos_, [](const Conhecido& c) { return !c.vivo; });

    if (!camera_) camera_ = platform::Camera::Main();
    const platform::Camera* camera = camera_.Get();
    if (!camera) return;
    const Projecao p = Projeta(*camera, v);
    const Vec2 centro = camera->Centre();
    v.cameraParada = Vec2::Distance(centro, cameraAntes_) < 1e-4f;
    cameraAntes_ = centro;

    Procura(engine);
    LeTutorial(tutorial_.Get(), p, v);
    GameManager* gm = gm_.Get();
    if (!gm || !gm->IsActiveAndEnabled()) return;
    if (gm->startGame) v.fase = gm->IsMecanicaColeta() ? FaseVista::COLETA : FaseVista::LANCAMENTO;
    LeCestos(*gm, *camera, v);

    // The driver throws every item as its own child.
    for (platform::SceneObject* filho : gm->Obj().Children()) {
        if (!filho->ActiveInHierarchy()) continue;
        const Conhecido* c = Conhece(*filho);
        const Lixo* lixo = c ? c->vivo : nullptr;
        ItemVisto item;
        if (!lixo || !Caixa(c->forma.Get(), p, item.posicao, item.meiaCaixa)) continue;
        item.id = c->id;
        item.tipo = lixo->GetTipo();
        item.travado = lixo->lixoTravado;
        const auto* corpo = c->corpo.Get();
        item.voando = !corpo || !corpo->IsKinematic();
        item.tempoRestante = lixo->lifeTime;
        v.itens.push_back(item);
    }
}
