#include "scenes/jogo/JogoLicoes.h"

#include "licoes/CartaoDaLicao.h"
#include "licoes/FatosDoLixo.h"
#include "licoes/LicaoDosResultados.h"
#include "licoes/LicoesDaPartida.h"
#include "match/Pontuacao.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiText.h"
#include "scenes/ValoresCena.h"
#include "scenes/comum/MontaLicoes.h"

LicoesDaPartida& BuildLicoes(platform::Scene& scene, platform::SceneObject& canvas,
                             platform::SceneObject& resultados) {
    const auto valores = LeValoresCena("licoes.json");
    auto& licoes = scene.Create("Licoes").Add<LicoesDaPartida>();
    licoes.fatos = FatosDoLixo::DoJogo();
    licoes.cartao = &licoes::MontaCartao(canvas, valores);
    if (auto* painel = resultados.Get<Pontuacao>(); painel && painel->txtEducacional)
        licoes.resultados = &licoes::MontaResultados(*painel->txtEducacional, valores);
    return licoes;
}
