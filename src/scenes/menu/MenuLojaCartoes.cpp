// The shop's cards. A card holds the item (its picture, its tick and an invisible press area)
// and, outside the item so that they never fade with it, its name and its price or owned mark.
#include <stdexcept>
#include <string>

#include "foundation/Cronometro.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "scenes/ValoresCena.h"
#include "scenes/menu/MenuLojaPartes.h"
#include "screen/LetraMinima.h"
#include "shop/CartaoLoja.h"
#include "shop/Item.h"
#include "toolkit/Util.h"

using platform::Color;
using platform::SceneObject;
using platform::Vec2;

namespace loja {

const platform::JsonValue& Valores() {
    static const platform::JsonValue valores = LeValoresCena("loja.json");
    return valores;
}

SceneObject& Filho(SceneObject& pai, const std::string& nome, Vec2 centro, Vec2 tamanho) {
    auto& o = platform::Engine::Current().Create(nome, &pai);
    o.Add<platform::UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, tamanho);
    o.localPosition = {centro.x, centro.y, 0};
    return o;
}

platform::UiImage& Imagem(SceneObject& obj, const std::string& sprite) {
    return obj.Add<platform::UiImage>([&](platform::UiImage& i) {
        i.sprite = platform::Sprite(sprite);
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
}

platform::UiImage& Placa(SceneObject& obj, Color cor, float raio) {
    return obj.Add<platform::UiImage>([&](platform::UiImage& i) {
        i.color = cor;
        i.cornerRadius = raio;
        i.raycastTarget = false;
    });
}

platform::UiText& Texto(SceneObject& obj, const std::string& texto, float tamanho, Color cor,
                        bool negrito) {
    return obj.Add<platform::UiText>([&](platform::UiText& t) {
        t.text = texto;
        t.fontSize = Legivel(tamanho);
        t.color = cor;
        t.bold = negrito;
    });
}

Color Cor(const platform::JsonValue& hex) {
    return Util::HexToColor(hex.AsString());
}

SceneObject& Emblema(SceneObject& pai, ItemTipo poder, Vec2 centro, float lado) {
    auto& emblema = Filho(pai, "Icone", centro, {lado, lado});
    // Opaque: the item's half opacity would turn a see-through shadow into a grey blot.
    Placa(Filho(emblema, "Sombra", {0, -lado * 0.05f}, {lado, lado}), Color::Rgb(226, 204, 170),
          lado / 2);
    Placa(Filho(emblema, "Disco", {0, 0}, {lado, lado}), Color::White(), lado / 2);
    Imagem(Filho(emblema, "Figura", {0, 0}, {lado * 0.8f, lado * 0.8f}),
           Valores()["poderes"][ToString(poder)]["icone"].AsString());
    return emblema;
}

namespace {

constexpr float RAIO_CARTAO = 24;
const Color BRANCO = Color::White();
const Color SOMBRA = Color::Rgb(214, 180, 130);
const Color OURO_CLARO = Color::Rgb(255, 236, 179);
const Color VERDE_CLARO = Color::Rgb(214, 245, 218);
const Color VERDE = Color::Rgb(36, 140, 56);

// "Rabisco da Norvina" is "Norvina" under the heading "Rabiscos".
std::string NomeNoCartao(ItemTipo tipo) {
    std::string nome(Item::Tabela(tipo).nome);
    if (Item::IsPoder(tipo)) return nome;
    const auto espaco = nome.rfind(' ');
    return espaco == std::string::npos ? nome : nome.substr(espaco + 1);
}

CronometroEscala Escala(const std::string& nome) {
    if (auto escala = FromString<CronometroEscala>(nome)) return *escala;
    throw std::runtime_error("scenes/loja.json: validadePoder.tipoTempo \"" + nome +
                             "\" não é HORAS, MINUTOS nem SEGUNDOS");
}

/// The green round tick of the selected scribble, hidden until the item shows it.
void Tick(SceneObject& item, Vec2 onde) {
    auto& tick = Filho(item, "icone_afirmacao", onde, {54, 54});
    Placa(tick, VERDE, 27);
    auto& marca = Filho(tick, "marca", {0, 0}, {38, 38});
    Imagem(marca, "svg/ui_icone_sim.svg");
    tick.SetActive(false);
}

/// A pill under the picture: a coin and the price, or the owned mark.
SceneObject& Etiqueta(SceneObject& cartao, const char* nome, float y, float largura, Color cor) {
    auto& pilula = Filho(cartao, nome, {0, y}, {largura, 46});
    Placa(pilula, cor, 23);
    return pilula;
}

}  // namespace

SceneObject& Cartao(SceneObject& pai, ItemTipo tipo, Vec2 centro) {
    const bool poder = Item::IsPoder(tipo);
    const auto& medidas = Valores()[poder ? "cartaoPoder" : "cartaoRabisco"];
    const Vec2 tamanho{medidas["largura"].AsFloat(), medidas["altura"].AsFloat()};
    const std::string nome = ToString(tipo);
    const Color escuro = Cor(Valores()["textoEscuro"]);

    auto& cartao = Filho(pai, "Cartao_" + nome, centro, tamanho);
    auto& sombra = Filho(cartao, "Sombra", {0, -6}, tamanho);
    Placa(sombra, SOMBRA, RAIO_CARTAO);
    Placa(Filho(cartao, "Fundo", {0, 0}, tamanho), BRANCO, RAIO_CARTAO);

    // The item covers the card: a press anywhere on it opens the dialog. Its press area is an
    // empty text, since every picture under the item fades with its state.
    auto& item = Filho(cartao, "Item_" + nome, {0, 0}, tamanho);
    auto& componente = item.Add<Item>([&](Item& i) {
        i.tipo = tipo;
        i.temporario = poder;
    });
    item.Add<platform::UiText>([](platform::UiText& t) { t.raycastTarget = true; });
    const float alturaPalco = medidas["palco"].AsFloat();
    const Vec2 palcoEm{0, tamanho.y / 2 - 10 - alturaPalco / 2};
    auto& palco = Filho(item, "Palco", palcoEm, {tamanho.x - 18, alturaPalco});
    Placa(palco, poder ? Cor(Valores()["poderes"][nome]["palco"]) : Color::Rgb(246, 246, 250),
          RAIO_CARTAO - 6);
    Figura(palco, tipo, 1);
    if (poder) {
        Emblema(item, tipo, palcoEm + Vec2{-tamanho.x / 2 + 34, alturaPalco / 2 - 26}, 60);
        const auto& validade = Valores()["validadePoder"];
        item.Add<Cronometro>([&](Cronometro& c) {
            c.tipoTempo = Escala(validade["tipoTempo"].AsString());
            c.quantidade = validade["quantidade"].AsInt();
        });
    }
    Tick(item, palcoEm + Vec2{tamanho.x / 2 - 26, alturaPalco / 2 - 22});

    const float yNome = palcoEm.y - alturaPalco / 2 - 26;
    auto& rotulo = Filho(cartao, "Nome", {0, yNome}, {tamanho.x - 12, 50});
    Texto(rotulo, NomeNoCartao(tipo), poder ? 24.f : 27.f, escuro).lineSpacing = 0.85f;

    const float yEtiqueta = -tamanho.y / 2 + 30;
    auto& preco = Etiqueta(cartao, "Preco", yEtiqueta, 124, OURO_CLARO);
    Imagem(Filho(preco, "Moeda", {-36, 0}, {38, 38}), "svg/ui_moeda.svg");
    Texto(Filho(preco, "Valor", {16, 0}, {74, 44}), std::to_string(Item::Tabela(tipo).valor), 32,
          escuro);
    auto& posse = Etiqueta(cartao, "Posse", yEtiqueta, tamanho.x - 24, VERDE_CLARO);
    auto& ampulheta = Filho(posse, "Ampulheta", {-tamanho.x / 2 + 36, 0}, {34, 34});
    Imagem(ampulheta, "svg/ui_ampulheta.svg");
    auto& txtPosse =
        Texto(Filho(posse, "Texto", {poder ? 14.f : 0.f, 0}, {tamanho.x - 60, 44}), "", 28, VERDE);
    posse.SetActive(false);

    cartao.Add<CartaoLoja>([&](CartaoLoja& c) {
        c.item = &componente;
        c.preco = &preco;
        c.posse = &posse;
        c.txtPosse = &txtPosse;
        c.ampulheta = &ampulheta;
    });
    return item;
}

}  // namespace loja
