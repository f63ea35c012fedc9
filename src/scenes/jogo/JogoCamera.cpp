#include "scenes/jogo/JogoCamera.h"

#include <array>
#include <memory>
#include <string>

#include "foundation/Ajustes.h"
#include "match/CameraManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/render/Camera.h"
#include "platform/render/ShapeDisplay.h"
#include "scenes/jogo/JogoHud.h"
#include "toolkit/AplicaAjustes.h"
#include "toolkit/Util.h"

using platform::AnimationClip;
using platform::AnimatorController;
using platform::Ease;
using platform::SceneObject;
using platform::Vec2;

namespace {

struct Vista {
    const char* nome;
    const char* gatilho;
    Vec2 centro;
};

std::shared_ptr<AnimationClip> Parada(const Vista& v) {
    auto clip = std::make_shared<AnimationClip>(v.nome);
    clip->PositionXY("").Key(0, v.centro);
    clip->SetLength(1);
    return clip;
}

std::shared_ptr<AnimationClip> Deslize(const Vista& de, const Vista& para, float duracao) {
    auto clip = std::make_shared<AnimationClip>(std::string(de.nome) + "->" + para.nome);
    clip->PositionXY("").Key(0, de.centro).Key(duracao, para.centro, Ease::EaseInOut);
    return clip;
}

// A resting state per view and a glide for every pair. A trigger is taken from a view at rest
// at once, and from a glide only when the glide has landed, so the camera never jumps; a
// trigger for the view already shown is consumed without moving, so it cannot fire later.
std::shared_ptr<const AnimatorController> Controle(const std::array<Vista, 3>& vistas,
                                                   float duracao) {
    auto c = std::make_shared<AnimatorController>();
    for (const Vista& v : vistas) c->AddState(v.nome, Parada(v));
    c->SetDefaultState(vistas[2].nome);
    for (const Vista& de : vistas)
        for (const Vista& para : vistas)
            if (&de != &para)
                c->AddState(std::string(de.nome) + "->" + para.nome, Deslize(de, para, duracao));
    for (const Vista& em : vistas) {
        std::vector<std::string> chegadas{em.nome};
        for (const Vista& de : vistas)
            if (&de != &em) chegadas.push_back(std::string(de.nome) + "->" + em.nome);
        for (const std::string& estado : chegadas) {
            const bool deslizando = estado != em.nome;
            for (const Vista& para : vistas) {
                const std::string destino =
                    &para == &em ? std::string(em.nome) : std::string(em.nome) + "->" + para.nome;
                auto& t = c->AddTransition(estado, destino, para.gatilho);
                t.hasExitTime = deslizando;
                t.exitTime = 1;
            }
        }
    }
    return c;
}

void FundoPreto(platform::Scene& cena, SceneObject& camera) {
    const platform::JsonValue& v = ValoresHud()["camera"];
    auto& fundo = cena.Create(CameraManager::NOME_FUNDO_PRETO, &camera);
    fundo.localPosition = {0, 0, 10};
    fundo.Add<platform::ShapeDisplay>([&](platform::ShapeDisplay& s) {
        s.size = {80, 40};  // wider than any phone's view at any of the three positions
        s.color = Util::HexToColor(v["corFundoPreto"].AsString());
        s.color.a = v["alphaFundoPreto"].AsFloat();
        // In front of the whole match, behind the tutorial (on the "UI" layer).
        s.sortingLayerName = "Frente";
        s.sortingOrder = 1000;
    });
}

}  // namespace

CameraManager& BuildCameraDoJogo(platform::Scene& cena, const VistasDaCamera& vistas) {
    const std::array<Vista, 3> tabela = {{
        {"Cima", CameraManager::GATILHO_CIMA, vistas.cima},
        {"Centro", CameraManager::GATILHO_CENTRO, vistas.centro},
        {"Baixo", CameraManager::GATILHO_BAIXO, vistas.baixo},
    }};
    auto& camera = cena.Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.localPosition = {vistas.baixo.x, vistas.baixo.y, -10};
    camera.Add<platform::Camera>().orthographicSize = vistas.tamanho;
    FundoPreto(cena, camera);
    // With the player's reduced motion the camera cuts between its views instead of gliding.
    const float duracao = Ajustes::MovimentoReduzido() ? DESLIZE_CALMO : vistas.duracao;
    camera.Add<platform::Animator>().SetController(Controle(tabela, duracao));
    return camera.Add<CameraManager>();
}
