#include "toolkit/AvatarPersonagem.h"

#include <filesystem>

#include "foundation/TextoEnum.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/AssetPath.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"

namespace {

// The parts share one 240x400 frame in which the head spans about x 34..206, y 34..190: the
// face layer is that frame, scaled so the head fills the badge and moved so it sits in the middle.
constexpr float LARGURA_QUADRO = 240, ALTURA_QUADRO = 400;
constexpr float LARGURA_CABECA = 176, CENTRO_CABECA_Y = 116;
constexpr const char* PARTES[] = {"cabeca", "cabelo", "olhos", "boca_feliz"};
const platform::Color COR_FUNDO = platform::Color::Rgb(255, 236, 179);

}  // namespace

platform::SceneObject& BuildAvatar(platform::SceneObject& pai, float diametro) {
    auto& engine = platform::Engine::Current();
    auto& avatar = engine.Create("Avatar", &pai);
    avatar.Add<platform::UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                       {diametro, diametro});
    avatar.Add<platform::UiImage>([&](platform::UiImage& i) {
        i.cornerRadius = diametro / 2;
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
    auto& rosto = engine.Create("Rosto", &avatar);
    const float escala = diametro * 0.92f / LARGURA_CABECA;
    rosto.Add<platform::UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                      {LARGURA_QUADRO * escala, ALTURA_QUADRO * escala});
    // y up on the canvas: the head is above the frame's middle, so the frame goes down.
    rosto.localPosition = {0, -(ALTURA_QUADRO / 2 - CENTRO_CABECA_Y) * escala, 0};
    for (const char* parte : PARTES) {
        auto& camada = engine.Create(parte, &rosto);
        camada.Add<platform::UiRect>().Stretch();
        camada.Add<platform::UiImage>().raycastTarget = false;
    }
    rosto.SetActive(false);  // a part without its picture would draw as a plain box
    return avatar;
}

void MostraAvatar(platform::SceneObject& avatar, std::string_view nome,
                  const std::string& arquivo) {
    const std::string minusculo = ToLowerAscii(nome);
    std::string figura = arquivo;
    if (figura.empty()) {
        const std::string daArte = "svg/avatar_" + minusculo + ".svg";
        if (std::filesystem::exists(platform::AssetPath(daArte))) figura = daArte;
    }
    auto* imagem = avatar.Get<platform::UiImage>();
    if (imagem) {
        imagem->sprite = platform::Sprite(figura);
        imagem->color = figura.empty() ? COR_FUNDO : platform::Color::White();
    }
    platform::SceneObject* rosto = avatar.Find("Rosto");
    if (!rosto) return;
    rosto->SetActive(figura.empty());
    for (const char* parte : PARTES)
        if (platform::SceneObject* camada = rosto->Find(parte))
            if (auto* i = camada->Get<platform::UiImage>())
                i->sprite = platform::Sprite("svg/personagem_" + minusculo + "_" + parte + ".svg");
}
