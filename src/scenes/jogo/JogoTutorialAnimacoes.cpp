#include "scenes/jogo/JogoTutorialAnimacoes.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimatorController.h"

namespace tutorial {

using platform::AnimationClip;
using platform::Ease;
using platform::Vec2;

namespace {

std::shared_ptr<platform::AnimatorController> Laco(std::shared_ptr<AnimationClip> clip) {
    auto controle = std::make_shared<platform::AnimatorController>();
    controle->AddState("laco", std::move(clip), /*loop=*/true);
    return controle;
}

/// Keys of one track gathered from several places of a clip, written in one go (a clip track
/// is made once per call, so two calls for one property would fight).
template <class T>
struct Chaves {
    std::vector<std::tuple<double, T, Ease>> lista;
    Chaves& Key(double t, T v, Ease e = Ease::Linear) {
        lista.emplace_back(t, v, e);
        return *this;
    }
    template <class Builder>
    void Escreve(Builder builder) {
        std::stable_sort(lista.begin(), lista.end(), [](const auto& a, const auto& b) {
            return std::get<0>(a) < std::get<0>(b);
        });
        for (auto& [t, v, e] : lista) builder.Key(t, v, e);
    }
};

struct TrilhasDaMao {
    Chaves<Vec2> posicao, escala;
};

/// One card's half of the drag demo, starting at `t0` and over within two seconds; the hand
/// ends over the basket.
void MeioArrasto(AnimationClip& clip, TrilhasDaMao& mao, const Arrasto& a, double t0,
                 Vec2 afastado) {
    mao.posicao.Key(t0, a.NaTela(a.origem) + afastado, Ease::EaseInOut)
        .Key(t0 + 0.35, a.NaTela(a.origem))
        .Key(t0 + 0.5, a.NaTela(a.origem), Ease::EaseInOut)
        .Key(t0 + 1.25, a.NaTela(a.sobreCesto))
        .Key(t0 + 1.45, a.NaTela(a.sobreCesto), Ease::EaseInOut);
    mao.escala.Key(t0 + 0.35, {1, 1})
        .Key(t0 + 0.45, {0.85f, 0.85f})
        .Key(t0 + 1.3, {0.85f, 0.85f})
        .Key(t0 + 1.4, {1, 1});
    const std::string carregado = a.cartao + "/Carregado";
    clip.Active(carregado).Key(0, false).Key(t0 + 0.45, true).Key(t0 + 1.65, false);
    clip.PositionXY(carregado)
        .Key(0, a.origem)
        .Key(t0 + 0.5, a.origem, Ease::EaseInOut)
        .Key(t0 + 1.25, a.sobreCesto)
        .Key(t0 + 1.35, a.sobreCesto, Ease::EaseIn)
        .Key(t0 + 1.6, a.dentroCesto);
    clip.ScaleXY(carregado)
        .Key(0, {1, 1})
        .Key(t0 + 0.45, {1.15f, 1.15f})
        .Key(t0 + 1.35, {1.15f, 1.15f})
        .Key(t0 + 1.6, {0.7f, 0.7f});
    clip.ScaleXY(a.cartao + "/Cesto")
        .Key(0, {1, 1})
        .Key(t0 + 1.58, {1, 1}, Ease::EaseOut)
        .Key(t0 + 1.72, {1.14f, 0.9f}, Ease::EaseOut)
        .Key(t0 + 1.92, {1, 1});
}

Vec2 Bezier(Vec2 a, Vec2 controle, Vec2 b, float t) {
    const float u = 1 - t;
    return a * (u * u) + controle * (2 * u * t) + b * (t * t);
}

void Pulso(AnimationClip& clip, const std::string& alvo, double t) {
    clip.ScaleXY(alvo)
        .Key(0, {1, 1})
        .Key(t, {1, 1}, Ease::EaseOut)
        .Key(t + 0.15, {1.3f, 1.3f}, Ease::EaseInOut)
        .Key(t + 0.4, {1, 1});
    clip.Active(alvo + "/Brilho").Key(0, false).Key(t, true).Key(t + 0.45, false);
}

}  // namespace

std::shared_ptr<platform::AnimatorController> ControleArrasto(const Arrasto& dir,
                                                              const Arrasto& esq, float ciclo,
                                                              float afastamentoMao) {
    auto clip = std::make_shared<AnimationClip>("arrasto");
    const Vec2 afastado{afastamentoMao, -afastamentoMao};
    TrilhasDaMao mao;
    MeioArrasto(*clip, mao, dir, 0, afastado);
    MeioArrasto(*clip, mao, esq, ciclo / 2.0, Vec2{-afastado.x, afastado.y});
    mao.posicao.Key(ciclo, dir.NaTela(dir.origem) + afastado);  // back to the start
    mao.posicao.Escreve(clip->PositionXY("Mao"));
    mao.escala.Escreve(clip->ScaleXY("Mao"));
    clip->SetLength(ciclo);
    return Laco(std::move(clip));
}

std::shared_ptr<platform::AnimatorController> ControleVarredura(const Varredura& v, float ciclo,
                                                                float afastamentoMao) {
    auto clip = std::make_shared<AnimationClip>("varredura");
    const Vec2 topo = (v.alvoEsq + v.alvoDir) * 0.5f + Vec2{0, v.alturaArco * 2};
    Chaves<Vec2> mao;
    const Vec2 afastado{-afastamentoMao * 0.5f, -afastamentoMao};
    mao.Key(0, v.inicio + afastado, Ease::EaseOut).Key(0.3, v.inicio).Key(0.7, v.alvoEsq);
    // The arc: a quadratic curve whose control point lifts it clear of the organic sample.
    constexpr int passos = 8;
    for (int i = 1; i <= passos; ++i) {
        const float t = float(i) / passos;
        mao.Key(0.7 + 1.0 * t, Bezier(v.alvoEsq, topo, v.alvoDir, t));
    }
    mao.Key(2.1, v.fim).Key(ciclo, v.fim);
    mao.Escreve(clip->PositionXY("Mao"));
    clip->ScaleXY("Mao")
        .Key(0.25, {1, 1})
        .Key(0.3, {0.85f, 0.85f})
        .Key(2.1, {0.85f, 0.85f})
        .Key(2.2, {1, 1});
    clip->Active("Mao/Rastro").Key(0, false).Key(0.3, true).Key(2.15, false);
    clip->Alpha("Mao").Key(0, 0).Key(0.25, 1).Key(2.3, 1).Key(2.6, 0).Key(ciclo, 0);
    Pulso(*clip, "VooEsq", 0.7);
    Pulso(*clip, "VooDir", 1.7);
    clip->SetLength(ciclo);
    return Laco(std::move(clip));
}

std::shared_ptr<platform::AnimatorController> ControlePulso(Vec2 posicaoMao) {
    auto clip = std::make_shared<AnimationClip>("pulso");
    clip->ScaleXY("")
        .Key(0, {1, 1}, Ease::EaseInOut)
        .Key(0.6, {1.07f, 1.07f}, Ease::EaseInOut)
        .Key(1.2, {1, 1});
    clip->PositionXY("Mao")
        .Key(0, posicaoMao + Vec2{0.12f, -0.12f}, Ease::EaseInOut)
        .Key(0.35, posicaoMao, Ease::EaseInOut)
        .Key(0.7, posicaoMao + Vec2{0.12f, -0.12f})
        .Key(1.2, posicaoMao + Vec2{0.12f, -0.12f});
    return Laco(std::move(clip));
}

std::shared_ptr<platform::AnimatorController> ControleBalanco(Vec2 base, float altura) {
    auto clip = std::make_shared<AnimationClip>("balanco");
    clip->PositionXY("")
        .Key(0, base, Ease::EaseInOut)
        .Key(0.9, base + Vec2{0, altura}, Ease::EaseInOut)
        .Key(1.8, base);
    clip->RotationZ("").Key(0, -3, Ease::EaseInOut).Key(0.9, 3, Ease::EaseInOut).Key(1.8, -3);
    return Laco(std::move(clip));
}

}  // namespace tutorial
