// The collecting phase: each hanging item dragged to a basket.
#include <algorithm>

#include "bot/Jogador.h"

using platform::Vec2;

namespace {

constexpr int kQuadrosNoCesto = 3;   // held over the basket so it surely notices the item
constexpr float kDesvioPegada = 18;  // pixels: an item this far from the finger is not held
constexpr int kQuadrosParaConferir = 3;
constexpr int kTentativas = 3;      // presses on an item that will not move before giving it up
constexpr double kAssentar = 0.15;  // seconds the view must hold still before a drag starts

const ItemVisto* Acha(const Visao& v, uint64_t id) {
    for (const ItemVisto& item : v.itens)
        if (item.id == id) return &item;
    return nullptr;
}

const CestoVisto* CestoDe(const Visao& v, LixoTipo tipo, bool errado) {
    for (const CestoVisto& c : v.cestos)
        if ((c.tipo == tipo) != errado) return &c;
    return nullptr;
}

}  // namespace

void Jogador::Coleta(const Visao& v) {
    if (coletaProntaEm_ < 0) {
        coletaProntaEm_ = agora_ + habilidade_.reacaoSegundos;
        TalvezDistraia();
    }
    // The camera glides and the characters walk in: react, and wait until the view settles.
    const bool assentou = cameraParadaDesde_ >= 0 && agora_ - cameraParadaDesde_ >= kAssentar;
    if (agora_ < coletaProntaEm_ || (modo_ == Modo::LIVRE && !assentou)) return;
    if (modo_ == Modo::ARRASTO)
        ContinuaArrasto(v);
    else if (modo_ == Modo::LIVRE && !Distraido())
        ComecaArrasto(v);
}

void Jogador::ComecaArrasto(const Visao& v) {
    const ItemVisto* escolhido = nullptr;
    for (const ItemVisto& item : v.itens) {
        if (!item.travado || item.voando || !NaTela(item)) continue;
        if (Memoria(item.id).presasFalhas >= kTentativas) continue;
        if (!escolhido) {
            escolhido = &item;
        } else if (habilidade_.escolheMaisUrgente) {
            if (item.tempoRestante < escolhido->tempoRestante) escolhido = &item;
        } else if (Vec2::Distance(item.posicao, dedo_) <
                   Vec2::Distance(escolhido->posicao, dedo_)) {
            escolhido = &item;
        }
    }
    if (!escolhido) return;
    Lembranca& m = Memoria(escolhido->id);
    // A hanging item holds still: the finger lands on it, give or take half the usual spread.
    const Vec2 mira = escolhido->posicao + m.erroMira * 0.5f;
    if (!Aproxima(mira)) return;
    const bool errado = sorte_.NextDouble() < habilidade_.chanceCestoErrado;
    const CestoVisto* cesto = CestoDe(v, escolhido->tipo, errado);
    if (!cesto) cesto = CestoDe(v, escolhido->tipo, false);
    if (!cesto) return;
    Aperta(mira);
    modo_ = Modo::ARRASTO;
    arrastado_ = escolhido->id;
    pegada_ = escolhido->posicao - dedo_;
    destino_ = cesto->posicao + Vec2{Gauss(), Gauss()} * (habilidade_.erroMiraPixels * 0.5f);
    quadrosArrastando_ = 0;
    quadrosNoCesto_ = 0;
}

void Jogador::ContinuaArrasto(const Visao& v) {
    const ItemVisto* item = Acha(v, arrastado_);
    if (!item) return Solta();  // its clock ran out on the way
    if (++quadrosArrastando_ >= kQuadrosParaConferir &&
        Vec2::Distance(item->posicao, dedo_ + pegada_) > kDesvioPegada) {
        // The item did not follow: the press missed it. Lift, and aim again next time.
        Lembranca& m = Memoria(item->id);
        m.erroMira = m.erroMira * 0.3f;
        ++m.presasFalhas;
        return Solta();
    }
    const Vec2 alvoDedo = destino_ - pegada_;
    const bool chegou = Aproxima(alvoDedo);
    Move(dedo_);
    if (chegou && ++quadrosNoCesto_ >= kQuadrosNoCesto) Solta();
}
