// Locking, combos, the bubble and the organic explosion of a trash item.
#include <string>

#include "foundation/Database.h"
#include "match/AvisosPartida.h"
#include "match/GameManager.h"
#include "match/Lixo.h"
#include "match/LixoResources.h"
#include "match/TextoNumero.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Body.h"
#include "platform/render/WorldText.h"

void Lixo::TravaLixo() {
    if (lixoTravado) return;
    lixoTravado = true;
    lixosTravadosCount += 1;
    if (auto* body = Obj().Get<platform::Body>()) {
        body->SetKinematic(true);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
    ShowLifeTime();
    AddNoCombo();
    CheckProntoParaColeta();
    if (auto* gm = Driver()) gm->AddPontos(gm->lancamento);
    if (auto* recursos = Recursos()) recursos->PlayAudio(tipo);
}

void Lixo::AddNoCombo() {
    // A combo whose items were all destroyed before the stroke ended (an explosion) was never
    // finished: its longest time must not leak into the next one.
    if (!lastInCombo) maxLifeTime = 0;
    if (lifeTime > maxLifeTime) maxLifeTime = lifeTime;
    if (!lastInCombo) {
        lastInCombo = this;
        comboList->emplace_back(this);
        return;
    }
    auto lista = lastInCombo->comboList;
    lista->emplace_back(this);
    comboList = lista;
    lastInCombo = this;
    SetComboLifeTime();

    if (auto* contador = InstantiateAnimator(numeroAnimacaoModelo, GATILHO_COMBO, 2))
        if (auto* texto = contador->GetInChildren<platform::WorldText>(true))
            texto->SetText("x " + std::to_string(comboList->size()));
}

void Lixo::SetComboLifeTime() {
    auto* gm = Driver();
    const int bonus = gm ? gm->comboBonusPorCento : 0;
    const int n = static_cast<int>(comboList->size());
    const float total = maxLifeTime + maxLifeTime * (static_cast<float>(n * bonus) / 100.f);
    platform::Log::Info("LifeTime: " + TextoNumero(total));
    for (auto& membro : *comboList)
        if (membro) membro->UpdateLifeTime(total);
}

void Lixo::FinalizaCombo() {
    auto lista = comboList;
    const int tamanho = static_cast<int>(lista->size());
    if (tamanho == 1) {
        lista->clear();
    } else if (auto* gm = Driver()) {
        gm->PlayAudioCombo(tamanho);
        gm->AddPontos(gm->itemEmCombo * tamanho);
        gm->CheckMissao(ControleMissoes::TIPO_MISSAO::FAZER_COMBOS, "", 1);
        gm->CheckMissao(ControleMissoes::TIPO_MISSAO::FAZER_COMBOS_NO_JOGO, "", 1);
    }
    lastInCombo = nullptr;
    maxLifeTime = 0;
}

void Lixo::CortaBolhaProtetora() {
    protecaoUsada = true;
    // The burst is drawn at the bubble's size, which is the item's.
    if (auto* estouro = InstantiateExplosaoLixo(modeloBolhaEstourando))
        estouro->localScale = Obj().localScale;
    if (bolhaProtetora) platform::Engine::Current().Destroy(*bolhaProtetora);
    bolhaProtetora = nullptr;
    if (auto* recursos = Recursos()) recursos->PlayAudioBolhaProtetora();
    platform::Log::Info("Orgânico! Proteção usada!");
}

void Lixo::ExplodeOrganico() {
    InstantiateExplosaoLixo(modeloExplosaoOrganico);
    if (auto* recursos = Recursos()) recursos->PlayAudio(Tipo::ORGANICO);
    travouLixoOrganico = true;
    if (auto* gm = Driver()) gm->pegouOrganico = true;
    auto& engine = platform::Engine::Current();
    engine.Destroy(Obj());
    // The rest of the wave goes with it: each item vanishes in a puff, so the loss is seen.
    for (auto& lixo : inSceneList)
        if (lixo && lixo.Get() != this) {
            lixo->InstantiateExplosaoLixo(lixo->modeloLixoSumindo);
            engine.Destroy(lixo->Obj());
        }
    if (auto* gm = Driver(); gm && gm->avisos) gm->avisos->OndaPerdida();
    platform::Log::Info("Opss... orgânico!");
    inSceneList.clear();
}
