#include "scenes/jogo/JogoPartida.h"

#include "match/GameManager.h"
#include "match/Lixo.h"
#include "match/ParedeLimite.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"
#include "platform/render/SpriteDisplay.h"
#include "scenes/jogo/JogoEfeitos.h"
#include "scenes/jogo/JogoHud.h"
#include "scenes/jogo/JogoRelogio.h"
#include "scenes/jogo/JogoValores.h"

using platform::Vec2;

namespace {

constexpr int kCamadaFisicaLixo = 1;

void Gatilho(platform::SceneObject& obj, Vec2 tamanho) {
    obj.Add<platform::BoxShape>([&](platform::BoxShape& b) {
        b.size = tamanho;
        b.isTrigger = true;
    });
}

platform::SceneObject& Cesto(platform::Scene& scene, const char* nome, Vec2 posicao, Vec2 tamanho) {
    auto& cesto = scene.Create(nome);
    cesto.SetTag(Lixo::TAG_CESTO);
    cesto.localPosition = {posicao.x, posicao.y, 0};
    Gatilho(cesto, tamanho);
    return cesto;
}

}  // namespace

float FaixaDoHud(const platform::JsonValue& valores, float alturaVisivel) {
    // The score pill in the top-left corner reaches lowest (the time bar ends above it); a few
    // pixels more keep a drawing from touching it.
    const auto& p = valores["placar"];
    return ReferenciaNoMundo(p["margem"].AsFloat() + p["altura"].AsFloat() + 8, alturaVisivel);
}

PecasPartida BuildPecasPartida(platform::Scene& scene, const platform::JsonValue& valores,
                               Vec2 centroColeta, Vec2 tamanhoColeta) {
    PecasPartida pecas;
    const auto& p = valores["paredes"];
    auto& paredes = scene.Create("ParedesLimite");
    // Left, right, bottom: the driver places them by this order.
    Gatilho(paredes, LeVetor(p["lateral"]));
    Gatilho(paredes, LeVetor(p["lateral"]));
    Gatilho(paredes, LeVetor(p["fundo"]));
    paredes.Add<ParedeLimite>();
    pecas.paredes = &paredes;

    const auto& c = valores["cestos"];
    const Vec2 tamanho = LeVetor(c["tamanho"]);
    const float x = tamanhoColeta.x * 0.5f - c["margemLateral"].AsFloat();
    const float y = centroColeta.y - tamanhoColeta.y * 0.5f + c["alturaSobreOChao"].AsFloat();
    pecas.cestoEsquerdo = &Cesto(scene, "CestoEsquerdo", {centroColeta.x - x, y}, tamanho);
    pecas.cestoDireito = &Cesto(scene, "CestoDireito", {centroColeta.x + x, y}, tamanho);

    const float margem = valores["coleta"]["margem"].AsFloat();
    const float faixa = FaixaDoHud(valores, tamanhoColeta.y);
    pecas.faixaDoHud = faixa;
    pecas.areaDeColeta = {centroColeta.x - tamanhoColeta.x * 0.5f + margem,
                          centroColeta.y - tamanhoColeta.y * 0.5f + margem,
                          tamanhoColeta.x - 2 * margem, tamanhoColeta.y - faixa - 2 * margem};
    return pecas;
}

platform::ObjectTemplate ModeloLixo(const platform::JsonValue& valores, float faixaDoHud) {
    const auto& l = valores["lixo"];
    const float bolha = l["bolha"].AsFloat();
    const Vec2 relogio = LeVetor(l["relogio"]);
    const float tamanhoCombo = l["combo"]["tamanhoTexto"].AsFloat();
    const float subida = l["combo"]["subida"].AsFloat();
    return {"Lixo", [=](platform::SceneObject& obj) {
                obj.SetTag(Lixo::TAG);
                obj.Add<platform::SpriteDisplay>(
                    [](platform::SpriteDisplay& s) { s.sortingLayerName = "Lixo"; });
                obj.Add<platform::Body>();
                obj.Add<platform::BoxShape>([](platform::BoxShape& b) {
                    // Items pass through each other and have nothing to tell each other: on a
                    // layer of their own that does not meet itself, a wave of twelve overlapping
                    // items costs no trigger events. The walls and baskets still see them.
                    b.isTrigger = true;
                    b.SetLayer(kCamadaFisicaLixo);
                    b.SetCollidesWith(platform::BoxShape::kAllLayers &
                                      ~platform::BoxShape::LayerBit(kCamadaFisicaLixo));
                });
                obj.Add<Lixo>([&](Lixo& lixo) {
                    lixo.modeloLixoTimer = ModeloRelogioDoLixo();
                    lixo.modeloLixoSumindo = ModeloLixoSumindo();
                    lixo.modeloExplosaoOrganico = ModeloExplosaoOrganico();
                    lixo.modeloBolhaProtetora = ModeloBolhaProtetora(bolha);
                    lixo.modeloBolhaEstourando = ModeloBolhaEstourando(bolha);
                    lixo.numeroAnimacaoModelo = ModeloNumeroCombo(tamanhoCombo, subida, faixaDoHud);
                    lixo.posicaoRelogio = relogio;
                });
            }};
}

GameManager& BuildGameManager(platform::Scene& scene, const platform::JsonValue& valores,
                              const PecasPartida& pecas) {
    auto& obj = scene.Create("GameManager");
    // The driver's box takes the presses that begin on empty screen; it must not meet any
    // other shape.
    obj.Add<platform::BoxShape>([](platform::BoxShape& b) { b.SetCollidesWith(0); });
    // A press is given to the front-most area, ranked by what its object draws, or else by what
    // its children draw: the items are the driver's children, so the box draws (nothing) at the
    // very back of its own, and every item lies in front of it.
    obj.Add<platform::SpriteDisplay>([](platform::SpriteDisplay& s) {
        s.sortingLayerName = "Fundo";
        s.sortingOrder = -32000;
    });
    return obj.Add<GameManager>([&](GameManager& gm) {
        AplicaValoresPartida(gm, valores);
        gm.lixoModelo = ModeloLixo(valores, pecas.faixaDoHud);
        gm.areaDeColeta = pecas.areaDeColeta;
        gm.deslizeParaColeta = valores["coleta"]["deslize"].AsFloat();
        gm.paredesLimite = pecas.paredes;
        gm.cestoEsquerdo = pecas.cestoEsquerdo;
        gm.cestoDireito = pecas.cestoDireito;
    });
}
