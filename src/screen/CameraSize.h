#pragma once
/// Gives the camera on the same object the same visible width on every screen: half the view
/// height becomes `potencia` / (screen width / screen height), so the half-width is `potencia`.
/// Set at creation, and again whenever the window changes size (a phone never does).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class CameraSize : public platform::Component {
  public:
    float potencia = 4.8f;  // visible half-width, world units

    /// The half-height that shows `potencia` across a screen of that size (pixels).
    static float TamanhoOrtografico(float potencia, platform::Vec2 tela);

    void Awake() override;
    void Update() override;

    LNL_CLONEABLE(CameraSize)

  private:
    void Ajusta();
    platform::Vec2 telaVista_{-1, -1};
};
