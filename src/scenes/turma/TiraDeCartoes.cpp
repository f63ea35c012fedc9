#include "scenes/turma/TiraDeCartoes.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Pointer.h"
#include "platform/render/Canvas.h"
#include "roster/ConfigBrivanos.h"
#include "roster/PersonagemMono.h"

namespace {

float LarguraDoCanvas(const platform::SceneObject& o) {
    const auto* canvas = o.GetInParent<platform::Canvas>();
    return canvas ? canvas->Size().x : 1280.f;
}

float EscalaDoCanvas(const platform::SceneObject& o) {
    const auto* canvas = o.GetInParent<platform::Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.f;
}

}  // namespace

int TiraDeCartoes::Cartoes() const {
    return static_cast<int>(Obj().Children().size());
}

int TiraDeCartoes::Visiveis() const {
    const float livre = LarguraDoCanvas(Obj()) - 2 * margemLateral;
    const int cabem = static_cast<int>((livre + espaco) / (larguraCartao + espaco));
    return std::clamp(cabem, 1, std::max(1, Cartoes()));
}

int TiraDeCartoes::Ultimo() const {
    return std::max(0, Cartoes() - Visiveis());
}

float TiraDeCartoes::Alvo() const {
    // The shown cards sit centred; the row moves left by one card per page.
    const float passo = larguraCartao + espaco;
    return -primeiro_ * passo - (Visiveis() - 1) * passo * 0.5f;
}

void TiraDeCartoes::Start() {
    // Open on the chosen friend, so the child sees at once who plays along.
    if (const ConfigBrivanos* config = ConfigBrivanos::FindMe())
        if (const Personagem* escolhido = config->GetPersonagem()) {
            const auto& cartoes = Obj().Children();
            for (size_t i = 0; i < cartoes.size(); ++i)
                if (auto* c = cartoes[i]->GetInChildren<PersonagemMono>(true);
                    c && config->ParsePersonagem(c->personagem) == escolhido)
                    primeiro_ = std::min(static_cast<int>(i), Ultimo());
        }
    atual_ = Alvo();
    Posiciona(atual_);
    MostraSoAPagina();
    AtualizaSetas();
}

void TiraDeCartoes::Passa(int direcao) {
    primeiro_ = std::clamp(primeiro_ + direcao, 0, Ultimo());
    AtualizaSetas();
}

void TiraDeCartoes::Update() {
    Arrasto();
    const float alvo = Alvo();
    if (std::abs(alvo - atual_) < 0.5f) {
        if (atual_ != alvo) Posiciona(atual_ = alvo);
        MostraSoAPagina();
        return;
    }
    // Eases towards the page: a quick glide that slows as it lands.
    const float k = 1 - std::exp(-platform::Time::DeltaTime() * 4.6f / segundosDeslize);
    atual_ += (alvo - atual_) * k;
    Posiciona(atual_);
}

void TiraDeCartoes::Arrasto() {
    const float x = platform::Pointer::Position().x / EscalaDoCanvas(Obj());
    if (platform::Pointer::PressedThisFrame()) {
        tocando_ = true;
        inicioToque_ = x;
    }
    if (!platform::Pointer::ReleasedThisFrame() || !tocando_) return;
    tocando_ = false;
    const float arrasto = x - inicioToque_;
    if (std::abs(arrasto) >= arrastoMinimo) Passa(arrasto < 0 ? 1 : -1);
}

void TiraDeCartoes::Posiciona(float deslocamento) {
    const float passo = larguraCartao + espaco;
    const auto& cartoes = Obj().Children();
    for (size_t i = 0; i < cartoes.size(); ++i) {
        cartoes[i]->localPosition.x = deslocamento + static_cast<float>(i) * passo;
        cartoes[i]->SetActive(true);  // every card shows while the row slides
    }
}

void TiraDeCartoes::MostraSoAPagina() {
    // At rest, a card cut by the screen's edge would only be clutter under the arrows.
    const auto& cartoes = Obj().Children();
    for (size_t i = 0; i < cartoes.size(); ++i) {
        const int n = static_cast<int>(i);
        const bool naPagina = n >= primeiro_ && n < primeiro_ + Visiveis();
        if (cartoes[i]->ActiveSelf() != naPagina) cartoes[i]->SetActive(naPagina);
    }
}

void TiraDeCartoes::AtualizaSetas() {
    if (setaEsquerda) setaEsquerda->SetActive(primeiro_ > 0);
    if (setaDireita) setaDireita->SetActive(primeiro_ < Ultimo());
}

void CliqueSetaTurma::ActionFinishClique() {
    if (tira) tira->Passa(direcao);
    isBloqueado = false;
}
