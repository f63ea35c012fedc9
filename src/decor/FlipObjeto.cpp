#include "decor/FlipObjeto.h"

#include "decor/Sorteio.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteDisplay.h"

using platform::Vec3;

void FlipObjetoScale::Start() {
    Vec3& s = Obj().localScale;
    if (flipX && (!isRandom || decor::Cara())) s.x = -s.x;
    if (flipY && (!isRandom || decor::Cara())) s.y = -s.y;
}

void FlipObjetoRotate::Awake() {
    const Vec3 inicial = Obj().localEuler;
    const bool eixos[3] = {flipX, flipY, flipZ};
    for (int i = 0; i < 3; ++i) {
        if (!eixos[i] || (isRandom && !decor::Cara())) continue;
        Vec3 r = inicial;
        if (i == 0) r.x = -r.x;
        if (i == 1) r.y = -r.y;
        if (i == 2) r.z = -r.z;
        Obj().localEuler = r;
    }
}

namespace {

void Espelha(platform::SpriteDisplay& d, bool vertical, bool horizontal) {
    if (vertical) d.flipY = decor::Cara();
    if (horizontal) d.flipX = decor::Cara();
}

}  // namespace

void FlipSprite::Awake() {
    if (!parentControl) {
        if (auto* d = Obj().Get<platform::SpriteDisplay>()) Espelha(*d, changeFlipY, changeFlipX);
        return;
    }
    for (auto* d : Obj().GetAllInChildren<platform::SpriteDisplay>(true)) {
        if (lSprite.size() > 1 && shuffleSprites)
            d->sprite = lSprite[size_t(decor::Inteiro(0, int(lSprite.size())))];
        Espelha(*d, changeFlipY, changeFlipX);
    }
}
