#include "scenes/menu/MenuBalao.h"

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteDisplay.h"

void BalaoDoPonteiro::Update() {
    const platform::SceneObject* ponteiro = Obj().Parent();
    platform::SpriteDisplay* f = fala.Get();
    if (!ponteiro || !f) return;
    const bool esquerda = ponteiro->localPosition.x > 0;  // the right half: speak to the left
    f->flipX = esquerda;
    const float lado = esquerda ? -1.f : 1.f;
    Obj().localPosition = {lado * altura * 0.3f, altura * 1.1f, 0};
    // The picture's pivot is near its tail, so mirrored it extends the other way.
    if (platform::SceneObject* t = texto.Get())
        t->localPosition = {lado * tamanho * 0.35f, tamanho * 0.38f, 0};
}
