#pragma once
/// A character's round avatar on the UI: the object "Avatar" (a UI image, as the notices and
/// cards expect) with the character's face. It shows the avatar picture when there is one (the
/// file given, else svg/avatar_<name>.svg when the art has it); without one it draws the face from
/// the character's own parts (head, hair, eyes, a smile) on a round badge, so every character is
/// recognisable anywhere.
#include <string>
#include <string_view>

namespace platform {
class SceneObject;
}

/// "Avatar", `diametro` canvas units across, centred in its parent.
platform::SceneObject& BuildAvatar(platform::SceneObject& pai, float diametro);
/// `nome` is the roster name ("Tavico"); `arquivo` an avatar picture, or empty.
void MostraAvatar(platform::SceneObject& avatar, std::string_view nome,
                  const std::string& arquivo = {});
