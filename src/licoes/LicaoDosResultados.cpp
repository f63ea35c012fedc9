#include "licoes/LicaoDosResultados.h"

#include <cmath>
#include <string>

#include "licoes/FatosDoLixo.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"

namespace {

constexpr float kPop = 0.35f;

}  // namespace

void LicaoDosResultados::Mostra(const FatoDoLixo& fato) {
    if (imagem) imagem->sprite = platform::Sprite(fato.sprite);
    if (texto) {
        std::string t = TEXTO;
        t.replace(t.find("{0}"), 3, fato.nome);
        texto->SetText(t);
    }
    chip.Mostra(fato.tipo);
    if (!Obj().ActiveSelf()) AbreEspaco();
    tempo_ = 0;
    Obj().localScale = {0.6f, 0.6f, 1};
    Obj().SetActive(true);
}

void LicaoDosResultados::AbreEspaco() {
    auto* caixa = Obj().Parent();
    auto* retCaixa = caixa ? caixa->Get<platform::UiRect>() : nullptr;
    auto* retFaixa = Obj().Get<platform::UiRect>();
    auto* retMensagem = mensagem ? mensagem->Obj().Get<platform::UiRect>() : nullptr;
    if (!retCaixa || !retFaixa || !retMensagem) return;
    retCaixa->size.y += crescimentoDaCaixa;
    caixa->localPosition.y += crescimentoDaCaixa / 2;
    // The strip hangs from the box's foot; the message takes what is left above it.
    const float metade = retCaixa->size.y / 2;
    const float topoDaFaixa = -metade + Obj().localPosition.y + retFaixa->size.y / 2;
    const float baixo = topoDaFaixa + 4, alto = metade - 8;
    retMensagem->size.y = alto - baixo;
    mensagem->Obj().localPosition.y = (alto + baixo) / 2;
}

void LicaoDosResultados::Update() {
    if (tempo_ < 0 || tempo_ >= kPop) return;
    tempo_ += platform::Time::DeltaTime();
    // Overshoots a little and settles, like the results' other arrivals.
    const float t = platform::Clamp01(tempo_ / kPop);
    const float s = 1.f + 0.12f * std::sin(t * platform::kPi) - 0.4f * (1 - t) * (1 - t);
    Obj().localScale = {s, s, 1};
}
