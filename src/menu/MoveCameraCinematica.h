#pragma once
/// The camera of a comic screen, which steps from picture to picture along `mapaDoGibi` (the
/// camera's local position for each picture, in reading order). At creation it stands on the
/// picture `indice`; a screen that starts past the first picture glides one back after 0.5 s.
/// MoveCamera(dir) glides `dir` pictures on in 0.5 s, one glide at a time: a step while a glide
/// runs, or to before the first picture, is ignored. One step past the last picture leaves the
/// screen through `sceneTransaction` (when set), even during the glide onto the last one.
/// The current instance is FindMe(): the direction buttons reach the camera through it.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "toolkit/AnimeGO.h"

class SceneTransaction;

class MoveCameraCinematica : public platform::Component, public AnimeGO::AbreMensagem {
  public:
    static constexpr float DURACAO_PASSO = 0.5f;

    std::vector<platform::Vec3> mapaDoGibi;
    int indice = 0;
    platform::Ref<SceneTransaction> sceneTransaction;

    /// The current instance (inert once its scene is gone); nullptr before any.
    static MoveCameraCinematica* FindMe() { return _this.Get(); }
    static platform::StaticSlot<MoveCameraCinematica> _this;

    bool Move() const { return move; }
    void MoveCamera(int dir);
    void LerMensagem(platform::SceneObject& go, const std::string& msg) override;

    void Awake() override;
    void Start() override;

    LNL_CLONEABLE(MoveCameraCinematica)

  private:
    platform::Routine Abertura();
    int Quantidade() const { return static_cast<int>(mapaDoGibi.size()); }

    bool move = false;
};
