#include "menu/ApplicationQuit.h"

#include "platform/core/SceneObject.h"
#include "platform/device/Application.h"
#include "platform/input/BackKey.h"

void ApplicationQuit::Update() {
    if (!platform::BackKey::PressedThisFrame()) return;
    if (const platform::SceneObject* d = emFrente.Get(); d && d->ActiveInHierarchy()) return;
    platform::Application::Quit();
}
