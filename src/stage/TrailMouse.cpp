#include "stage/TrailMouse.h"

#include <cmath>

#include "platform/audio/SoundPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Pointer.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/TrailDrawer.h"
#include "toolkit/PauseAudios.h"
#include "toolkit/Util.h"

namespace {

constexpr float kGrausPorRadiano = 57.29578f;

platform::Vec2 PosicaoNaTela(const platform::SceneObject& objeto) {
    const platform::Camera* camera = platform::Camera::Main();
    return camera ? camera->WorldToScreen(objeto.Position()) : objeto.Position().XY();
}

}  // namespace

TrailMouse::TrailMouse(const TrailMouse& other)
    : Component(other),
      render(other.render),
      particle(other.particle),
      audioSource(other.audioSource),
      draggedPos(other.draggedPos),
      renderPos(other.renderPos),
      auxTimeReference(other.auxTimeReference),
      trailRenderer(other.trailRenderer),
      time(other.time),
      desaparecerComponentes(other.desaparecerComponentes) {}

void TrailMouse::Start() {
    SetComponentsEnabled(false);
    trailRenderer = Obj().Get<platform::TrailDrawer>();
}

void TrailMouse::Update() {
    using platform::Pointer;
    if (Pointer::PressedThisFrame()) {
        draggedPos = Pointer::Position();
        // A new stroke starts where the finger is: without this jump the ribbon would bridge
        // the end of the last stroke and the start of this one, and the tip's first direction
        // would point from the old place.
        MoveTrailMouse();
        for (auto* fita : Obj().GetAll<platform::TrailDrawer>()) fita->Clear();
        if (render) renderPos = PosicaoNaTela(render->Obj());
        auxTimeReference = 0;
    }
    if (Pointer::ReleasedThisFrame()) {
        LigaDesligaAudio(false);
        SetDesaparecerComponentes(true);
    }
    if (Pointer::IsHeld()) {
        const platform::Vec2 agora = Pointer::Position();
        if (agora.x != draggedPos.x || agora.y != draggedPos.y) {
            draggedPos = agora;
            MoveTrailMouse();
            RotateRenderer();
            SetComponentsEnabled(true);
            SetDesaparecerComponentes(false);
            LigaDesligaAudio(true);
        } else if (!desaparecerComponentes) {
            SetDesaparecerComponentes(true);
        }
    }
    if (desaparecerComponentes) {
        time -= platform::Time::DeltaTime();
        if (time < 0) {
            SetDesaparecerComponentes(false);
            SetComponentsEnabled(false);
        }
    }
}

void TrailMouse::SetEnable(bool mEnabled) {
    SetEnabled(mEnabled);
    if (!mEnabled) SetComponentsEnabled(false);
}

void TrailMouse::SetComponentsEnabled(bool mEnabled) {
    LigaDesligaAudio(false);
    if (render && render->Enabled() != mEnabled) render->SetEnabled(mEnabled);
    if (particle) {
        if (particle->emissionEnabled != mEnabled) particle->emissionEnabled = mEnabled;
        if (mEnabled && !particle->IsPlaying()) particle->Play();
    }
}

void TrailMouse::LigaDesligaAudio(bool liga) {
    platform::SoundPlayer* som = audioSource.Get();
    if (!som) return;
    if (!liga) {
        if (som->IsPlaying()) som->Pause();
        return;
    }
    if (som->IsPlaying()) return;
    // Every moving frame pauses and restarts the sound (SetComponentsEnabled stops it first);
    // going on from the pause keeps the scribble a continuous sound instead of a buzz of its
    // first milliseconds.
    if (som->IsPaused()) {
        if (!PauseAudios::PauseAll()) som->UnPause();
        return;
    }
    Util::PlayAudioSource(som);
}

void TrailMouse::SetDesaparecerComponentes(bool valor) {
    if (valor == desaparecerComponentes) return;
    desaparecerComponentes = valor;
    time = trailRenderer ? trailRenderer->time : 0.f;
}

void TrailMouse::MoveTrailMouse() {
    const platform::Camera* camera = platform::Camera::Main();
    if (!camera) return;
    const platform::Vec3 mundo = camera->ScreenToWorld(draggedPos, 0);
    platform::SceneObject& objeto = Obj();
    objeto.SetPosition({mundo.x, mundo.y, objeto.Position().z});
}

void TrailMouse::RotateRenderer() {
    if (!render) return;
    const platform::Vec2 d = draggedPos - renderPos;
    render->Obj().SetRotationZ(std::atan2(d.y, d.x) * kGrausPorRadiano);
    auxTimeReference += platform::Time::DeltaTime();
    if (auxTimeReference > maxTimeUpdadeReference) {
        auxTimeReference = 0;
        renderPos = PosicaoNaTela(render->Obj());
    }
}
