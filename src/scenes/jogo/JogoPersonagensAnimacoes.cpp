#include "scenes/jogo/JogoPersonagensAnimacoes.h"

#include <string>

#include "platform/anim/AnimationClip.h"
#include "stage/PersonagemLixeira.h"
#include "stage/Personagens.h"

namespace animacoes_personagem {
namespace {

using platform::AnimationClip;
using platform::Ease;
using platform::Vec2;

using Clip = std::shared_ptr<AnimationClip>;

const std::string& Gatilho(Personagens::Animacao a) {
    return Personagens::animacaoTriggers().at(a);
}

/// One hop per step along the walk, the body swaying from foot to foot.
void Passos(AnimationClip& clip, const platform::JsonValue& andar, Vec2 base, double inicio) {
    const double duracao = andar["duracao"].AsNumber();
    const int passos = andar["passos"].AsInt();
    const float pulo = andar["pulo"].AsFloat();
    const float balanco = andar["balanco"].AsFloat();
    auto pos = clip.PositionXY("figura");
    auto giro = clip.RotationZ("figura");
    for (int i = 0; i < passos; ++i) {
        const double t = inicio + duracao * i / passos;
        const double meio = t + duracao / passos / 2;
        pos.Key(t, base).Key(meio, base + Vec2{0, pulo}, Ease::EaseOut);
        giro.Key(t, 0).Key(meio, i % 2 ? -balanco : balanco, Ease::EaseOut);
    }
    pos.Key(inicio + duracao, base, Ease::EaseIn);
    giro.Key(inicio + duracao, 0, Ease::EaseIn);
}

/// The figure at rest: no hop, no lean, no squash, head upright.
void Repouso(AnimationClip& clip, Vec2 base, double t) {
    clip.PositionXY("figura").Key(t, base);
    clip.RotationZ("figura").Key(t, 0);
    clip.ScaleXY("figura").Key(t, Vec2{1, 1});
    clip.RotationZ("figura/cabeca").Key(t, 0);
}

Clip Fora(Vec2 fora, Vec2 base) {
    auto clip = std::make_shared<AnimationClip>("fora");
    clip->PositionXY("").Key(0, fora);
    Repouso(*clip, base, 0);
    return clip;
}

Clip Entrando(const platform::JsonValue& v, Vec2 em, Vec2 fora, Vec2 base) {
    auto clip = std::make_shared<AnimationClip>("entrando");
    const auto& andar = v["entrada"];
    const double d = andar["duracao"].AsNumber();
    const double chegada = v["chegada"]["duracao"].AsNumber();
    const float achatar = v["chegada"]["achatar"].AsFloat();
    clip->PositionXY("").Key(0, fora).Key(d, em, Ease::EaseOut);
    Passos(*clip, andar, base, 0);
    clip->ScaleXY("figura")
        .Key(0, Vec2{1, 1})
        .Key(d, Vec2{1, 1})
        .Key(d + chegada * 0.4, Vec2{1 + achatar, 1 - achatar}, Ease::EaseOut)
        .Key(d + chegada, Vec2{1, 1}, Ease::EaseInOut);
    clip->RotationZ("figura/cabeca").Key(0, 0);
    return clip;
}

Clip Parado(const platform::JsonValue& v, Vec2 em, Vec2 base) {
    auto clip = std::make_shared<AnimationClip>("parado");
    const auto& p = v["parado"];
    const double periodo = p["periodo"].AsNumber();
    const float respirar = p["respirar"].AsFloat();
    const float cabeca = p["cabeca"].AsFloat();
    clip->PositionXY("").Key(0, em);
    clip->PositionXY("figura").Key(0, base);
    clip->RotationZ("figura").Key(0, 0);
    clip->ScaleXY("figura")
        .Key(0, Vec2{1, 1})
        .Key(periodo / 2, Vec2{1 - respirar / 2, 1 + respirar}, Ease::EaseInOut)
        .Key(periodo, Vec2{1, 1}, Ease::EaseInOut);
    clip->RotationZ("figura/cabeca")
        .Key(0, 0)
        .Key(periodo / 4, cabeca, Ease::EaseInOut)
        .Key(periodo * 3 / 4, -cabeca, Ease::EaseInOut)
        .Key(periodo, 0, Ease::EaseInOut);
    return clip;
}

Clip Hit(const platform::JsonValue& v, Vec2 em, Vec2 base) {
    auto clip = std::make_shared<AnimationClip>("hit");
    const auto& h = v["hit"];
    const double d = h["duracao"].AsNumber();
    const float altura = h["altura"].AsFloat();
    const float a = h["achatar"].AsFloat();
    clip->PositionXY("").Key(0, em);
    clip->PositionXY("figura")
        .Key(0, base)
        .Key(d * 0.12, base)
        .Key(d * 0.42, base + Vec2{0, altura}, Ease::EaseOut)
        .Key(d * 0.74, base, Ease::EaseIn)
        .Key(d, base);
    clip->ScaleXY("figura")
        .Key(0, Vec2{1, 1})
        .Key(d * 0.12, Vec2{1 + a, 1 - a}, Ease::EaseOut)
        .Key(d * 0.3, Vec2{1 - a / 2, 1 + a}, Ease::EaseOut)
        .Key(d * 0.5, Vec2{1, 1})
        .Key(d * 0.8, Vec2{1 + a, 1 - a}, Ease::EaseOut)
        .Key(d, Vec2{1, 1}, Ease::EaseInOut);
    clip->RotationZ("figura").Key(0, 0);
    clip->RotationZ("figura/cabeca").Key(0, 0).Key(d * 0.42, 4, Ease::EaseOut).Key(d, 0);
    return clip;
}

Clip Saindo(const platform::JsonValue& v, Vec2 em, Vec2 fora, Vec2 base) {
    auto clip = std::make_shared<AnimationClip>("saindo");
    const auto& andar = v["saida"];
    clip->PositionXY("").Key(0, em).Key(andar["duracao"].AsNumber(), fora, Ease::EaseIn);
    Passos(*clip, andar, base, 0);
    clip->ScaleXY("figura").Key(0, Vec2{1, 1});
    clip->RotationZ("figura/cabeca").Key(0, 0);
    return clip;
}

/// Only the shape `visivel` of the mouth shows.
void Forma(AnimationClip& clip, const char* visivel) {
    for (const char* forma : {"neutra", "feliz", "espanto"})
        clip.Active(forma).Key(0, std::string(forma) == visivel);
}

}  // namespace

std::shared_ptr<const platform::AnimatorController> Corpo(const platform::JsonValue& v, Vec2 em,
                                                          Vec2 fora) {
    using A = Personagens::Animacao;
    const Vec2 base = BaseFigura(v["altura"].AsFloat());
    auto c = std::make_shared<platform::AnimatorController>();
    c->AddState("fora", Fora(fora, base));
    c->AddState("entrando", Entrando(v, em, fora, base));
    c->AddState("parado", Parado(v, em, base), true);
    c->AddState("hit", Hit(v, em, base));
    c->AddState("saindo", Saindo(v, em, fora, base));

    c->AddTransition("fora", "entrando", Gatilho(A::ENTRAR));
    c->AddTransition("saindo", "entrando", Gatilho(A::ENTRAR));
    c->AddExitTransition("entrando", "parado");
    for (const char* de : {"entrando", "parado", "hit"})
        c->AddTransition(de, "saindo", Gatilho(A::SAIR));
    c->AddExitTransition("saindo", "fora");
    c->AddTransition("parado", "hit", Gatilho(A::COLETA));
    c->AddTransition("hit", "hit", Gatilho(A::COLETA));
    c->AddExitTransition("hit", "parado");
    // A delivery while out of sight shows nothing, and must not hop later on arrival.
    c->AddTransition("fora", "fora", Gatilho(A::COLETA));
    c->Validate();
    return c;
}

std::shared_ptr<const platform::AnimatorController> Boca(const platform::JsonValue& v) {
    const double d = v["boca"]["duracao"].AsNumber();
    const float pop = v["boca"]["pop"].AsFloat();
    auto neutra = std::make_shared<AnimationClip>("boca_neutra");
    Forma(*neutra, "neutra");
    neutra->ScaleXY("").Key(0, Vec2{1, 1});
    auto reacao = [&](const char* nome, const char* forma, float largura) {
        auto clip = std::make_shared<AnimationClip>(nome);
        Forma(*clip, forma);
        clip->ScaleXY("")
            .Key(0, Vec2{0.7f, 0.7f})
            .Key(d * 0.15, Vec2{pop * largura, pop}, Ease::EaseOut)
            .Key(d * 0.3, Vec2{1, 1}, Ease::EaseInOut)
            .Key(d, Vec2{1, 1});
        return clip;
    };
    auto c = std::make_shared<platform::AnimatorController>();
    c->AddState("neutra", neutra);
    c->AddState("feliz", reacao("boca_feliz", "feliz", 1.1f));
    c->AddState("espanto", reacao("boca_espanto", "espanto", 0.9f));
    c->AddAnyStateTransition("feliz", PersonagemLixeira::GATILHO_BOCA_FELIZ);
    c->AddAnyStateTransition("espanto", PersonagemLixeira::GATILHO_BOCA_ESPANTO);
    c->AddExitTransition("feliz", "neutra");
    c->AddExitTransition("espanto", "neutra");
    c->Validate();
    return c;
}

std::shared_ptr<const platform::AnimatorController> Olhos(const platform::JsonValue& v,
                                                          float intervalo) {
    const double fechado = v["piscar"]["duracao"].AsNumber();
    auto clip = std::make_shared<AnimationClip>("piscar");
    clip->Active("abertos").Key(0, true).Key(intervalo - fechado, false).Key(intervalo, true);
    clip->Active("fechados").Key(0, false).Key(intervalo - fechado, true).Key(intervalo, false);
    auto c = std::make_shared<platform::AnimatorController>();
    c->AddState("piscando", clip, true);
    c->Validate();
    return c;
}

}  // namespace animacoes_personagem
