#include "scenes/turma/TurmaCartao.h"

#include <memory>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/Json.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiText.h"
#include "roster/CliqueBau.h"
#include "roster/PersonagemMono.h"
#include "roster/PersonagemTransaction.h"
#include "scenes/comum/Telas.h"
#include "scenes/turma/TurmaPecas.h"
#include "scenes/turma/TurmaValores.h"

using platform::Color;
using platform::SceneObject;
using platform::TextAlign;
using platform::Vec2;
using namespace turma;

namespace {

const Color kTinta = Cor("#3F4A51");

// At rest the chest sits still; while gifts wait it hops and rocks every couple of seconds.
std::shared_ptr<platform::AnimatorController> AnimacaoDoBau() {
    auto parado = std::make_shared<platform::AnimationClip>("parado");
    parado->RotationZ("").Key(0, 0.f);
    parado->SetLength(1);
    auto chama = std::make_shared<platform::AnimationClip>("chama");
    chama->RotationZ("")
        .Key(0, 0.f)
        .Key(0.12, -12.f)
        .Key(0.24, 10.f)
        .Key(0.36, -8.f)
        .Key(0.48, 6.f)
        .Key(0.6, 0.f)
        .Key(1.8, 0.f);
    chama->ScaleXY("")
        .Key(0, Vec2{1, 1})
        .Key(0.3, Vec2{1.14f, 1.14f}, platform::Ease::EaseInOut)
        .Key(0.6, Vec2{1, 1}, platform::Ease::EaseInOut)
        .Key(1.8, Vec2{1, 1});
    auto c = std::make_shared<platform::AnimatorController>();
    c->AddState("parado", parado, true);
    c->AddState("chama", chama, true);
    c->AddAnyStateTransition("chama", CliqueBau::GATILHO_CHAMA);
    c->AddAnyStateTransition("parado", CliqueBau::GATILHO_CALMO);
    return c;
}

void MontaBau(SceneObject& cartao, Vec2 onde, float lado) {
    auto& bau = Elemento("Bau", cartao, onde, {lado, lado});
    Imagem(bau, "svg/ui_bau_fechado.svg").raycastTarget = true;
    bau.Add<CliqueBau>().boing = platform::SoundLibrary::Shared().Get(platform::sounds::kClick);
    bau.Add<platform::Animator>().SetController(AnimacaoDoBau());
    // A gift badge on the lid: "something new inside".
    auto& aviso = Elemento("Aviso", bau, {lado * 0.36f, lado * 0.36f}, {lado * 0.5f, lado * 0.5f});
    Imagem(aviso, "svg/ui_presente.svg");
    aviso.SetActive(false);
}

void MontaBotao(SceneObject& cartao, Vec2 onde, Vec2 tamanho) {
    auto& botao = Elemento("Botao", cartao, onde, tamanho);
    // The press lands on the button itself; its look is drawn by the children.
    Caixa(botao, Color::Clear(), 0).raycastTarget = true;
    auto& fundo = Elemento("Fundo", botao, {0, 0}, tamanho);
    Imagem(fundo, "svg/ui_botao_pilula.svg").preserveAspect = false;
    auto& texto = Texto(Elemento("Text", botao, {-16, 2}, {tamanho.x - 60, tamanho.y}), "", 38,
                        Color::White());
    texto.shadow = {true, Color{0, 0, 0, 0.25f}, {0, -3}};
    Imagem(Elemento("IconeSeta", botao, {tamanho.x * 0.5f - 36, 0}, {40, 40}),
           "svg/ui_icone_jogar.svg");
    Imagem(Elemento("IconeLock", botao, {0, 0}, {52, 52}), "svg/ui_icone_cadeado.svg");
    // Play with this friend: it becomes the chosen one and the child goes to the map.
    auto& jogar = botao.Add<PersonagemTransaction>();
    jogar.goToScene = telas::MENU;
    jogar.boing = platform::SoundLibrary::Shared().Get(platform::sounds::kClick);
}

void MontaNumeros(SceneObject& cartao, float y, Color cor) {
    // Two little tiles: the friend's stars and its best match, each with its word on top.
    auto& estrelas = Elemento("Estrelas", cartao, {-84, y}, {158, 84});
    Caixa(estrelas, Cor("#fff6d6"), 26);
    Texto(Elemento("Rotulo", estrelas, {14, 22}, {124, 30}), "estrelas", 27, Cor("#9a7a2a"));
    Imagem(Elemento("Icone", estrelas, {-46, -14}, {44, 44}), "svg/ui_estrela.svg");
    Texto(Elemento("Valor", estrelas, {20, -14}, {100, 44}), "0", 34, Cor("#b07800"));

    auto& recorde = Elemento("Recorde", cartao, {84, y}, {158, 84});
    Caixa(recorde, Cor("#eef3f8"), 26);
    Texto(Elemento("Rotulo", recorde, {0, 22}, {146, 30}), "recorde", 27, Cor("#6b7680"));
    Texto(Elemento("Valor", recorde, {0, -14}, {146, 44}), "0", 34, cor);
    auto& novo = Texto(Elemento("Novo", cartao, {142, y + 50}, {100, 36}), "Novo!", 28, cor);
    novo.outline = {true, Color::White(), 5};
    novo.Obj().localEuler.z = -12;
}

}  // namespace

