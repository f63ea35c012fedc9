#pragma once
/// Keeps a button's touch area at least as big as a fingertip: 9 mm on the screen, whatever its
/// size on the screen's density. Put it, with a UiRect and a clear raycast UiImage, on a child of
/// the button: the drawn button keeps the size it was designed with and a small finger still
/// hits it. `tamanhoDesenhado` (canvas units) is the area the button would have anyway; the
/// area grows past it only where 9 mm is bigger. It follows the screen at every frame (a window
/// resized, a denser phone).
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class AreaDeToqueMinima : public platform::Component {
  public:
    static constexpr float kMilimetros = 9.f;

    platform::Vec2 tamanhoDesenhado{0, 0};

    /// Canvas units that make kMilimetros on a screen of `dpi` drawn at `pixelsPorUnidade`.
    static float MinimoEmUnidades(float dpi, float pixelsPorUnidade);

    void Start() override { Ajusta(); }
    void Update() override { Ajusta(); }

    LNL_CLONEABLE(AreaDeToqueMinima)

  private:
    void Ajusta();
};
