#include "roster/CliquePresente.h"

#include "platform/audio/SoundPlayer.h"
#include "platform/core/SceneObject.h"
#include "roster/GradeDePresentes.h"
#include "toolkit/Util.h"

namespace {

constexpr size_t kPlayerDoClique = 1;

}  // namespace

void CliquePresente::EventoClique() {
    GradeDePresentes* grade = GradeDePresentes::FindMe();
    auto clip = grade ? grade->ContainsAudio(static_cast<int>(Obj().SiblingIndex())) : nullptr;
    platform::SceneObject* gerente = soundManager.Get();
    auto players =
        gerente ? gerente->GetAll<platform::SoundPlayer>() : std::vector<platform::SoundPlayer*>{};
    if (!clip || players.size() <= kPlayerDoClique) {
        SomClique::EventoClique();
        return;
    }
    players[kPlayerDoClique]->SetClip(clip);
    Util::PlayAudioSource(players[kPlayerDoClique]);
}

void CliquePresente::ActionFinishClique() {
    isBloqueado = false;
}
