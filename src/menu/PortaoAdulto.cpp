#include "menu/PortaoAdulto.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/render/UiText.h"

ContaDoPortao ContaDoPortao::Sorteia() {
    ContaDoPortao c;
    c.a = platform::Random::Range(2, 10);
    c.b = platform::Random::Range(2, 10);
    const int soma = c.a + c.b;
    // Near misses, so that the sum must really be done: one or two away on either side.
    static constexpr std::array<int, 4> desvios{-2, -1, 1, 2};
    std::array<int, 3> valores{soma, 0, 0};
    for (int i = 1; i < 3;) {
        const int v = soma + desvios[static_cast<size_t>(platform::Random::Range(0, 4))];
        if (v > 0 && std::find(valores.begin(), valores.begin() + i, v) == valores.begin() + i)
            valores[static_cast<size_t>(i++)] = v;
    }
    c.certa = platform::Random::Range(0, 3);
    std::swap(valores[0], valores[static_cast<size_t>(c.certa)]);
    c.respostas = valores;
    return c;
}

std::string ContaDoPortao::Pergunta() const {
    return "Peça a um adulto: quanto é " + std::to_string(a) + " + " + std::to_string(b) + "?";
}

void PortaoAdulto::Abre(std::string url) {
    url_ = std::move(url);
    conta_ = ContaDoPortao::Sorteia();
    if (platform::UiText* p = pergunta.Get()) p->SetText(conta_.Pergunta());
    for (size_t i = 0; i < respostas.size(); ++i)
        if (platform::UiText* r = respostas[i].Get())
            r->SetText(std::to_string(conta_.respostas[i]));
    Obj().SetActive(true);
}

void PortaoAdulto::Fecha() {
    if (Aberto()) fechadoNoQuadro_ = platform::Time::FrameCount();
    Obj().SetActive(false);
}

bool PortaoAdulto::TemATeclaVoltar() const {
    return Aberto() || fechadoNoQuadro_ == platform::Time::FrameCount();
}

bool PortaoAdulto::Aberto() const {
    return Obj().ActiveInHierarchy();
}

void PortaoAdulto::Responde(int indice) {
    if (!Aberto()) return;
    Fecha();
    if (indice != conta_.certa) {
        platform::Log::Info("Portão do adulto: resposta errada, nada foi aberto.");
        return;
    }
    platform::Application::OpenUrl(url_);
}

void CliqueRespostaPortao::ActionFinishClique() {
    isBloqueado = false;
    if (PortaoAdulto* p = portao.Get()) p->Responde(indice);
}
