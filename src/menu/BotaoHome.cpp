#include "menu/BotaoHome.h"

#include "menu/PortaoAdulto.h"
#include "platform/device/Application.h"
#include "platform/input/BackKey.h"

void BotaoHome::ActionFinishClique() {
    if (PortaoAdulto* p = portao.Get())
        p->Abre(Url());
    else
        platform::Application::OpenUrl(Url());
    isBloqueado = false;
}

void BotaoHome::Update() {
    if (!platform::BackKey::PressedThisFrame()) return;
    if (PortaoAdulto* p = portao.Get(); p && p->TemATeclaVoltar()) {
        p->Fecha();
        return;
    }
    platform::Application::Quit();
}
