#include "menu/ItemEspacoMenu.h"

#include <string>

#include "foundation/Database.h"
#include "menu/Ponteiro.h"
#include "platform/core/SceneObject.h"
#include "platform/render/WorldText.h"

platform::Vec3 ItemEspacoMenu::AnchorPosition() const {
    const platform::SceneObject* a = ancora.Get();
    return a ? a->localPosition : platform::Vec3{};
}

void ItemEspacoMenu::Start() {
    if (platform::WorldText* placar = placarEspaco.Get())
        placar->SetText(std::to_string(Database::GetBestScore(GetCenarioID())));
}

void ItemEspacoMenu::OnPointerDown() {
    if (!Ponteiro::ponteiroLiberado) return;
    ChamaPonteiroAqui();
}

void ItemEspacoMenu::ChamaPonteiroAqui() {
    Ponteiro* p = ponteiro.Get();
    if (!p) return;
    Ponteiro::ponteiroLiberado = false;
    p->MovePonteiroPara(*this);
}
