#include "shop/CartaoLoja.h"

#include <cstdio>

#include "foundation/Cronometro.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiText.h"
#include "shop/Item.h"

using Status = ItemStatus;

namespace {

void Mostra(const platform::Ref<platform::SceneObject>& obj, bool ativo) {
    if (obj && obj->ActiveSelf() != ativo) obj->SetActive(ativo);
}

}  // namespace

std::string CartaoLoja::TempoRestante(int horas, int minutos, int segundos) {
    char texto[32];
    if (horas > 0)
        std::snprintf(texto, sizeof texto, "%d h %02d min", horas, minutos);
    else if (minutos > 0)
        std::snprintf(texto, sizeof texto, "%d min", minutos);
    else
        std::snprintf(texto, sizeof texto, "%d s", segundos > 0 ? segundos : 0);
    return texto;
}

void CartaoLoja::Atualiza() {
    const Item* i = item.Get();
    if (!i) return;
    const bool aVenda = i->StatusAtual() == Status::DISPONIVEL;
    Mostra(preco, aVenda);
    Mostra(posse, !aVenda);
    Mostra(ampulheta, !aVenda && i->temporario);
    if (aVenda || !txtPosse) return;
    std::string texto = "É seu!";
    if (i->temporario) {
        const Cronometro* c = i->Obj().Get<Cronometro>();
        texto = c ? TempoRestante(c->GetHoras(), c->GetMinutos(), c->GetSegundos()) : "";
    } else if (i->StatusAtual() == Status::SELECIONADO) {
        texto = "Usando!";
    }
    if (txtPosse->text != texto) txtPosse->SetText(std::move(texto));
}
