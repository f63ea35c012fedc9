#include "bot/NavegadorMenus.h"

#include "menu/GameSetup.h"
#include "menu/Ponteiro.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/Camera.h"
#include "platform/render/UiLayout.h"
#include "toolkit/AbstractCliqueBounce.h"

using platform::Vec2;

namespace {

// A child looks at a new screen before touching it, and waits for a tap to have an effect.
constexpr double kOlhaSegundos = 1.0, kInsisteSegundos = 3.0;

/// The middle of a UI element in window pixels, when it is on screen.
bool MeioDoElemento(const std::string& nome, Vec2& onde) {
    bool achou = false;
    platform::ForEachUiElement([&](platform::SceneObject& o, const platform::UiPlacement& p) {
        if (achou || o.Name() != nome || !o.ActiveInHierarchy()) return;
        const platform::Rect r = p.rect;
        if (r.w <= 0 || r.h <= 0) return;
        onde = p.toPixels.Apply({r.x + r.w / 2, r.y + r.h / 2});
        achou = true;
    });
    return achou;
}

/// The middle of a place's touch area on the map, in window pixels.
bool MeioDoLugar(platform::Engine& engine, int lugar, Vec2& onde) {
    const auto& lugares = GameSetup::Lugares();
    if (lugar < 0 || lugar >= static_cast<int>(lugares.size())) return false;
    const platform::SceneObject* o =
        engine.Find("Espaco_" + ToString(lugares[static_cast<size_t>(lugar)].cenario));
    const platform::Camera* camera = platform::Camera::Main();
    const auto* area = o ? o->Get<platform::BoxShape>() : nullptr;
    if (!area || !camera) return false;
    const Vec2 c = area->WorldBox().centre;
    const Vec2 tela = camera->WorldToScreen({c.x, c.y, 0});
    onde = {tela.x, engine.ScreenSize().y - tela.y};
    return true;
}

}  // namespace

bool NavegadorMenus::Alvo(platform::Engine& engine, Vec2& onde) const {
    if (cena_ == "Abertura") return MeioDoElemento("BotaoJogar", onde);
    if (cena_ == "Historia") return MeioDoElemento("Pular", onde);
    if (cena_ == "Menu") return Ponteiro::ponteiroLiberado && MeioDoLugar(engine, lugar_, onde);
    return false;
}

const std::vector<EventoPonteiro>& NavegadorMenus::Quadro(platform::Engine& engine) {
    saida_.clear();
    const double agora = platform::Time::Now();
    if (apertado_) {
        saida_.push_back({EventoPonteiro::Tipo::SOLTA, ponto_});
        apertado_ = false;
        return saida_;
    }
    if (engine.CurrentScene().Name() != cena_) {
        cena_ = engine.CurrentScene().Name();
        chegouEm_ = agora;
        tocouEm_ = -1;
    }
    if (agora - chegouEm_ < kOlhaSegundos || AbstractCliqueBounce::isBloqueado) return saida_;
    if (tocouEm_ >= 0 && agora - tocouEm_ < kInsisteSegundos) return saida_;
    Vec2 onde;
    if (!Alvo(engine, onde)) return saida_;
    ponto_ = onde;
    apertado_ = true;
    tocouEm_ = agora;
    saida_.push_back({EventoPonteiro::Tipo::MOVE, onde});
    saida_.push_back({EventoPonteiro::Tipo::APERTA, onde});
    return saida_;
}
