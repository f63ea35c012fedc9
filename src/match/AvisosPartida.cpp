#include "match/AvisosPartida.h"

#include <algorithm>

#include "match/TextoNumero.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/WorldText.h"

using platform::Vec2;

namespace {

Vec2 CentroDaVista() {
    const auto* camera = platform::Camera::Main();
    return camera ? camera->Centre() : Vec2{};
}

}  // namespace

std::string AvisosPartida::TextoPenalidade(float segundos) {
    return "\u2212" + TextoNumero(segundos) + " s";
}

std::string AvisosPartida::TextoNivel(int nivel) {
    return "Nível " + std::to_string(nivel) + "!";
}

platform::SceneObject* AvisosPartida::Mostra(const platform::ObjectTemplate& modelo, Vec2 onde,
                                             const std::string& texto, float duracao) {
    if (!modelo.build) return nullptr;
    auto& engine = platform::Engine::Current();
    auto& sinal = engine.Instantiate(modelo, {onde.x, onde.y, 0}, 0);
    if (auto* t = sinal.GetInChildren<platform::WorldText>(true)) t->SetText(texto);
    engine.Destroy(sinal, duracao);
    return &sinal;
}

void AvisosPartida::Penalidade(Vec2 de, float segundos) {
    if (auto* sinal = Mostra(modeloPenalidade, de, TextoPenalidade(segundos), vooPenalidade))
        StartRoutine(Voa(sinal, de, vooPenalidade));
}

platform::Routine AvisosPartida::Voa(platform::Ref<platform::SceneObject> sinal, Vec2 de,
                                     float segundos) {
    // Towards the bar as the camera shows it now (it may be gliding), quickly at first and
    // slowing as it lands, as if the bar drank it.
    for (float t = 0; sinal && t < segundos;) {
        t += static_cast<float>(platform::Time::DeltaTime());
        const auto* camera = platform::Camera::Main();
        if (!camera) break;
        const platform::Rect v = camera->ViewRect();
        const Vec2 barra{v.x + v.w * 0.5f, v.y + v.h - alturaDaBarra};
        const float u = std::min(1.f, t / segundos);
        const float suave = 1 - (1 - u) * (1 - u);
        const Vec2 p = Vec2::Lerp(de, barra, suave);
        sinal->SetPosition({p.x, p.y, 0});
        co_await platform::NextFrame();
    }
}

void AvisosPartida::SubiuDeNivel(int nivel) {
    Mostra(modeloNivel, CentroDaVista() + posicaoNivel, TextoNivel(nivel), duracaoNivel);
}

void AvisosPartida::OndaPerdida() {
    Mostra(modeloOndaPerdida, CentroDaVista() + posicaoOndaPerdida, TEXTO_ONDA_PERDIDA,
           duracaoOndaPerdida);
}
