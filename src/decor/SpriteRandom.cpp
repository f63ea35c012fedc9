#include "decor/SpriteRandom.h"

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteDisplay.h"
#include "toolkit/Util.h"

void SpriteRandom::Start() {
    if (sprites.empty()) return;
    Util::ShuffleList(sprites);
    if (auto* display = Obj().Get<platform::SpriteDisplay>()) display->sprite = sprites.front();
}
