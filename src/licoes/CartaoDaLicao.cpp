#include "licoes/CartaoDaLicao.h"

#include <cmath>

#include "licoes/FatosDoLixo.h"
#include "match/Lixo.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/input/Pointer.h"
#include "platform/render/Camera.h"
#include "platform/render/Canvas.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiText.h"

using platform::Vec2;

namespace {

constexpr float kEntrada = 0.18f;  // seconds of the pop
constexpr float kSaida = 0.35f;    // seconds of the fade at the end
constexpr float kMargem = 12;      // canvas units kept free at the screen's edges
constexpr float kTopoLivre = 120;  // the score and the time bar
constexpr float kVaiEVem = 9;      // canvas units the arrow nods toward the basket
constexpr float kMeioItem = 55;    // about half a drawn item, in canvas units

Vec2 TelaDoMundo(platform::Vec3 mundo) {
    const auto* cam = platform::Camera::Main();
    return cam ? cam->WorldToScreen(mundo) : Vec2{mundo.x, mundo.y};
}

}  // namespace

void CartaoDaLicao::Mostra(const FatoDoLixo& fato, const std::string& sprite,
                           platform::SceneObject& cesto, bool esquerdo) {
    if (!cartao) return;
    if (imagem) imagem->sprite = platform::Sprite(sprite);
    if (texto) texto->SetText(fato.fato);
    chip.Mostra(fato.tipo);
    if (imagemSeta) imagemSeta->color = chip.fundo ? chip.fundo->color : imagemSeta->color;
    cesto_ = &cesto;
    esquerdo_ = esquerdo;
    restante_ = duracao;
    alfaAtual_ = 1;
    cartao->SetActive(true);
    // The colours as built are the card's own; the fades scale them from there on.
    if (alfasBase_.empty())
        for (auto* g : cartao->GetAllInChildren<platform::UiGraphic>(true))
            alfasBase_.emplace_back(g, g->color.a);
    Posiciona();
    Pinta(0);
}

void CartaoDaLicao::Esconde() {
    restante_ = 0;
    if (cartao) cartao->SetActive(false);
}

bool CartaoDaLicao::Visivel() const {
    return cartao && cartao->ActiveSelf() && restante_ > 0;
}

platform::Rect CartaoDaLicao::NaTela() const {
    if (!cartao || !canvas) return {};
    const float escala = canvas->ScaleFactor();
    const Vec2 centro{cartao->localPosition.x * escala, cartao->localPosition.y * escala};
    const Vec2 lado = tamanho * (escala * cartao->localScale.x);
    return {centro.x - lado.x / 2, centro.y - lado.y / 2, lado.x, lado.y};
}

void CartaoDaLicao::Update() {
    if (restante_ <= 0) return;
    restante_ -= platform::Time::DeltaTime();
    if (restante_ <= 0 || !cesto_) {
        Esconde();
        return;
    }
    Posiciona();
    const float decorrido = duracao - restante_;
    const float entrada = platform::Clamp01(decorrido / kEntrada);
    const float saida = platform::Clamp01(restante_ / kSaida);
    if (cartao) {
        const float s = 0.85f + 0.15f * entrada;
        cartao->localScale = {s, s, 1};
    }
    // See-through, not gone: the child still sees where the item belongs.
    const float alvo = AlgoPorBaixo() ? alfaSobreItem : 1.f;
    const float passo = platform::Clamp01(platform::Time::DeltaTime() * 10);
    alfaAtual_ += (alvo - alfaAtual_) * passo;
    Pinta(std::min(entrada, saida) * alfaAtual_);
}

void CartaoDaLicao::Posiciona() {
    if (!cartao || !canvas || !cesto_) return;
    const float escala = canvas->ScaleFactor();
    const Vec2 area = canvas->Size();
    const Vec2 cesto = TelaDoMundo(cesto_->Position()) / escala;
    const float lado = esquerdo_ ? 1.f : -1.f;
    Vec2 centro{cesto.x + lado * (distanciaDoCesto + tamanho.x / 2), cesto.y + alturaSobreOCesto};
    centro.x = platform::Clamp(centro.x, tamanho.x / 2 + kMargem, area.x - tamanho.x / 2 - kMargem);
    centro.y =
        platform::Clamp(centro.y, tamanho.y / 2 + kMargem, area.y - tamanho.y / 2 - kTopoLivre);
    cartao->localPosition = {centro.x, centro.y, 0};
    if (!seta) return;
    // From the card's edge nearest the basket, turned to point right at it, nodding toward it.
    const Vec2 base{-lado * (tamanho.x / 2 + 6), -tamanho.y / 4};
    Vec2 rumo = cesto - (centro + base);
    const float comprimento = std::max(rumo.Length(), 1.f);
    rumo = rumo / comprimento;
    const float vaiEVem =
        kVaiEVem * (0.5f + 0.5f * std::sin(static_cast<float>(platform::Time::Now()) * 9.f));
    const Vec2 ponta = base + rumo * (24 + vaiEVem);
    seta->localPosition = {ponta.x, ponta.y, 0};
    seta->localEuler = {0, 0, std::atan2(rumo.y, rumo.x) / platform::kDegToRad};
}

void CartaoDaLicao::Pinta(float alfa) {
    for (auto& [g, base] : alfasBase_)
        if (g) g->color.a = base * alfa;
}

bool CartaoDaLicao::AlgoPorBaixo() const {
    const platform::Rect r = NaTela();
    if (platform::Pointer::IsHeld() && r.Contains(platform::Pointer::Position())) return true;
    // An item counts from the moment its edge goes under the card, not only its middle.
    const float borda = kMeioItem * (canvas ? canvas->ScaleFactor() : 1.f);
    const platform::Rect largo{r.x - borda, r.y - borda, r.w + 2 * borda, r.h + 2 * borda};
    for (const auto& lixo : Lixo::inSceneList)
        if (lixo && largo.Contains(TelaDoMundo(lixo->Obj().Position()))) return true;
    return false;
}
