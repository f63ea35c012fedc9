#include "menu/Cenarios.h"

#include <string>

#include "menu/GameSetup.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"

platform::StaticSlot<Cenarios> Cenarios::instance;

void Cenarios::Awake() {
    auto& engine = platform::Engine::Current();
    if (instance.IsLive()) {
        // Hidden now, gone at the end of the frame: the copy is never seen.
        Obj().SetActive(false);
        engine.Destroy(Obj());
        return;
    }
    // The engine keeps its listeners for good; this one asks first whether the set still lives.
    platform::Ref<Cenarios> eu(this);
    engine.OnSceneLoaded([eu](const std::string& nome) {
        if (Cenarios* c = eu.Get()) c->CenaCarregada(nome);
    });
    cenarios = {bosque, parque, estacionamento, fonte, lago, cantina};
    instance.Set(this);
    // The last place (CANTINA) is never the first background: it is earned by playing there.
    // A generator of its own: the set may be made in the match scene, whose draws it must not
    // shift.
    platform::SystemRandom sorteio;
    indexCenario = sorteio.Next(0, static_cast<int>(cenarios.size()) - 1);
    SetCenario(indexCenario);
}

void Cenarios::SetCenario(int i) {
    for (size_t j = 0; j < cenarios.size(); ++j)
        if (platform::SceneObject* fundo = cenarios[j].Get())
            fundo->SetActive(static_cast<int>(j) == i);
}

void Cenarios::CenaCarregada(const std::string& nome) {
    if (nome != GameSetup::CENA_JOGO || !GameSetup::Instance()) return;
    indexCenario = GameSetup::Instance()->CenarioId();
    SetCenario(indexCenario);
}
