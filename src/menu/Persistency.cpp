#include "menu/Persistency.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

void Persistency::Awake() {
    if (!isStarted) return;
    copia_ = true;
    Obj().SetActive(false);  // never seen: it is gone at the end of this frame
    platform::Engine::Current().Destroy(Obj());
}

void Persistency::Start() {
    if (copia_) return;
    Obj().KeepAcrossScenes();
    isStarted = true;
}
