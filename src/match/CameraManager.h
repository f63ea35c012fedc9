#pragma once
/// The match camera's director. At creation it takes the camera's animator and finds the black
/// backdrop "fundo_preto" (deactivating it at once); the static moves then set one trigger each:
///   CameraCima   "gatilho_jogo1"       launching view (items fly)
///   CameraCentro "gatilho_jogo2"       collecting view (characters with baskets)
///   CameraBaixo  "gatilho_inicio_fim"  start / end view
/// The slots outlive the scene as inert data; a move with no live camera does nothing.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
class SceneObject;
}  // namespace platform

class CameraManager : public platform::Component {
  public:
    static constexpr const char* GATILHO_CIMA = "gatilho_jogo1";
    static constexpr const char* GATILHO_CENTRO = "gatilho_jogo2";
    static constexpr const char* GATILHO_BAIXO = "gatilho_inicio_fim";
    static constexpr const char* NOME_FUNDO_PRETO = "fundo_preto";

    static void CameraBaixo();
    static void CameraCentro();
    static void CameraCima();
    static void StatusFundoPreto(bool status);

    static platform::Ref<platform::Animator> animacoes;
    static platform::Ref<platform::SceneObject> fundoPreto;

    void Awake() override;
    LNL_CLONEABLE(CameraManager)

  private:
    static void Dispara(const char* gatilho);
};
