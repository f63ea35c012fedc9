#include "menu/PersistencyFundoManager.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

void PersistencyFundoManager::Awake() {
    platform::Ref<PersistencyFundoManager> eu(this);
    platform::Engine::Current().OnSceneLoaded([eu](const std::string& cena) {
        if (PersistencyFundoManager* m = eu.Get()) m->SceneLoaded(cena);
    });
}

void PersistencyFundoManager::SceneLoaded(const std::string& cena) {
    if (!fundo) fundo = platform::Engine::Current().Find("Fundo");
    // Find sees active objects only: a hidden "Fundo" is known from the first look on.
    if (platform::SceneObject* f = fundo.Get()) f->SetActive(cena != nomeCenaGame);
}
