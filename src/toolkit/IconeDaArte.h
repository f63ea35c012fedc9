#pragma once
/// A button icon: the game's own svg/ui_icone_<nome>.svg when the art has it, else the flat emoji
/// `emoji` (listed in assets/emoji.txt), which reads the same at a glance.
#include "platform/render/Sprite.h"

platform::Sprite IconeDaArte(const char* nome, const char* emoji);