SceneObject& BuildCartao(SceneObject& tira, const PersonagemDaTurma& p,
                         const platform::JsonValue& valores) {
    const auto& v = valores["cartao"];
    const Vec2 tamanho{v["largura"].AsFloat(), v["altura"].AsFloat()};
    const float topo = tamanho.y * 0.5f;
    const Color cor = Cor(p.ficha.cor.c_str());

    auto& sombra = Elemento("Sombra", tira, {0, -8}, tamanho);
    Caixa(sombra, Color{0, 0, 0, 0.2f}, 34);
    auto& cartao = Elemento("Cartao", sombra, {0, 8}, tamanho);
    Caixa(cartao, Cor("#fffdf7"), 34);
    cartao.Add<PersonagemMono>().personagem = p.ficha.quem;

    const float faixa = v["alturaFaixa"].AsFloat();
    Caixa(Elemento("Faixa", cartao, {0, topo - faixa * 0.5f}, {tamanho.x, faixa}), cor, 34);
    // The band's lower edge is a soft curve: the white body overlaps it with its own round top.
    Caixa(Elemento("Corpo", cartao, {0, topo - faixa - 40}, {tamanho.x, 120}), Cor("#fffdf7"), 48);
    const float lado = v["avatar"].AsFloat();
    Imagem(Elemento("Avatar", cartao, {0, topo - faixa * 0.52f}, {lado, lado}), p.avatar.file);

    auto& escolhido =
        Elemento("Escolhido", cartao, {-tamanho.x * 0.5f + 112, topo - 26}, {208, 44});
    Caixa(escolhido, Color::White(), 22);
    Imagem(Elemento("Icone", escolhido, {-80, 0}, {32, 32}), "svg/ui_icone_sim.svg").color = cor;
    Texto(Elemento("Texto", escolhido, {18, 0}, {168, 40}), "Joga comigo!", 27, kTinta);
    escolhido.SetActive(false);

    float y = topo - faixa - v["nomeAbaixo"].AsFloat();
    Texto(Elemento("Nome", cartao, {0, y}, {tamanho.x - 30, 56}), "", v["fonteNome"].AsFloat(),
          Cor("#2b3a55"));
    y -= v["descricaoAbaixo"].AsFloat();
    auto& descricao = Texto(
        Elemento("Descricao", cartao, {0, y}, {tamanho.x - 34, v["alturaDescricao"].AsFloat()}),
        p.ficha.descricao, v["fonteDescricao"].AsFloat(), kTinta);
    descricao.bold = false;
    descricao.lineSpacing = 0.94f;

    const float numeros = -topo + v["numerosAcima"].AsFloat();
    MontaNumeros(cartao, numeros, cor);
    auto& linha = Texto(Elemento("PontosParaLiberar", cartao, {0, numeros}, {tamanho.x - 30, 70}),
                        "", v["fonteLinha"].AsFloat(), Cor("#6b7680"));
    linha.lineSpacing = 0.95f;

    const float base = -topo + 60;
    MontaBau(cartao, {-tamanho.x * 0.5f + 62, base}, 92);
    MontaBotao(cartao, {52, base}, {200, 78});
    return sombra;
}
