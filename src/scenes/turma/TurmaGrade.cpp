#include "scenes/turma/TurmaGrade.h"

#include <algorithm>
#include <memory>
#include <string>

#include "decor/ConfeteNaTela.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/SynthSounds.h"
#include "platform/core/Json.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiRect.h"
#include "platform/render/UiText.h"
#include "roster/CliquePresente.h"
#include "roster/GradeDePresentes.h"
#include "scenes/turma/TurmaPecas.h"
#include "scenes/turma/TurmaSons.h"
#include "scenes/turma/TurmaValores.h"
#include "toolkit/CliqueFecha.h"

using platform::Color;
using platform::SceneObject;
using platform::Vec2;
using namespace turma;

namespace {

// A gift that is the child's bobs and sways on its plate, as if it wanted to be picked up.
std::shared_ptr<platform::AnimatorController> AnimacaoDoPresente(int ordem) {
    auto clip = std::make_shared<platform::AnimationClip>(GradeDePresentes::ESTADO_ITENS_BAU);
    const double atraso = 0.15 * ordem;  // the four do not bob in step
    clip->ScaleXY("")
        .Key(0, Vec2{0.6f, 0.6f})
        .Key(0.25, Vec2{1.12f, 1.12f}, platform::Ease::EaseOut)
        .Key(0.4, Vec2{1, 1}, platform::Ease::EaseInOut)
        .Key(1.2 + atraso, Vec2{1, 1})
        .Key(1.55 + atraso, Vec2{1.06f, 0.95f}, platform::Ease::EaseInOut)
        .Key(1.9 + atraso, Vec2{1, 1}, platform::Ease::EaseInOut)
        .Key(2.6 + atraso, Vec2{1, 1});
    clip->RotationZ("")
        .Key(0, -10.f)
        .Key(0.4, 0.f, platform::Ease::EaseOut)
        .Key(1.2 + atraso, 0.f)
        .Key(1.4 + atraso, 5.f, platform::Ease::EaseInOut)
        .Key(1.7 + atraso, -5.f, platform::Ease::EaseInOut)
        .Key(1.9 + atraso, 0.f, platform::Ease::EaseInOut)
        .Key(2.6 + atraso, 0.f);
    auto parado = std::make_shared<platform::AnimationClip>("parado");
    parado->ScaleXY("").Key(0, Vec2{1, 1});
    parado->RotationZ("").Key(0, 0.f);
    parado->SetLength(1);
    auto c = std::make_shared<platform::AnimatorController>();
    c->AddState("parado", parado, true);
    c->AddState(GradeDePresentes::ESTADO_ITENS_BAU, clip, true);
    return c;
}

void MontaConfete(SceneObject& slot) {
    auto& p = Elemento("Particulas", slot, {0, 0}, {10, 10});
    p.Add<ConfeteNaTela>([](ConfeteNaTela& c) {
        c.quantidade = 22;
        for (const char* svg : {"svg/ui_confete_fita.svg", "svg/ui_confete_quadrado.svg",
                                "svg/ui_confete_circulo.svg", "svg/ui_brilho.svg"})
            c.pecas.emplace_back(svg);
        c.cores = {Cor("#f94144"), Cor("#f9c74f"), Cor("#43aa8b"),
                   Cor("#577590"), Cor("#f3722c"), Cor("#ffffff")};
    });
    p.SetActive(false);
}

void MontaSlots(SceneObject& fundo, const platform::JsonValue& v) {
    const float passo = v["passo"].AsFloat();
    const float lado = v["lado"].AsFloat();
    const float y = v["y"].AsFloat();
    constexpr int kSlots = 4;
    auto& molduras = Elemento("Molduras", fundo, {0, 0}, {10, 10});
    auto& presentes = Elemento("Presentes", fundo, {0, 0}, {10, 10});
    auto& legendas = Elemento("Legendas", fundo, {0, 0}, {10, 10});
    for (int i = 0; i < kSlots; ++i) {
        const float x = (i - (kSlots - 1) * 0.5f) * passo;
        Caixa(Elemento("Moldura", molduras, {x, y}, {lado + 34, lado + 34}), Cor("#f1f6fb"), 30);
        const std::string n = std::to_string(i + 1);
        auto& slot = Elemento(("Presente" + n).c_str(), presentes, {x, y}, {lado, lado});
        Imagem(slot, "").raycastTarget = true;
        slot.Add<platform::Animator>().SetController(AnimacaoDoPresente(i));
        slot.Add<CliquePresente>().boing =
            platform::SoundLibrary::Shared().Get(platform::sounds::kClick);
        MontaConfete(slot);
        Texto(Elemento(("Legenda" + n).c_str(), legendas, {x, y - lado * 0.5f - 44},
                       {passo - 10, 60}),
              "", v["fonteLegenda"].AsFloat(), Cor("#3F4A51"));
    }
}

}  // namespace

