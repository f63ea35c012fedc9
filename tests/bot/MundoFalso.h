#pragma once
// A tiny stand-in for the match, in window pixels, to watch the player's finger: items fly in
// straight lines (or hang), a held finger that crosses a flying item locks it (an organic one
// explodes), a press in the collecting phase grabs the item under it and a release over a basket
// delivers it. Every frame: what is seen goes to the player, its events come back and apply.
#include <optional>
#include <vector>

#include "bot/Jogador.h"
#include "bot/Traco.h"
#include "bot/Visao.h"

namespace bot_test {

using platform::Vec2;

inline constexpr double DT = 0.02;
inline constexpr Vec2 MEIA_CAIXA{40, 40};

/// No slips and no spread: every decision shows plainly.
inline Habilidade Exata() {
    Habilidade h;
    h.nome = "exata";
    h.reacaoSegundos = 0.2f;
    h.velocidadeDedo = 2000;
    return h;
}

struct Entrega {
    uint64_t item;
    LixoTipo tipoItem, tipoCesto;
};

struct MundoFalso {
    Visao visao;
    std::vector<Vec2> velocidades;  // by index of visao.itens
    std::vector<uint64_t> presos;   // items a press never moves (something lies over them)
    bool apertado = false;
    Vec2 dedo;
    std::optional<uint64_t> arrastado;
    Vec2 pegada;
    int apertos = 0, explosoes = 0;
    std::vector<uint64_t> travados;
    std::vector<Entrega> entregas;
    std::vector<std::pair<Vec2, Vec2>> trechos;  // every move of a held finger
    std::vector<Vec2> ondeApertou;
    std::vector<EventoPonteiro> todos;

    MundoFalso() { visao.fase = FaseVista::LANCAMENTO; }

    uint64_t Poe(Vec2 onde, LixoTipo tipo, Vec2 velocidade = {}, bool travado = false) {
        ItemVisto i;
        i.id = visao.itens.size() + 100;
        i.posicao = onde;
        i.meiaCaixa = MEIA_CAIXA;
        i.tipo = tipo;
        i.travado = travado;
        i.voando = !travado;
        i.tempoRestante = 7;
        visao.itens.push_back(i);
        velocidades.push_back(velocidade);
        return i.id;
    }
    void PoeCestos(LixoTipo esquerdo, LixoTipo direito) {
        visao.cestos = {{{170, 680}, {110, 100}, esquerdo}, {{1110, 680}, {110, 100}, direito}};
    }
    ItemVisto* Acha(uint64_t id) {
        for (auto& i : visao.itens)
            if (i.id == id) return &i;
        return nullptr;
    }
    static bool Dentro(Vec2 p, Vec2 centro, Vec2 meia) {
        return std::abs(p.x - centro.x) <= meia.x && std::abs(p.y - centro.y) <= meia.y;
    }

    void Varre(Vec2 de, Vec2 ate) {
        if (visao.fase != FaseVista::LANCAMENTO) return;
        for (size_t k = 0; k < visao.itens.size(); ++k) {
            auto& i = visao.itens[k];
            if (i.travado || DistanciaAoSegmento(i.posicao, de, ate) > i.meiaCaixa.x) continue;
            if (i.tipo == LixoTipo::ORGANICO) {
                ++explosoes;
                visao.itens.clear();  // the wave is lost
                velocidades.clear();
                return;
            }
            i.travado = true;
            i.voando = false;
            velocidades[k] = {};
            travados.push_back(i.id);
        }
    }
    void Aperta(Vec2 p) {
        apertado = true;
        dedo = p;
        ++apertos;
        ondeApertou.push_back(p);
        Varre(p, p);
        if (visao.fase != FaseVista::COLETA) return;
        for (auto& i : visao.itens)
            if (Dentro(p, i.posicao, i.meiaCaixa) &&
                std::find(presos.begin(), presos.end(), i.id) == presos.end()) {
                arrastado = i.id;
                pegada = i.posicao - p;
            }
    }
    void Move(Vec2 p) {
        if (apertado) {
            trechos.emplace_back(dedo, p);
            Varre(dedo, p);
            if (arrastado)
                if (auto* i = Acha(*arrastado)) i->posicao = p + pegada;
        }
        dedo = p;
    }
    void Solta() {
        apertado = false;
        if (!arrastado) return;
        if (auto* i = Acha(*arrastado))
            for (const auto& c : visao.cestos)
                if (Dentro(i->posicao, c.posicao, c.meiaCaixa)) {
                    entregas.push_back({i->id, i->tipo, c.tipo});
                    const size_t k = i - visao.itens.data();
                    visao.itens.erase(visao.itens.begin() + k);
                    velocidades.erase(velocidades.begin() + k);
                    break;
                }
        arrastado.reset();
    }
    void Aplica(const std::vector<EventoPonteiro>& eventos) {
        for (const auto& e : eventos) {
            todos.push_back(e);
            if (e.tipo == EventoPonteiro::Tipo::APERTA) Aperta(e.posicao);
            if (e.tipo == EventoPonteiro::Tipo::MOVE) Move(e.posicao);
            if (e.tipo == EventoPonteiro::Tipo::SOLTA) Solta();
        }
    }
    /// `quadros` frames: the player sees, acts, then the items fly on.
    void Joga(Jogador& j, int quadros) {
        for (int q = 0; q < quadros; ++q) {
            Aplica(j.Quadro(visao));
            for (size_t k = 0; k < visao.itens.size(); ++k)
                visao.itens[k].posicao += velocidades[k] * static_cast<float>(DT);
            visao.agora += DT;
        }
    }
};

}  // namespace bot_test
