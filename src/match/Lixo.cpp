#include "match/Lixo.h"

#include <algorithm>

#include "foundation/Database.h"
#include "match/GameManager.h"
#include "match/LixoResources.h"
#include "match/OuvinteDaColeta.h"
#include "match/Relogio.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteDisplay.h"

float Lixo::maxLifeTime = 0;
platform::Ref<Lixo> Lixo::lastInCombo;
bool Lixo::travouLixoOrganico = false;
bool Lixo::decrementaRelogio = false;
platform::StaticSlot<GameManager> Lixo::gameManager;
int32_t Lixo::lixosTravadosCount = 0;
std::vector<platform::Ref<Lixo>> Lixo::inSceneList;

namespace {

void Remove(Lixo::ComboList& lista, const Lixo* lixo) {
    lista.erase(std::remove_if(lista.begin(), lista.end(),
                               [&](const platform::Ref<Lixo>& r) { return r.Get() == lixo; }),
                lista.end());
}

}  // namespace

Lixo::Lixo(const Lixo& other)
    : Component(other),
      modeloLixoTimer(other.modeloLixoTimer),
      modeloLixoSumindo(other.modeloLixoSumindo),
      modeloExplosaoOrganico(other.modeloExplosaoOrganico),
      modeloBolhaProtetora(other.modeloBolhaProtetora),
      modeloBolhaEstourando(other.modeloBolhaEstourando),
      numeroAnimacaoModelo(other.numeroAnimacaoModelo),
      posicaoRelogio(other.posicaoRelogio),
      tipo(other.tipo),
      bolhaProtetora(other.bolhaProtetora),
      protecaoUsada(other.protecaoUsada),
      relogio(other.relogio) {}

void Lixo::OnCloned(const platform::CloneMap& map) {
    // A copied bubble or clock belongs to the copy, never to the original.
    bolhaProtetora = bolhaProtetora ? map.Copy(bolhaProtetora.Get()) : nullptr;
    relogio = nullptr;
}

std::string Lixo::GetStringNomeProprio(Tipo tipoLixo) {
    switch (tipoLixo) {
        case Tipo::PLASTICO:
            return "PLÁSTICO";
        case Tipo::PAPEL:
            return "PAPEL";
        case Tipo::METAL:
            return "METAL";
        case Tipo::VIDRO:
            return "VIDRO";
        case Tipo::ORGANICO:
            return "ORGÂNICO";
    }
    return ToString(tipoLixo);
}

void Lixo::SetGameManager(GameManager* obj) {
    gameManager.Set(obj);
}

void Lixo::DestroyLixos() {
    for (auto& lixo : std::vector<platform::Ref<Lixo>>(inSceneList))
        if (lixo) platform::Engine::Current().Destroy(lixo->Obj());
}

void Lixo::ReiniciaEstadoCompartilhado() {
    maxLifeTime = 0;
    lastInCombo = nullptr;
    travouLixoOrganico = false;
    decrementaRelogio = false;
    gameManager.Clear();
    lixosTravadosCount = 0;
    inSceneList.clear();
}

GameManager* Lixo::Driver() const {
    return gameManager.IsLive() ? gameManager.Get() : nullptr;
}

LixoResources* Lixo::Recursos() const {
    auto* gm = Driver();
    return gm ? gm->Obj().Get<LixoResources>() : nullptr;
}

void Lixo::SetTipo(Tipo novoTipo, int spriteIndex) {
    auto* recursos = Recursos();
    if (!recursos)
        throw std::logic_error(
            "Lixo::SetTipo needs the match driver's LixoResources: start the "
            "driver before dressing items");
    SetTipo(novoTipo, recursos->GetSprite(novoTipo, spriteIndex));
}

void Lixo::SetTipo(Tipo novoTipo, const platform::Sprite& sprite) {
    SetTipoGetRenderer(novoTipo).SetSprite(sprite);
}

platform::SpriteDisplay& Lixo::SetTipoGetRenderer(Tipo novoTipo) {
    tipo = novoTipo;
    auto& display = Obj().GetOrThrow<platform::SpriteDisplay>();
    if (tipo == Tipo::ORGANICO) {
        display.sortingOrder = -9;
        if (Database::GetPoderLoja(ItemTipo::BOLHA) && Obj().Children().empty() &&
            modeloBolhaProtetora.build) {
            auto& bolha =
                platform::Engine::Current().Instantiate(modeloBolhaProtetora, Obj().Position());
            bolha.SetParent(&Obj());
            bolhaProtetora = &bolha;
        }
    }
    return display;
}

