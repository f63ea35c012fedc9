#pragma once
/// "Ajustes": the player's settings on one card, each row an icon, a word a child can read and
/// a big control: the music and the effects volume (five steps, with − and +), less motion and
/// larger text (on / off). Every change is heard or seen at once and kept at once.
namespace platform {
class Engine;
}

inline constexpr const char* kCenaAjustes = "Ajustes";

void RegisterAjustes(platform::Engine& engine);
