#include "scenes/historia/HistoriaPaginas.h"

#include "menu/MoveCameraCinematica.h"
#include "platform/core/Scene.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "scenes/comum/Interface.h"

using namespace interface;

void PaginasDoGibi::Update() {
    const MoveCameraCinematica* c = camera.Get();
    if (!c) return;
    for (size_t i = 0; i < pontos.size(); ++i) {
        platform::UiImage* p = pontos[i].Get();
        if (!p) continue;
        const bool atual = static_cast<int>(i) == c->indice;
        p->color = atual ? Cor("#fb8c00") : Cor("#ffffff", 0.85f);
        const float lado = atual ? 30.f : 20.f;
        p->Obj().Get<platform::UiRect>()->size = {lado, lado};
    }
}

void BuildPaginas(platform::Scene& cena, platform::SceneObject& canvas,
                  MoveCameraCinematica& camera, int paginas) {
    const float passo = 44;
    auto& fila = Elemento(cena, "Paginas", canvas, {0, 26}, {passo * paginas + 24, 48}, {0.5f, 0});
    Caixa(fila, Cor("#2d4f86", 0.55f), 24);
    auto& p = fila.Add<PaginasDoGibi>();
    p.camera = &camera;
    for (int i = 0; i < paginas; ++i) {
        auto& ponto =
            Elemento(cena, "Ponto" + std::to_string(i), fila,
                     {(static_cast<float>(i) - (paginas - 1) / 2.f) * passo, 0}, {20, 20});
        p.pontos.emplace_back(&Caixa(ponto, Cor("#ffffff"), 15));
    }
}