void Lixo::UpdateLifeTime(float newLifeTime) {
    lifeTime = newLifeTime;
    if (!relogio) return;
    relogio->timeTotal = newLifeTime;
    relogio->incremetar = false;
    relogio->auxTimeTotal = newLifeTime;
    relogio->autonomo = false;
}

void Lixo::ShowLifeTime() {
    if (!modeloLixoTimer.build) return;
    const float escala = Obj().localScale.x;
    auto& obj = platform::Engine::Current().Instantiate(
        modeloLixoTimer,
        Obj().Position() + platform::Vec3{posicaoRelogio.x * escala, posicaoRelogio.y * escala, 0});
    relogio = obj.Get<Relogio>();
    UpdateLifeTime(lifeTime);
    obj.SetParent(&Obj());
    obj.SetActive(false);
}

void Lixo::Start() {
    inSceneList.emplace_back(this);
}

void Lixo::Update() {
    if (!lixoTravado) return;
    auto* gm = Driver();
    const bool congelado = gm && gm->auxDedoCongelante;
    if (!congelado && decrementaRelogio) {
        const float dt = platform::Time::DeltaTime();
        if (relogio && !relogio->Obj().ActiveSelf()) relogio->Obj().SetActive(true);
        lifeTime -= dt;
        if (relogio && relogio->auxTimeTotal > 0) relogio->auxTimeTotal -= dt;
    }
    if (lifeTime < 0) FinalizaLifeTime();
}

void Lixo::FinalizaLifeTime() {
    platform::Log::Info("Tempo acabou!");
    InstantiateExplosaoLixo(modeloLixoSumindo);
    platform::Engine::Current().Destroy(Obj());
    OuvinteDaColeta::AvisaExpirou(*this);
}

void Lixo::CheckProntoParaColeta() {
    auto* gm = Driver();
    if (!gm) return;
    const auto emCena = static_cast<int32_t>(inSceneList.size());
    if (emCena == lixosTravadosCount && emCena >= 1 && gm->carga == 0)
        gm->SetMecanica(GameManager::Mecanica::COLETA);
}

void Lixo::OnDestroy() {
    Remove(inSceneList, this);
    if (inSceneList.empty()) lixosTravadosCount = 0;
    Remove(*comboList, this);
    CheckProntoParaColeta();
}

platform::SceneObject* Lixo::InstantiateExplosaoLixo(const platform::ObjectTemplate& modelo) {
    if (!modelo.build) return nullptr;
    auto& engine = platform::Engine::Current();
    auto& efeito = engine.Instantiate(modelo, Obj().Position(), 0);
    const auto* particulas = efeito.GetInChildren<platform::ParticleEmitter>(true);
    engine.Destroy(efeito, particulas ? particulas->duration : 0);
    return &efeito;
}

platform::SceneObject* Lixo::InstantiateAnimator(const platform::ObjectTemplate& modelo,
                                                 const std::string& gatilho, float timeDestroy) {
    if (!modelo.build) return nullptr;
    auto& engine = platform::Engine::Current();
    auto& obj = engine.Instantiate(modelo, Obj().Position(), 0);
    if (auto* animador = obj.GetInChildren<platform::Animator>(true)) animador->SetTrigger(gatilho);
    engine.Destroy(obj, timeDestroy);
    return &obj;
}

void Lixo::DeslizaPara(platform::Vec2 destino, float segundos) {
    ++deslize_;
    if (segundos <= 0) {
        Obj().SetPosition({destino.x, destino.y, 0});
        return;
    }
    StartRoutine(Deslize(Obj().Position().XY(), destino, segundos, deslize_));
}

platform::Routine Lixo::Deslize(platform::Vec2 de, platform::Vec2 para, float segundos, int id) {
    for (float t = 0; id == deslize_;) {
        t = std::min(segundos, t + static_cast<float>(platform::Time::DeltaTime()));
        const float u = t / segundos;
        const float suave = u * u * (3 - 2 * u);
        const auto p = platform::Vec2::Lerp(de, para, suave);
        Obj().SetPosition({p.x, p.y, Obj().Position().z});
        if (t >= segundos) break;
        co_await platform::NextFrame();
    }
}

Lixo& Lixo::Clone() {
    auto& original = Obj();
    const auto pos = original.Position();
    const float passo = pos.x > 0 ? 2.f : (pos.x < 0 ? -2.f : 0.f);
    auto& obj = platform::Engine::Current().Instantiate(original, {pos.x - passo, pos.y, pos.z},
                                                        original.RotationZ(), original.Parent());
    auto& copia = obj.GetOrThrow<Lixo>();
    copia.SetTipo(tipo, Obj().GetOrThrow<platform::SpriteDisplay>().sprite);
    copia.lifeTime = lifeTime;
    return copia;
}
