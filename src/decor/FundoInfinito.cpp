#include "decor/FundoInfinito.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "toolkit/Util.h"

using platform::Drawable;
using platform::Rect;
using platform::SceneObject;
using platform::Vec3;

namespace {

void Junta(SceneObject& o, std::vector<SceneObject*>& saida) {
    if (o.Get<Drawable>()) saida.push_back(&o);
    for (SceneObject* filho : o.Children()) Junta(*filho, saida);
}

Rect Caixa(const SceneObject& o) {
    return o.Get<Drawable>()->WorldBounds();
}

}  // namespace

void FundoInfinito::Start() {
    std::vector<SceneObject*> pecas;
    Junta(Obj(), pecas);
    std::stable_sort(pecas.begin(), pecas.end(), [](SceneObject* a, SceneObject* b) {
        return a->Position().x < b->Position().x;
    });
    fundos.assign(pecas.begin(), pecas.end());
    isEmpty = fundos.empty();
    if (const auto* camera = platform::Camera::Main(); camera && !isEmpty)
        initPositionCameraX = camera->Centre().x;
}

void FundoInfinito::Update() {
    if (isEmpty) return;
    const platform::Camera* camera = platform::Camera::Main();
    if (!camera) return;
    if (fundos.size() < 2)
        throw std::runtime_error("FundoInfinito em '" + Obj().Name() +
                                 "' precisa de ao menos duas peças que se desenham");
    SceneObject* primeiro = fundos.front().Get();
    SceneObject* segundo = fundos[1].Get();
    SceneObject* ultimo = fundos.back().Get();
    if (!primeiro || !segundo || !ultimo) return;
    const float cameraX = camera->Centre().x;
    const Drawable& desenho = *primeiro->Get<Drawable>();
    if (!(primeiro->Position().x < cameraX) || Util::IsVisible(*camera, desenho)) return;
    const Rect caixa = Caixa(*primeiro);
    const float wPrimeiro = caixa.w, wUltimo = Caixa(*ultimo).w;
    const Vec3 gap = segundo->Position() - primeiro->Position() - Vec3{caixa.w, caixa.h, 0};
    if (distance == limbo)
        distance = linhaContinua ? Vec3{}
                                 : Vec3{gap.x + (cameraX - initPositionCameraX) - wPrimeiro, 0, 0};
    Vec3 p = primeiro->Position();
    p.x = ultimo->Position().x + distance.x + wUltimo;
    primeiro->SetPosition(p);
    distance = gap;
    std::rotate(fundos.begin(), fundos.begin() + 1, fundos.end());
}

void FundoInfinito::Move(Vec3 v) {
    for (auto& ref : fundos)
        if (SceneObject* o = ref.Get()) o->SetPosition(o->Position() - v);
}
