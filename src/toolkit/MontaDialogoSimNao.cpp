// The look of the yes/no dialog: a dim veil, a rounded white card with the question in big
// letters, a green "Sim" and a red "Não" pill, and a round close button in the card's corner.
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "toolkit/AreaDeToqueMinima.h"
#include "toolkit/BotaoPilula.h"
#include "toolkit/DialogoSimNao.h"
#include "toolkit/ItemPoupUp.h"

using platform::Color;
using platform::SceneObject;
using platform::Vec2;

namespace {

constexpr Vec2 CARTAO{780, 460};
constexpr Vec2 PILULA{270, 100};
constexpr float FECHAR = 88;
const Color COR_TEXTO = Color::Rgb(40, 52, 90);

SceneObject& Filho(SceneObject& pai, const char* nome) {
    return platform::Engine::Current().Create(nome, &pai);
}

platform::UiImage& Imagem(SceneObject& o, Color cor, float raio, bool recebeToque = false) {
    return o.Add<platform::UiImage>([&](platform::UiImage& i) {
        i.color = cor;
        i.cornerRadius = raio;
        i.raycastTarget = recebeToque;
    });
}

platform::UiText& Texto(SceneObject& pai, const char* nome, const std::string& texto, float tamanho,
                        Color cor) {
    auto& o = Filho(pai, nome);
    o.Add<platform::UiRect>().Stretch();
    return o.Add<platform::UiText>([&](platform::UiText& t) {
        t.text = texto;
        t.fontSize = tamanho;
        t.bold = true;
        t.color = cor;
    });
}

void Icone(SceneObject& pai, const platform::Sprite& sprite, Vec2 ancora, float tamanho, float x) {
    auto& o = Filho(pai, "icone");
    o.Add<platform::UiRect>().Set(ancora, ancora, {0.5f, 0.5f}, {tamanho, tamanho});
    o.localPosition = {x, 0, 0};
    o.Add<platform::UiImage>([&](platform::UiImage& i) {
        i.sprite = sprite;
        i.preserveAspect = true;
        i.raycastTarget = false;
    });
}

ItemPoupUp& Botao(SceneObject& dialogo, const char* nome, Vec2 tamanho, Vec2 onde) {
    auto& botao = Filho(dialogo, nome);
    botao.Add<platform::UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, tamanho);
    botao.localPosition = {onde.x, onde.y, 0};
    botao.Add<AreaDeToqueMinima>().tamanhoDesenhado = tamanho;
    auto& item = botao.Add<ItemPoupUp>();
    item.boing = platform::SoundLibrary::Shared().Get(platform::sounds::kClick);
    return item;
}

void Pilula(SceneObject& dialogo, const char* nome, const char* rotulo, Color cor,
            const char* icone, float x) {
    auto& botao = BuildBotaoPilula(dialogo, nome, rotulo, cor, icone, PILULA,
                                   {x, -CARTAO.y * 0.5f + PILULA.y * 0.5f + 36});
    botao.Add<ItemPoupUp>().boing = platform::SoundLibrary::Shared().Get(platform::sounds::kClick);
}

}  // namespace

DialogoSimNao& BuildDialogoSimNao(SceneObject& canvas, const std::string& titulo,
                                  const std::string& descricao, std::function<void()> aoSim,
                                  std::function<void()> aoNao) {
    auto& dialogo = Filho(canvas, "DialogoSimNao");
    dialogo.Add<platform::UiRect>().Stretch();
    // The veil takes every press, so the screen under the question cannot be touched.
    Imagem(dialogo, Color(0.04f, 0.07f, 0.16f, 0.6f), 0, true);

    auto& cartao = Filho(dialogo, "Cartao");
    cartao.Add<platform::UiRect>().Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, CARTAO);
    auto& sombra = Filho(cartao, "Sombra");
    sombra.Add<platform::UiRect>().Stretch();
    sombra.localPosition = {0, -10, 0};
    Imagem(sombra, Color(0.06f, 0.12f, 0.23f, 0.3f), 44);
    auto& face = Filho(cartao, "Face");
    face.Add<platform::UiRect>().Stretch();
    Imagem(face, Color::White(), 44);

    auto& textoTitulo = Texto(cartao, "Titulo", titulo, 60, COR_TEXTO);
    textoTitulo.Obj().GetOrThrow<platform::UiRect>().Set({0.06f, 0.66f}, {0.94f, 0.92f},
                                                         {0.5f, 0.5f}, {0, 0});
    auto& textoDescricao = Texto(cartao, "Descricao", descricao, 38, Color::Rgb(70, 82, 115));
    textoDescricao.bold = false;
    textoDescricao.Obj().GetOrThrow<platform::UiRect>().Set({0.08f, 0.36f}, {0.92f, 0.66f},
                                                            {0.5f, 0.5f}, {0, 0});

    Pilula(dialogo, "Botao_nao", "Não", Color::Rgb(229, 57, 53), "svg/ui_icone_nao.svg",
           -CARTAO.x * 0.25f);
    Pilula(dialogo, "Botao_sim", "Sim", Color::Rgb(67, 176, 71), "svg/ui_icone_sim.svg",
           CARTAO.x * 0.25f);
    auto& fechar = Botao(dialogo, "Botao_fechar", {FECHAR, FECHAR},
                         {CARTAO.x * 0.5f - 18, CARTAO.y * 0.5f - 18})
                       .Obj();
    fechar.Add<platform::UiImage>([](platform::UiImage& i) {
        i.sprite = platform::Sprite("svg/ui_botao_redondo.svg");
        i.preserveAspect = true;
        i.color = Color::Rgb(120, 132, 160);
    });
    Icone(fechar, platform::Sprite("svg/ui_icone_fechar.svg"), {0.5f, 0.5f}, FECHAR * 0.5f, 0);

    auto& janela = dialogo.Add<DialogoSimNao>();
    janela.titulo = &textoTitulo;
    janela.descricao = &textoDescricao;
    janela.strTitulo = titulo;
    janela.strDescr = descricao;
    janela.botoes = {dialogo.Find("Botao_sim"), dialogo.Find("Botao_nao")};
    janela.aoSim = std::move(aoSim);
    janela.aoNao = std::move(aoNao);
    dialogo.SetActive(false);
    return janela;
}
