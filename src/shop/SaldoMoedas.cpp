#include "shop/SaldoMoedas.h"

#include <string>

#include "foundation/Database.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiText.h"

void SaldoMoedas::Atualiza() {
    const int moedas = Database::GetMoedas();
    if (moedas == mostrado) return;
    if (auto* texto = Obj().Get<platform::UiText>()) {
        texto->SetText(std::to_string(moedas));
        mostrado = moedas;
    }
}
