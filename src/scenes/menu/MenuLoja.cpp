#include "scenes/menu/MenuLoja.h"

#include <string>
#include <vector>

#include "foundation/Vocabulario.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "scenes/menu/MenuLojaPartes.h"
#include "shop/ItemController.h"
#include "shop/SaldoMoedas.h"

using platform::Color;
using platform::SceneObject;
using platform::Vec2;

namespace {

using namespace loja;

SceneObject& NoTopo(SceneObject& pai, const std::string& nome, Vec2 ancora, Vec2 onde,
                    Vec2 tamanho) {
    auto& o = Filho(pai, nome, onde, tamanho);
    o.Get<platform::UiRect>()->Set(ancora, ancora, ancora, tamanho);
    return o;
}

// Red and white stripes with round bottoms, hung across the top as over a market stall. Wide
// enough for the widest phones; what lies past the screen's edges is simply not seen.
void Toldo(SceneObject& painel) {
    const auto& cores = Valores()["toldo"];
    constexpr int LISTRAS = 30;
    constexpr float LARGURA = 80;
    auto& toldo = NoTopo(painel, "Toldo", {0.5f, 1}, {0, 0}, {LISTRAS * LARGURA, 120});
    for (int i = 0; i < LISTRAS; ++i) {
        const float x = (i - (LISTRAS - 1) / 2.f) * LARGURA;
        auto& listra = Filho(toldo, "Listra" + std::to_string(i), {x, 24}, {LARGURA, 76});
        Placa(listra, Cor(cores[i % 2]), LARGURA / 2);
        auto& topo = Filho(toldo, "Topo" + std::to_string(i), {x, 44}, {LARGURA, 72});
        Placa(topo, Cor(cores[i % 2]), 0);
    }
    Placa(NoTopo(painel, "Barra", {0.5f, 1}, {0, 0}, {LISTRAS * LARGURA, 18}),
          Color::Rgb(176, 40, 32), 0);
}

void Cabecalho(SceneObject& painel) {
    auto& placa = NoTopo(painel, "Titulo", {0.5f, 1}, {0, -112}, {300, 84});
    Placa(Filho(placa, "Sombra", {0, -6}, {300, 84}), Color::Rgb(150, 34, 28), 42);
    Placa(Filho(placa, "Fundo", {0, 0}, {300, 84}), Color::Rgb(232, 74, 60), 42);
    Imagem(Filho(placa, "Icone", {-86, 2}, {58, 58}), "svg/ui_icone_loja.svg");
    auto& titulo = Texto(Filho(placa, "Texto", {28, 0}, {180, 80}), "Loja", 56, Color::White());
    titulo.shadow.enabled = true;

    auto& saldo = NoTopo(painel, "Saldo", {1, 1}, {-36, -112}, {230, 76});
    saldo.Get<platform::UiRect>()->pivot = {1, 0.5f};
    Placa(Filho(saldo, "Sombra", {0, -5}, {230, 76}), Color::Rgb(214, 180, 130), 38);
    Placa(Filho(saldo, "Fundo", {0, 0}, {230, 76}), Color::White(), 38);
    Imagem(Filho(saldo, "Moeda", {-74, 0}, {60, 60}), "svg/ui_moeda.svg");
    Texto(Filho(saldo, "Texto", {30, 0}, {150, 70}), "0", 44, Cor(Valores()["textoEscuro"]))
        .Obj()
        .Add<SaldoMoedas>();
}

std::string Duracao(const platform::JsonValue& validade) {
    const int n = validade["quantidade"].AsInt();
    const std::string& unidade = validade["tipoTempo"].AsString();
    const char* nome = unidade == "HORAS"     ? (n == 1 ? " hora" : " horas")
                       : unidade == "MINUTOS" ? (n == 1 ? " minuto" : " minutos")
                                              : (n == 1 ? " segundo" : " segundos");
    return std::to_string(n) + nome;
}

void Titulo(SceneObject& vitrine, const std::string& texto, const std::string& nota, float y) {
    const Color escuro = Cor(Valores()["textoEscuro"]);
    auto& t = Texto(Filho(vitrine, "Secao_" + texto, {-300, y}, {640, 48}), texto, 40, escuro);
    t.alignment = platform::TextAlign::MiddleLeft;
    if (nota.empty()) return;
    auto& n = Texto(Filho(vitrine, "Nota_" + texto, {300, y}, {640, 48}), nota, 28, escuro, false);
    n.alignment = platform::TextAlign::MiddleRight;
}

/// One row of cards, centred; returns their item objects.
void Fileira(SceneObject& vitrine, ItemTipo primeiro, ItemTipo ultimo, const char* medidas,
             std::vector<platform::Ref<SceneObject>>& itens) {
    const auto& m = Valores()[medidas];
    const int quantos = static_cast<int>(ultimo) - static_cast<int>(primeiro) + 1;
    const float passo = m["largura"].AsFloat() + m["espaco"].AsFloat();
    for (int i = 0; i < quantos; ++i) {
        const auto tipo = static_cast<ItemTipo>(static_cast<int>(primeiro) + i);
        const float x = (i - (quantos - 1) / 2.f) * passo;
        itens.emplace_back(&Cartao(vitrine, tipo, {x, m["y"].AsFloat()}));
    }
}

}  // namespace

