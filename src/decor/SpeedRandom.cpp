#include "decor/SpeedRandom.h"

#include <algorithm>
#include <cmath>

#include "decor/Sorteio.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace {

struct Faixa {
    float baixo, alto, ignora;
};

Faixa FaixaDe(float min, float max, float rangeIgnore) {
    return {min > max ? max : min, max, std::max(rangeIgnore, 0.f)};
}

bool Serve(float v, float ignora) {
    return v > ignora && v > 0 ? true : v < -ignora && v < 0;
}

}  // namespace

bool SpeedRandom::AdmiteVelocidade() const {
    const Faixa f = FaixaDe(min, max, rangeIgnore);
    return Serve(f.alto, f.ignora) || Serve(f.baixo, f.ignora);
}

float SpeedRandom::Sorteia() const {
    const Faixa f = FaixaDe(min, max, rangeIgnore);
    // A band that leaves only a sliver of the interval could take many draws: after enough of
    // them the nearest end that is allowed stands in.
    for (int i = 0; i < 10000; ++i) {
        const float v = decor::Real(f.baixo, f.alto);
        if (Serve(v, f.ignora)) return v;
    }
    return Serve(f.alto, f.ignora) ? f.alto : f.baixo;
}

void SpeedRandom::Start() {
    if (!AdmiteVelocidade()) {
        platform::Log::Warning("SpeedRandom em '" + Obj().Name() +
                               "': nenhuma velocidade fora da faixa ignorada; ficou como estava");
        return;
    }
    if (!parentControl) {
        if (auto* a = Obj().Get<platform::Animator>()) a->SetSpeed(std::fabs(Sorteia()));
        return;
    }
    for (auto* a : Obj().GetAllInChildren<platform::Animator>(true))
        a->SetSpeed(std::fabs(Sorteia()));
}
