// The shop panel: its frame, title and close button, and the animator that slides it in and
// out. Its items are the shop's own, put into "Conteudo".
#include "menu/AcaoBotao.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Scene.h"
#include "platform/render/UiImage.h"
#include "scenes/comum/Interface.h"
#include "scenes/comum/Telas.h"
#include "scenes/menu/MenuPartes.h"

using namespace interface;
using platform::Vec2;

namespace menu {

platform::Animator& BuildLoja(platform::Scene& cena, platform::SceneObject& canvas,
                              const platform::JsonValue& v) {
    const auto& l = v["loja"];
    const auto& cores = telas::Valores()["cores"];
    const Vec2 dentro{0, -40};
    const Vec2 fora{0, -telas::TamanhoCanvas().y};
    auto& loja = Elemento(cena, "Loja", canvas, fora, {1000, 620});
    // Children draw over their parent: the shadow first, then the card over it.
    Caixa(Elemento(cena, "Sombra", loja, {0, -10}, {1000, 620}), platform::Color{0, 0, 0, 0.25f},
          46);
    // A press on the card stays on it.
    Caixa(Elemento(cena, "Cartao", loja, {0, 0}, {1000, 620}), Cor("#fffbef"), 46).raycastTarget =
        true;
    auto& faixa = Elemento(cena, "Faixa", loja, {0, 310}, {420, 96});
    Caixa(faixa, Cor(cores["laranja"].AsString().c_str()), 48);
    Imagem(cena, "Icone", faixa, "svg/ui_icone_loja.svg", {-120, 2}, {64, 64});
    Rotulo(cena, "Titulo", faixa, {30, 2}, {260, 84}, l["titulo"].AsString(), 54);
    Elemento(cena, "Conteudo", loja, {0, -20}, {920, 480});

    // Closing is "back" while the shop is in front.
    DesenhoBotao x{"Fechar", "svg/ui_icone_fechar.svg", "", {440, 262}};
    x.lado = 96;
    x.cor = Cor(cores["vermelho"].AsString().c_str());
    auto& fechar = NovoBotao<AcaoBotao>(cena, loja, x);
    fechar.nomeBotao = AcaoBotaoNomes::VOLTAR;
    fechar.cenaNova = telas::ABERTURA;

    auto& animador = loja.Add<platform::Animator>();
    animador.SetController(ControleDePainel(dentro, fora, l["duracao"].AsNumber()));
    return animador;
}

}  // namespace menu