GradeDePresentes& BuildGradeDePresentes(SceneObject& canvas, const ValoresTurma& turma,
                                        const platform::JsonValue& valores) {
    const auto& v = valores["grade"];
    auto& raiz = Elemento("GradeDePresentes", canvas, {0, 0}, {0, 0});
    raiz.Get<platform::UiRect>()->Stretch();
    auto& fundo = Elemento("Fundo", raiz, {0, 0}, {0, 0});
    fundo.Get<platform::UiRect>()->Stretch();
    // The veil takes every press, so the cards behind rest while the grid is open.
    Caixa(fundo, Color{0.05f, 0.09f, 0.16f, 0.62f}, 0).raycastTarget = true;

    const Vec2 painel{v["largura"].AsFloat(), v["altura"].AsFloat()};
    Caixa(Elemento("Sombra", fundo, {0, -10}, painel), Color{0, 0, 0, 0.25f}, 44);
    Caixa(Elemento("Painel", fundo, {0, 0}, painel), Cor("#fffdf7"), 44);
    const float topo = painel.y * 0.5f;
    Caixa(Elemento("Faixa", fundo, {0, topo - 70}, {painel.x - 40, 110}), Cor("#fff1c9"), 40);
    Imagem(Elemento("Avatar", fundo, {-painel.x * 0.5f + 110, topo - 64}, {150, 150}), "");
    auto& titulo = Texto(Elemento("Titulo", fundo, {30, topo - 70}, {painel.x - 360, 90}), "",
                         v["fonteTitulo"].AsFloat(), Cor("#2b3a55"));
    titulo.outline = {true, Color::White(), 3};
    MontaSlots(fundo, v);
    auto& dica = Texto(Elemento("Dica", fundo, {0, -topo + 72}, {painel.x - 80, 60}), "",
                       v["fonteDica"].AsFloat(), Cor("#1f8a41"));
    dica.bold = true;

    auto& fechar = Elemento("Fechar", fundo, {painel.x * 0.5f - 20, topo - 20}, {96, 96});
    Imagem(fechar, "svg/ui_botao_redondo.svg").color = Cor("#e8453c");
    fechar.Get<platform::UiImage>()->raycastTarget = true;
    Imagem(Elemento("Icone", fechar, {0, 0}, {50, 50}), "svg/ui_icone_fechar.svg");
    auto& fecha = fechar.Add<CliqueFecha>();
    fecha.clicado = &fundo;
    fecha.boing = platform::SoundLibrary::Shared().Get(platform::sounds::kClick);

    const auto& dicas = v["dicas"];
    return raiz.Add<GradeDePresentes>([&](GradeDePresentes& g) {
        g.dicaJogue = dicas["jogue"].AsString();
        g.dicaBloqueado = dicas["bloqueado"].AsString();
        g.dicaCompleto = dicas["completo"].AsString();
        g.spritesPresentes = turma.FigurasPresentes();
        g.audiosPresentes = SonsDosPresentes(turma);
        for (const auto& p : turma.turma)
            for (const auto& presente : p.presentes)
                g.titulosPresentes.emplace_back(presente.nome, presente.titulo);
    });
}
