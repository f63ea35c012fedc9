// The purchase dialog: a dimmed screen that takes every press, and a card with the item's
// picture, name, description, price and question, and two big buttons, "Não" and "Sim!".
#include <vector>

#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "scenes/menu/MenuLojaPartes.h"
#include "shop/Compra.h"
#include "shop/ConfirmaCompra.h"
#include "shop/Item.h"
#include "toolkit/CliqueFecha.h"

using platform::Color;
using platform::SceneObject;
using platform::Vec2;

namespace loja {

namespace {

const Vec2 JANELA{800, 500};

std::array<Color, 2> Par(const platform::JsonValue& v) {
    return {Cor(v[0]), Cor(v[1])};
}

/// A big round-cornered button whose whole face takes the press (a clear image on the button
/// itself); its coloured face is the child "Fundo".
template <class Botao>
Botao& BotaoGrande(SceneObject& pai, const std::string& nome, Vec2 onde, Color cor,
                   const std::string& icone, const std::string& rotulo) {
    auto& botao = Filho(pai, nome, onde, {250, 92});
    botao.Add<platform::UiImage>([](platform::UiImage& i) { i.color = Color::Clear(); });
    auto& sombra = Filho(botao, "Sombra", {0, -6}, {250, 92});
    Placa(sombra, Color{0, 0, 0, 0.18f}, 46);
    Placa(Filho(botao, "Fundo", {0, 0}, {250, 92}), cor, 46);
    Imagem(Filho(botao, "Icone", {-70, 0}, {50, 50}), icone);
    auto& texto = Texto(Filho(botao, "Texto", {26, 0}, {150, 80}), rotulo, 40, Color::White());
    texto.shadow.enabled = true;
    texto.shadow.color = Color{0, 0, 0, 0.25f};
    return botao.Add<Botao>(
        [](Botao& b) { b.boing = platform::SoundLibrary::Shared().Get(platform::sounds::kClick); });
}

}  // namespace

SceneObject& DialogoCompra(SceneObject& pai) {
    const auto& v = Valores();
    const Color escuro = Cor(v["textoEscuro"]);
    auto& dialogo = platform::Engine::Current().Create("PopupCompra", &pai);
    dialogo.Add<platform::UiRect>().Stretch();
    // The dimmed screen takes every press: nothing behind the dialog can be pressed.
    dialogo.Add<platform::UiImage>([](platform::UiImage& i) {
        i.color = Color{0.1f, 0.06f, 0.02f, 0.6f};
    });

    auto& janela = Filho(dialogo, "Janela", {0, 0}, JANELA);
    Placa(Filho(janela, "Sombra", {0, -10}, JANELA), Color::Rgb(150, 110, 60), 40);
    Placa(Filho(janela, "Fundo", {0, 0}, JANELA), Color::White(), 40);

    auto& moldura = Filho(janela, "Figura", {-220, 40}, {250, 250});
    Placa(moldura, Cor(v["fundo"]), 125);
    std::vector<platform::Ref<Item>> figuras;
    for (const auto& m : Members<ItemTipo>()) {
        auto& figura = Filho(moldura, "Figura_" + std::string(m.nome), {0, 0}, {230, 200});
        figuras.emplace_back(&figura.Add<Item>([&](Item& i) {
            i.tipo = m.valor;
            i.temporario = Item::IsPoder(m.valor);
            i.isItemConfirma = true;
        }));
        Figura(figura, m.valor, 1.55f);
        if (Item::IsPoder(m.valor)) Emblema(figura, m.valor, {-92, 80}, 84);
        figura.SetActive(false);
    }

    auto& nome = Texto(Filho(janela, "Nome", {130, 176}, {480, 70}), "", 46, escuro);
    auto& descricao =
        Texto(Filho(janela, "Descricao", {130, 86}, {470, 110}), "", 30, escuro, false);
    auto& preco = Filho(janela, "Preco", {130, 2}, {260, 64});
    Placa(preco, Color::Rgb(255, 236, 179), 32);
    Imagem(Filho(preco, "Moeda", {-84, 0}, {52, 52}), "svg/ui_moeda.svg");
    auto& valor = Texto(Filho(preco, "Valor", {24, 0}, {170, 60}), "", 44, escuro);
    auto& aviso =
        Texto(Filho(janela, "Aviso", {130, -52}, {470, 40}), "", 27, Color::Rgb(200, 40, 30));
    auto& pergunta = Texto(Filho(janela, "Pergunta", {0, -110}, {760, 56}), "", 36, escuro);

    auto& nao = BotaoGrande<CliqueFecha>(janela, "Fechar", {-150, -190}, Color::Rgb(120, 128, 140),
                                         "svg/ui_icone_nao.svg", "Não");
    nao.clicado = &dialogo;
    auto& sim =
        BotaoGrande<ConfirmaCompra>(janela, "Confirmar", {150, -190}, Cor(v["coresSucesso"][0]),
                                    "svg/ui_icone_sim.svg", "Sim!");
    sim.clicado = &dialogo;

    dialogo.Add<Compra>([&](Compra& c) {
        c.confirmacao = &sim.Obj();
        c.txtNomeItem = &nome;
        c.txtDescItem = &descricao;
        c.txtValorItem = &valor;
        c.txtConfirmacao = &pergunta;
        c.txtAviso = &aviso;
        c.poderes = figuras;
        c.coresSucesso = Par(v["coresSucesso"]);
        c.coresFalha = Par(v["coresFalha"]);
    });
    dialogo.SetActive(false);
    return dialogo;
}

}  // namespace loja
