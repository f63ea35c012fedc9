#pragma once
/// Quits the game when the back key is pressed (Escape, or the phone's back button). While the
/// optional `emFrente` (a dialog over the screen) is shown, the back key belongs to that dialog
/// and the game stays.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class ApplicationQuit : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> emFrente;

    void Update() override;

    LNL_CLONEABLE(ApplicationQuit)
};
