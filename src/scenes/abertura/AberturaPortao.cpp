#include "scenes/abertura/AberturaPortao.h"

#include <string>

#include "menu/PortaoAdulto.h"
#include "platform/core/Scene.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "scenes/comum/Interface.h"
#include "scenes/comum/Telas.h"
#include "toolkit/CliqueFecha.h"

using namespace interface;
using platform::SceneObject;

PortaoAdulto& BuildPortaoAdulto(platform::Scene& cena, SceneObject& canvas,
                                const platform::JsonValue& v) {
    const auto& cores = telas::Valores()["cores"];
    auto& painel = cena.Create("PortaoAdulto", &canvas);
    painel.Add<platform::UiRect>().Stretch();
    // The veil takes the presses meant for the screen behind.
    Caixa(painel, platform::Color{0.05f, 0.08f, 0.16f, 0.62f}, 0).raycastTarget = true;
    auto& portao = painel.Add<PortaoAdulto>();

    auto& cartao = Elemento(cena, "Cartao", painel, {0, 0}, {780, 470});
    Caixa(cartao, Cor("#fffbef"), 44);
    auto& faixa = Elemento(cena, "Faixa", cartao, {0, 235}, {470, 90});
    Caixa(faixa, Cor(cores["azul"].AsString().c_str()), 45);
    Rotulo(cena, "Titulo", faixa, {0, 2}, {450, 80}, v["titulo"].AsString(), 46);
    portao.pergunta = &Texto(cena, "Pergunta", cartao, {0, 95}, {700, 130}, "", 46,
                             Cor(cores["tinta"].AsString().c_str()));

    const char* tons[3] = {"laranja", "verde", "roxo"};
    for (int i = 0; i < 3; ++i) {
        DesenhoBotao d{"Resposta" + std::to_string(i), "", "", {(i - 1) * 220.f, -85}};
        d.lado = 170;
        d.cor = Cor(cores[tons[i]].AsString().c_str());
        auto& resposta = NovoBotao<CliqueRespostaPortao>(cena, cartao, d);
        resposta.indice = i;
        resposta.portao = &portao;
        portao.respostas[static_cast<size_t>(i)] =
            resposta.Obj().Find("Rotulo")->Get<platform::UiText>();
    }

    DesenhoBotao x{"Fechar", "svg/ui_icone_fechar.svg", "", {370, 215}};
    x.lado = 96;
    x.cor = Cor(cores["vermelho"].AsString().c_str());
    NovoBotao<CliqueFecha>(cena, cartao, x).clicado = &painel;

    painel.SetActive(false);
    return portao;
}
