// The pictures of the shop's items. A power's picture is a tiny looping scene of what it does
// to the trash, so a child who cannot read the description still sees it: a can that bounces
// once more, a banana safe in a bubble, a bottle drifting down under the moon, a finger that
// freezes the clock, a bag that turns into two, a bottle that grows. A scribble's picture is
// its ribbon and tip in the colours the match draws it with (scenes/rabiscos.json).
// Only positions, scales and turns are animated: the pictures' opacity belongs to the item.
#include <cmath>
#include <functional>
#include <map>
#include <numbers>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "scenes/ValoresCena.h"
#include "scenes/menu/MenuLojaPartes.h"

using platform::AnimationClip;
using platform::Ease;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

namespace loja {

namespace {

using Clip = std::shared_ptr<AnimationClip>;

void Laco(SceneObject& palco, Clip clip) {
    auto controle = std::make_shared<platform::AnimatorController>();
    controle->AddState("laco", std::move(clip), /*loop=*/true);
    palco.Add<platform::Animator>().SetController(controle);
}

struct Cena {
    SceneObject& palco;
    float k;  // the picture's scale
    Clip clip;
    SceneObject& Peca(const std::string& nome, const std::string& sprite, Vec2 onde, float lado) {
        auto& o = Filho(palco, nome, onde * k, {lado * k, lado * k});
        Imagem(o, sprite);
        return o;
    }
    Vec2 P(float x, float y) const { return {x * k, y * k}; }
};

// A piece that pops in at the start of the loop and out at its end, so the jump back is unseen.
void AparecePorEscala(AnimationClip& clip, const std::string& alvo, double fim) {
    clip.ScaleXY(alvo)
        .Key(0, {0, 0})
        .Key(0.15, {1, 1}, Ease::EaseOut)
        .Key(fim - 0.15, {1, 1})
        .Key(fim, {0, 0}, Ease::EaseIn);
}

void Pula(Cena& c, const std::string& lixo) {
    auto& chao = Filho(c.palco, "chao", c.P(0, -46), {150 * c.k, 7 * c.k});
    Placa(chao, platform::Color::Rgb(120, 190, 120), 3.5f * c.k);
    c.Peca("lixo", lixo, {-58, 30}, 46);
    c.clip->PositionXY("lixo")
        .Key(0, c.P(-58, 34))
        .Key(0.45, c.P(-24, -24), Ease::EaseIn)
        .Key(0.95, c.P(12, 34), Ease::EaseOut)
        .Key(1.45, c.P(44, -24), Ease::EaseIn)
        .Key(1.9, c.P(70, 20), Ease::EaseOut);
    c.clip->RotationZ("lixo").Key(0, 0).Key(1.9, -300);
    c.clip->ScaleXY("lixo")
        .Key(0, {0, 0})
        .Key(0.12, {1, 1})
        .Key(0.45, {1, 1})
        .Key(0.5, {1.15f, 0.85f})
        .Key(0.58, {1, 1})
        .Key(1.45, {1, 1})
        .Key(1.5, {1.15f, 0.85f})
        .Key(1.58, {1, 1})
        .Key(1.75, {1, 1})
        .Key(1.9, {0, 0});
    c.clip->SetLength(2.1);
}

void Bolha(Cena& c, const std::string& lixo) {
    c.Peca("lixo", lixo, {0, 0}, 58);
    c.Peca("bolha", "svg/ui_bolha.svg", {0, 0}, 104);
    c.clip->ScaleXY("bolha")
        .Key(0, {1, 1}, Ease::EaseInOut)
        .Key(0.7, {1.1f, 0.95f}, Ease::EaseInOut)
        .Key(1.4, {0.96f, 1.08f}, Ease::EaseInOut)
        .Key(2.1, {1, 1}, Ease::EaseInOut);
    c.clip->PositionXY("lixo")
        .Key(0, c.P(0, -4), Ease::EaseInOut)
        .Key(1.05, c.P(0, 6), Ease::EaseInOut)
        .Key(2.1, c.P(0, -4), Ease::EaseInOut);
    c.clip->PositionXY("bolha")
        .Key(0, c.P(0, -4), Ease::EaseInOut)
        .Key(1.05, c.P(0, 6), Ease::EaseInOut)
        .Key(2.1, c.P(0, -4), Ease::EaseInOut);
    c.clip->RotationZ("lixo")
        .Key(0, -8, Ease::EaseInOut)
        .Key(1.05, 8, Ease::EaseInOut)
        .Key(2.1, -8, Ease::EaseInOut);
}

void Lunar(Cena& c, const std::string& lixo) {
    c.Peca("lixo", lixo, {-10, 40}, 50);
    c.clip->PositionXY("lixo")
        .Key(0, c.P(-30, 40))
        .Key(1.5, c.P(10, 2), Ease::EaseInOut)
        .Key(3, c.P(-20, -36), Ease::EaseInOut);
    c.clip->RotationZ("lixo")
        .Key(0, -20, Ease::EaseInOut)
        .Key(1.5, 20, Ease::EaseInOut)
        .Key(3, -20, Ease::EaseInOut);
    AparecePorEscala(*c.clip, "lixo", 3);
}

void Congelante(Cena& c, const std::string& lixo) {
    c.Peca("relogio", "svg/ui_relogio.svg", {40, 22}, 66);
    c.Peca("gelo", "svg/poder_congelante.svg", {58, 46}, 34);
    c.Peca("lixo", lixo, {-38, -8}, 54);
    c.Peca("mao", "svg/ui_mao.svg", {-20, -34}, 50);
    c.clip->PositionXY("mao")
        .Key(0, c.P(-8, -40), Ease::EaseInOut)
        .Key(0.5, c.P(-22, -26), Ease::EaseInOut)
        .Key(1.7, c.P(-22, -26), Ease::EaseInOut)
        .Key(2.2, c.P(-8, -40), Ease::EaseInOut);
    c.clip->ScaleXY("lixo")
        .Key(0.45, {1, 1})
        .Key(0.55, {0.9f, 0.9f})
        .Key(1.7, {0.9f, 0.9f})
        .Key(1.8, {1, 1});
    // The snowflake spins over the clock while the finger holds the item.
    c.clip->RotationZ("gelo").Key(0, 0).Key(0.5, 0, Ease::EaseIn).Key(1.7, -240).Key(2.2, -240);
    c.clip->ScaleXY("gelo")
        .Key(0.4, {0.6f, 0.6f})
        .Key(0.6, {1.2f, 1.2f}, Ease::EaseOut)
        .Key(1.7, {1.2f, 1.2f})
        .Key(1.9, {0.6f, 0.6f});
}

void Dobro(Cena& c, const std::string& lixo) {
    c.Peca("copia", lixo, {0, 0}, 58);
    c.Peca("lixo", lixo, {0, 0}, 58);
    c.clip->PositionXY("lixo")
        .Key(0, c.P(0, 0))
        .Key(0.4, c.P(0, 0), Ease::EaseInOut)
        .Key(0.8, c.P(-34, 0))
        .Key(1.8, c.P(-34, 0), Ease::EaseInOut)
        .Key(2.2, c.P(0, 0));
    c.clip->PositionXY("copia")
        .Key(0, c.P(0, 0))
        .Key(0.4, c.P(0, 0), Ease::EaseInOut)
        .Key(0.8, c.P(34, 0))
        .Key(1.8, c.P(34, 0), Ease::EaseInOut)
        .Key(2.2, c.P(0, 0));
    c.clip->ScaleXY("copia")
        .Key(0, {0.4f, 0.4f})
        .Key(0.4, {0.4f, 0.4f}, Ease::EaseOut)
        .Key(0.8, {1.1f, 1.1f})
        .Key(0.95, {1, 1})
        .Key(1.8, {1, 1}, Ease::EaseIn)
        .Key(2.2, {0.4f, 0.4f});
    c.clip->RotationZ("copia").Key(0.4, 0).Key(0.8, 12).Key(1.8, 12).Key(2.2, 0);
    c.clip->RotationZ("lixo").Key(0.4, 0).Key(0.8, -12).Key(1.8, -12).Key(2.2, 0);
}

void Gigante(Cena& c, const std::string& lixo) {
    c.Peca("lixo", lixo, {0, -4}, 60);
    c.clip->ScaleXY("lixo")
        .Key(0, {0.7f, 0.7f}, Ease::EaseInOut)
        .Key(0.8, {1.55f, 1.55f}, Ease::EaseOut)
        .Key(1.0, {1.45f, 1.45f}, Ease::EaseInOut)
        .Key(1.5, {1.45f, 1.45f}, Ease::EaseInOut)
        .Key(2.2, {0.7f, 0.7f}, Ease::EaseInOut);
}

void Poder(SceneObject& palco, ItemTipo tipo, float k) {
    static const std::map<ItemTipo, void (*)(Cena&, const std::string&)> cenas{
        {ItemTipo::PULA, Pula},   {ItemTipo::BOLHA, Bolha},
        {ItemTipo::LUNAR, Lunar}, {ItemTipo::CONGELANTE, Congelante},
        {ItemTipo::DOBRO, Dobro}, {ItemTipo::GIGANTE, Gigante},
    };
    const auto& v = Valores()["poderes"][ToString(tipo)];
    Cena c{palco, k, std::make_shared<AnimationClip>("poder")};
    cenas.at(tipo)(c, v["lixo"].AsString());
    Laco(palco, std::move(c.clip));
}

const platform::JsonValue& Rabiscos() {
    static const platform::JsonValue valores = LeValoresCena("rabiscos.json");
    return valores;
}

// The ribbon as a row of round dots along a gentle wave, thick and bright at the tip and thin
// towards the tail, as the match's trail fades behind the finger.
void Rabisco(SceneObject& palco, ItemTipo tipo, float k) {
    const auto& r = Rabiscos()["rabiscos"][ToString(tipo)];
    const platform::Color cabeca = Cor(r["fita"]["cor"][0]);
    const platform::Color cauda = Cor(r["fita"]["cor"][1]);
    auto& fita = Filho(palco, "fita", {0, 0}, {0, 0});
    auto ponto = [&](float t) {
        return Vec2{(-62 + 116 * t) * k,
                    (-6 + 26 * std::sin(t * std::numbers::pi_v<float> * 1.3f)) * k};
    };
    constexpr int PONTOS = 14;
    for (int i = 0; i < PONTOS; ++i) {
        const float t = float(i) / (PONTOS - 1);
        const float lado = (7 + 17 * t) * k;
        auto& gota = Filho(fita, "gota" + std::to_string(i), ponto(t), {lado, lado});
        Placa(gota, platform::Color::Lerp(cauda, cabeca, t), lado / 2);
    }
    const Vec2 fim = ponto(1), antes = ponto(0.93f);
    const float angulo = std::atan2(fim.y - antes.y, fim.x - antes.x) * 57.29578f;
    auto& ponta = Filho(fita, "ponta", fim, {48 * k, 48 * k});
    Imagem(ponta, r["ponta"]["sprite"].AsString());
    ponta.localEuler = Vec3{0, 0, angulo};
    auto clip = std::make_shared<AnimationClip>("rabisco");
    clip->RotationZ("fita")
        .Key(0, -5, Ease::EaseInOut)
        .Key(0.9, 5, Ease::EaseInOut)
        .Key(1.8, -5, Ease::EaseInOut);
    clip->ScaleXY("fita/ponta")
        .Key(0, {1, 1}, Ease::EaseInOut)
        .Key(0.45, {1.18f, 1.18f}, Ease::EaseInOut)
        .Key(0.9, {1, 1}, Ease::EaseInOut)
        .Key(1.35, {1.18f, 1.18f}, Ease::EaseInOut)
        .Key(1.8, {1, 1}, Ease::EaseInOut);
    Laco(palco, std::move(clip));
}

}  // namespace

void Figura(SceneObject& palco, ItemTipo tipo, float escala) {
    if (tipo <= ItemTipo::GIGANTE)
        Poder(palco, tipo, escala);
    else
        Rabisco(palco, tipo, escala);
}

}  // namespace loja
