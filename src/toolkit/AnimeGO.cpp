#include "toolkit/AnimeGO.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/SoundPlayer.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/UiGraphic.h"
#include "platform/render/UiText.h"
#include "toolkit/Util.h"

using platform::Color;
using platform::Component;
using platform::NextFrame;
using platform::Ref;
using platform::Routine;
using platform::SceneObject;
using platform::SoundPlayer;
using platform::UiGraphic;
using platform::UiText;
using platform::Vec3;

namespace {

// Progress made by one frame; a duration of zero (or less) finishes at once instead of
// dividing by it.
float Passo(float duracao) {
    if (duracao <= 0) return 1.f;
    return platform::Time::DeltaTime() / duracao;
}

float LerpClamp(float a, float b, float t) {
    return platform::Lerp(a, b, platform::Clamp01(t));
}

Color ComAlpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}

void ColetaGraficos(SceneObject& go, std::vector<UiGraphic*>& out) {
    for (UiGraphic* g : go.GetAll<UiGraphic>()) out.push_back(g);
    for (SceneObject* child : go.Children())
        if (child->ActiveSelf()) ColetaGraficos(*child, out);
}

}  // namespace

Routine AnimeGO::FadeTo(UiText& text, float aValue, float aTime) {
    return Fade(Ref<UiText>(text), aValue, aTime);
}

Routine AnimeGO::Fade(Ref<UiText> text, float aValue, float aTime) {
    if (!text) co_return;
    const Color inicial = text->color;  // red, green and blue are written back on every step
    const float a0 = inicial.a;
    float t = 0;
    text->color = ComAlpha(inicial, LerpClamp(a0, aValue, t));
    co_await NextFrame();
    for (;;) {
        if (!text) co_return;
        t += Passo(aTime);
        if (t >= 1) {
            text->color = ComAlpha(inicial, aValue);
            co_return;
        }
        text->color = ComAlpha(inicial, LerpClamp(a0, aValue, t));
        co_await NextFrame();
    }
}

Routine AnimeGO::FadeRendererUI(Component& mb, float aValue, float aTime) {
    return FadeGrupo(Ref<Component>(mb), Ref<SceneObject>(mb.Owner()), aValue, aTime);
}

Routine AnimeGO::FadeRendererUI(Component& mb, SceneObject& go, float aValue, float aTime) {
    return FadeGrupo(Ref<Component>(mb), Ref<SceneObject>(go), aValue, aTime);
}

Routine AnimeGO::FadeGrupo(Ref<Component> mb, Ref<SceneObject> go, float aValue, float aTime) {
    if (!mb || !go) co_return;
    std::vector<UiGraphic*> graficos;
    ColetaGraficos(*go, graficos);
    for (UiGraphic* g : graficos) mb->StartRoutine(FadeRenderer(Ref<UiGraphic>(g), aValue, aTime));
    co_await NextFrame();
}

Routine AnimeGO::FadeRendererUI(UiGraphic& cr, float aValue, float aTime) {
    return FadeRenderer(Ref<UiGraphic>(cr), aValue, aTime);
}

Routine AnimeGO::FadeRenderer(Ref<UiGraphic> cr, float aValue, float aTime) {
    if (!cr) co_return;
    const float a0 = cr->color.a;
    float t = 0;
    cr->color.a = LerpClamp(a0, aValue, t);
    co_await NextFrame();
    for (;;) {
        if (!cr) co_return;
        t += Passo(aTime);
        // Ends without writing: the alpha stays at the last value written below 1.
        if (t >= 1) co_return;
        cr->color.a = LerpClamp(a0, aValue, t);
        co_await NextFrame();
    }
}

Routine AnimeGO::NumberTo(UiText& textNumber, int atualPontos, int novosPontos, float aTime) {
    return Conta(Ref<UiText>(textNumber), "", atualPontos, novosPontos, aTime);
}

Routine AnimeGO::NumberTo(UiText& textNumber, std::string prefixo, int atualPontos, int novosPontos,
                          float aTime) {
    return Conta(Ref<UiText>(textNumber), std::move(prefixo), atualPontos, novosPontos, aTime);
}

Routine AnimeGO::Conta(Ref<UiText> textNumber, std::string prefixo, int atualPontos,
                       int novosPontos, float aTime) {
    if (!textNumber) co_return;
    // Summed in 64 bits: a start near the int limit must not wrap around into negatives.
    const int64_t total = int64_t{atualPontos} + novosPontos;
    auto valor = [&](float t) {
        const double v = atualPontos + (double(total) - atualPontos) * platform::Clamp01(t);
        return std::to_string(static_cast<int64_t>(std::trunc(v)));
    };
    textNumber->text = std::to_string(atualPontos);
    float t = 0;
    textNumber->text = prefixo + valor(t);
    co_await NextFrame();
    for (;;) {
        if (!textNumber) co_return;
        t += Passo(aTime);
        if (t >= 1) {
            textNumber->text = prefixo + std::to_string(total);
            co_return;
        }
        textNumber->text = prefixo + valor(t);
        co_await NextFrame();
    }
}

Routine AnimeGO::MoveObject(SceneObject& objeto, Vec3 endPos, float time, std::string msg,
                            Destinatario abreMsg) {
    return Move(Ref<SceneObject>(objeto), endPos, time, std::move(msg), abreMsg, nullptr, false);
}

Routine AnimeGO::MoveObject(SceneObject& objeto, Vec3 endPos, float time, std::string msg,
                            Destinatario abreMsg, SoundPlayer* audioSource, bool repet) {
    return Move(Ref<SceneObject>(objeto), endPos, time, std::move(msg), abreMsg,
                Ref<SoundPlayer>(audioSource), repet);
}

Routine AnimeGO::Move(Ref<SceneObject> objeto, Vec3 endPos, float time, std::string msg,
                      Destinatario abreMsg, Ref<SoundPlayer> audioSource, bool repet) {
    if (!objeto) co_return;
    IniciaAudioCasoNecessario(audioSource.Get());
    const Vec3 inicio = objeto->localPosition;
    float i = 0;
    const float rate = time > 0 ? 1.f / time : 0.f;
    for (bool primeiro = true;; primeiro = false) {
        if (!objeto) co_return;
        if (!primeiro && i >= 1) {
            objeto->localPosition = endPos;
            if (SoundPlayer* som = audioSource.Get()) som->Stop();
            EntregaMensagem(*objeto, abreMsg, msg);
            co_return;
        }
        i = time > 0 ? i + platform::Time::DeltaTime() * rate : 1.f;
        objeto->localPosition = Vec3::Lerp(inicio, endPos, platform::Clamp01(i));
        if (repet) IniciaAudioCasoNecessario(audioSource.Get());
        co_await NextFrame();
    }
}

void AnimeGO::IniciaAudioCasoNecessario(SoundPlayer* audioSource) {
    if (audioSource && !audioSource->IsPlaying()) Util::PlayAudioSource(audioSource);
}

void AnimeGO::EntregaMensagem(SceneObject& go, const Destinatario& abreMsg,
                              const std::string& msg) {
    if (AbreMensagem* receptor = abreMsg.Get()) receptor->LerMensagem(go, msg);
}
