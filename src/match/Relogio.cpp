#include "match/Relogio.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/SectorDisplay.h"

using platform::SectorDisplay;

platform::SectorDisplay* Relogio::Display() {
    if (!spriteAnimacao && Owner()) spriteAnimacao = Obj().Get<SectorDisplay>();
    return spriteAnimacao.Get();
}

void Relogio::Awake() {
    if (SectorDisplay* d = Display()) {
        auxAngulo_ = d->GetFloat("_Angle");
        auxCor_ = d->color;
        guardouMaterial_ = true;
    }
    UpdateMaterial(1);
    if (timeTotal != 0) {
        autonomo = true;
        auxTimeTotal = incremetar ? 0 : timeTotal;
    }
}

void Relogio::UpdateMaterial(float value) {
    angulo_ = platform::Lerp(ANGULO_VAZIO, ANGULO_CHEIO, platform::Clamp01(value));
    if (SectorDisplay* d = Display()) d->SetFloat("_Angle", angulo_);
}

void Relogio::Update() {
    if (timeTotal != 0) UpdateMaterial(auxTimeTotal / timeTotal);
    if (!autonomo) return;
    const float dt = platform::Time::DeltaTime();
    if (incremetar) {
        if (auxTimeTotal < timeTotal) auxTimeTotal += dt;
    } else if (auxTimeTotal > 0) {
        auxTimeTotal -= dt;
    }
}

void Relogio::StartTime(float tempoTotal, bool contaParaCima) {
    SetTime(tempoTotal, contaParaCima);
    autonomo = true;
}

void Relogio::SetTime(float tempoTotal, bool contaParaCima) {
    timeTotal = tempoTotal;
    incremetar = contaParaCima;
    autonomo = false;
    auxTimeTotal = contaParaCima ? 0 : tempoTotal;
}

void Relogio::Decrementa(float time) {
    if (auxTimeTotal > 0) auxTimeTotal -= time;
}

void Relogio::Incrementa(float time) {
    if (auxTimeTotal < timeTotal) auxTimeTotal += time;
}

void Relogio::OnDestroy() {
    if (!guardouMaterial_) return;
    if (SectorDisplay* d = spriteAnimacao.Get()) {
        d->SetFloat("_Angle", auxAngulo_);
        d->color = auxCor_;
    }
}