ItemController& BuildLoja(platform::Scene& cena, SceneObject& painel) {
    const auto& v = Valores();
    Placa(Filho(painel, "Fundo", {0, 0}, {0, 0}), Cor(v["fundo"]), 0)
        .Obj()
        .Get<platform::UiRect>()
        ->Stretch();
    Toldo(painel);
    Cabecalho(painel);

    auto& vitrine = Filho(painel, "Vitrine", {0, -70}, {1240, 640});
    const auto& poder = v["cartaoPoder"];
    const auto& rabisco = v["cartaoRabisco"];
    Titulo(vitrine, "Poderes", "Cada poder dura " + Duracao(v["validadePoder"]),
           poder["y"].AsFloat() + poder["altura"].AsFloat() / 2 + 26);
    Titulo(vitrine, "Rabiscos", "Escolha o risco do seu dedo",
           rabisco["y"].AsFloat() + rabisco["altura"].AsFloat() / 2 + 26);
    std::vector<platform::Ref<SceneObject>> itens;
    Fileira(vitrine, ItemTipo::PULA, ItemTipo::GIGANTE, "cartaoPoder", itens);
    Fileira(vitrine, ItemTipo::NORVINA, ItemTipo::QUINZO, "cartaoRabisco", itens);

    SceneObject& popup = DialogoCompra(painel);
    // Outside the panel: the controller must load the items (and answer the match) at the
    // scene's start, whether or not the panel is shown.
    auto& controle = cena.Create("ItemController");
    auto& viva = controle.Add<platform::SoundPlayer>([](platform::SoundPlayer& s) {
        s.SetClip(platform::SoundLibrary::Shared().Get(platform::sounds::kDeliveryRight));
    });
    return controle.Add<ItemController>([&](ItemController& c) {
        c.somCompra = &viva;
        c.itensDoGame = itens;
        c.popupCompra = &popup;
        c.timeVerificacao = v["timeVerificacao"].AsFloat();
    });
}

std::shared_ptr<platform::AnimatorController> ControleAnimacaoLoja() {
    using platform::AnimationClip;
    using platform::Ease;
    const auto& a = Valores()["painelAnimacao"];
    const Vec2 fora{0, -a["distancia"].AsFloat()};
    auto entrando = std::make_shared<AnimationClip>("loja_entrando");
    entrando->PositionXY("").Key(0, fora).Key(a["entrada"].AsFloat(), {0, 0}, Ease::EaseOut);
    auto saindo = std::make_shared<AnimationClip>("loja_saindo");
    saindo->PositionXY("").Key(0, {0, 0}).Key(a["saida"].AsFloat(), fora, Ease::EaseIn);
    auto escondida = std::make_shared<AnimationClip>("loja_escondida");
    escondida->PositionXY("").Key(0, fora);
    auto aberta = std::make_shared<AnimationClip>("loja_aberta");
    aberta->PositionXY("").Key(0, {0, 0});

    auto controle = std::make_shared<platform::AnimatorController>();
    controle->AddState("entrando", entrando);
    controle->AddState("saindo", saindo);
    controle->AddState("escondida", escondida);
    controle->AddState("aberta", aberta);
    controle->SetDefaultState("escondida");
    // A second press while the panel moves does not start it over.
    controle->AddAnyStateTransition("entrando", "gatilho_loja_entrando").canTransitionToSelf =
        false;
    controle->AddAnyStateTransition("saindo", "gatilho_loja_saindo").canTransitionToSelf = false;
    controle->AddExitTransition("entrando", "aberta");
    controle->AddExitTransition("saindo", "escondida");
    return controle;
}
