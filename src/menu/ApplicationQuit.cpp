#include "menu/ApplicationQuit.h"

#include "menu/PortaoAdulto.h"
#include "platform/device/Application.h"
#include "platform/input/BackKey.h"

void ApplicationQuit::Update() {
    if (!platform::BackKey::PressedThisFrame()) return;
    if (const PortaoAdulto* p = portao.Get(); p && p->TemATeclaVoltar()) return;
    platform::Application::Quit();
}
