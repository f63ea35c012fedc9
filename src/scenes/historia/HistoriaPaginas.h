#pragma once
/// The page dots under the comic: one dot per picture, the current one big and bright, so a
/// child sees how far the story has come and how much is left.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

#include <vector>

namespace platform {
class Scene;
class SceneObject;
class UiImage;
}  // namespace platform
class MoveCameraCinematica;

class PaginasDoGibi : public platform::Component {
  public:
    platform::Ref<MoveCameraCinematica> camera;
    std::vector<platform::Ref<platform::UiImage>> pontos;

    void Update() override;

    LNL_CLONEABLE(PaginasDoGibi)
};

void BuildPaginas(platform::Scene& cena, platform::SceneObject& canvas,
                  MoveCameraCinematica& camera, int paginas);
