#include "bot/Jogador.h"

#include <algorithm>
#include <cmath>

using platform::Vec2;

namespace {

constexpr float kMargemTela = 12;        // pixels: an item this near an edge is not yet in reach
constexpr float kFolgaOrganico = 14;     // pixels kept clear around an organic item
constexpr double kSeguimento = 0.15;     // seconds a stroke goes on after its last target
constexpr double kAntecipacao = 0.04;    // seconds: the finger aims where an item is going
constexpr double kAlcancePerigo = 0.12;  // seconds: an organic item this close in time is near

}  // namespace

Jogador::Jogador(Habilidade habilidade, uint64_t semente)
    : habilidade_(std::move(habilidade)), sorte_(semente) {}

const std::vector<EventoPonteiro>& Jogador::Quadro(const Visao& v) {
    saida_.clear();
    agora_ = v.agora;
    dt_ = antes_ < 0 ? 0.f : static_cast<float>(std::clamp(agora_ - antes_, 0.0, 0.1));
    antes_ = agora_;
    tela_ = v.tela;
    if (!v.cameraParada)
        cameraParadaDesde_ = -1;
    else if (cameraParadaDesde_ < 0)
        cameraParadaDesde_ = agora_;
    Lembra(v);

    if (modo_ == Modo::TOQUE) Solta();  // a tap lifts on the frame after it landed
    switch (v.fase) {
        case FaseVista::ESPERA:
            if (modo_ != Modo::LIVRE) Solta();
            Tutorial(v);
            break;
        case FaseVista::LANCAMENTO:
            if (modo_ == Modo::ARRASTO) Solta();
            Lancamento(v);
            break;
        case FaseVista::COLETA:
            // A press begun while items flew never delivers: start again.
            if (modo_ == Modo::TRACO) Solta();
            Coleta(v);
            break;
    }
    if (v.fase != faseAntes_ && v.fase == FaseVista::COLETA) coletaProntaEm_ = -1;
    faseAntes_ = v.fase;
    return saida_;
}

// ---- memory of what was seen ----

void Jogador::Lembra(const Visao& v) {
    for (auto& m : memoria_) m.vistoAgora = false;
    for (const ItemVisto& item : v.itens) {
        Lembranca& m = Memoria(item.id);
        if (m.vistoEm < 0) {
            m.vistoEm = agora_;
            m.erroMira = {Gauss() * habilidade_.erroMiraPixels,
                          Gauss() * habilidade_.erroMiraPixels};
            m.confundido = item.tipo == LixoTipo::ORGANICO &&
                           sorte_.NextDouble() < habilidade_.chanceConfundeOrganico;
        } else if (dt_ > 0) {
            m.velocidade = (item.posicao - m.posicao) / dt_;
        }
        m.posicao = item.posicao;
        m.vistoAgora = true;
    }
    std::erase_if(memoria_, [](const Lembranca& m) { return !m.vistoAgora; });
}

Jogador::Lembranca& Jogador::Memoria(uint64_t id) {
    for (auto& m : memoria_)
        if (m.id == id) return m;
    Lembranca nova;
    nova.id = id;
    nova.vistoEm = -1;
    memoria_.push_back(nova);
    return memoria_.back();
}

float Jogador::Gauss() {
    // Box-Muller on the player's own generator, so its slips never move the game's draws.
    const double u1 = std::max(sorte_.NextDouble(), 1e-12), u2 = sorte_.NextDouble();
    return static_cast<float>(std::sqrt(-2 * std::log(u1)) * std::cos(2 * M_PI * u2));
}

Vec2 Jogador::Previsto(const ItemVisto& item, double segundos) {
    return item.posicao + Memoria(item.id).velocidade * static_cast<float>(segundos);
}

Vec2 Jogador::Mira(const ItemVisto& item) {
    return Previsto(item, kAntecipacao) + Memoria(item.id).erroMira;
}

bool Jogador::Pronto(const ItemVisto& item) const {
    for (const auto& m : memoria_)
        if (m.id == item.id) return agora_ - m.vistoEm >= habilidade_.reacaoSegundos;
    return false;
}

bool Jogador::NaTela(const ItemVisto& item) const {
    return item.posicao.x >= kMargemTela && item.posicao.x <= tela_.x - kMargemTela &&
           item.posicao.y >= kMargemTela && item.posicao.y <= tela_.y - kMargemTela;
}

void Jogador::TalvezDistraia() {
    if (sorte_.NextDouble() < habilidade_.chanceDistracao)
        distraidoAte_ = agora_ + habilidade_.distracaoSegundos;
}

// ---- the finger ----

bool Jogador::Aproxima(Vec2 alvo) {
    const float passo = habilidade_.velocidadeDedo * dt_;
    const Vec2 falta = alvo - dedo_;
    const float d = falta.Length();
    if (d <= passo || d < 1e-3f) {
        dedo_ = alvo;
        return true;
    }
    dedo_ += falta * (passo / d);
    return false;
}

void Jogador::Aperta(Vec2 onde) {
    dedo_ = {platform::Clamp(onde.x, 0, tela_.x - 1), platform::Clamp(onde.y, 0, tela_.y - 1)};
    saida_.push_back({EventoPonteiro::Tipo::APERTA, dedo_});
}

void Jogador::Move(Vec2 para) {
    dedo_ = {platform::Clamp(para.x, 0, tela_.x - 1), platform::Clamp(para.y, 0, tela_.y - 1)};
    saida_.push_back({EventoPonteiro::Tipo::MOVE, dedo_});
}

void Jogador::Solta() {
    if (modo_ == Modo::LIVRE) return;
    saida_.push_back({EventoPonteiro::Tipo::SOLTA, dedo_});
    modo_ = Modo::LIVRE;
    alvoTraco_.reset();
}

// ---- the tutorial ----

void Jogador::Tutorial(const Visao& v) {
    if (!v.tutorial.aberto || !v.tutorial.aceitaToque) {
        tutorialLiberadoEm_ = -1;
        return;
    }
    if (tutorialLiberadoEm_ < 0) tutorialLiberadoEm_ = agora_;
    if (modo_ != Modo::LIVRE || agora_ - tutorialLiberadoEm_ < habilidade_.reacaoSegundos) return;
    const Vec2 ponto = v.tutorial.ponto + Vec2{Gauss(), Gauss()} * habilidade_.erroMiraPixels;
    if (!Aproxima(ponto)) return;
    Aperta(ponto);
    modo_ = Modo::TOQUE;
    tutorialLiberadoEm_ = -1;  // the next screen shows its own hint
}

// ---- launching: strokes ----

const std::vector<Perigo>& Jogador::Perigos(const Visao& v) {
    perigos_.clear();
    const float folga = kFolgaOrganico + habilidade_.erroMiraPixels * 0.5f;
    for (const ItemVisto& item : v.itens) {
        if (item.tipo != LixoTipo::ORGANICO || Memoria(item.id).confundido) continue;
        const float raio = item.meiaCaixa.Length() + folga;
        perigos_.push_back({item.posicao, Previsto(item, kAlcancePerigo), raio});
    }
    return perigos_;
}

const ItemVisto* Jogador::MaisPerto(const std::vector<const ItemVisto*>& itens) const {
    const ItemVisto* melhor = nullptr;
    float menor = 0;
    for (const ItemVisto* item : itens) {
        const float d = Vec2::Distance(item->posicao, dedo_);
        if (!melhor || d < menor) melhor = item, menor = d;
    }
    return melhor;
}

void Jogador::Lancamento(const Visao& v) {
    const bool haItens = !v.itens.empty();
    if (haItens && (!haviaItens_ || faseAntes_ != FaseVista::LANCAMENTO)) TalvezDistraia();
    haviaItens_ = haItens;

    alvos_.clear();
    for (const ItemVisto& item : v.itens) {
        const bool reciclavel = item.tipo != LixoTipo::ORGANICO || Memoria(item.id).confundido;
        if (reciclavel && !item.travado && NaTela(item) && Pronto(item)) alvos_.push_back(&item);
    }
    const std::vector<Perigo>& perigos = Perigos(v);
    if (modo_ == Modo::TRACO)
        ContinuaTraco(alvos_, perigos);
    else if (modo_ == Modo::LIVRE && !Distraido())
        ComecaTraco(alvos_, perigos);
}

void Jogador::ComecaTraco(const std::vector<const ItemVisto*>& alvos,
                          const std::vector<Perigo>& perigos) {
    const ItemVisto* alvo = MaisPerto(alvos);
    if (!alvo) return;
    const Vec2 mira = Mira(*alvo);
    // The hand travels in the air first; it lands only where no organic item is.
    if (!Aproxima(mira) || !TrechoLivre(mira, mira, perigos)) return;
    Aperta(mira);
    modo_ = Modo::TRACO;
    alvoTraco_ = alvo->id;
    semAlvoDesde_ = -1;
}

void Jogador::ContinuaTraco(const std::vector<const ItemVisto*>& alvos,
                            const std::vector<Perigo>& perigos) {
    if (!TrechoLivre(dedo_, dedo_, perigos)) return Solta();  // an organic item comes at it
    const ItemVisto* alvo = nullptr;
    for (const ItemVisto* a : alvos)
        if (alvoTraco_ && a->id == *alvoTraco_) alvo = a;
    if (!alvo) alvo = MaisPerto(alvos);
    if (!alvo) {
        if (semAlvoDesde_ < 0) semAlvoDesde_ = agora_;
        if (agora_ - semAlvoDesde_ >= kSeguimento) Solta();
        return;
    }
    semAlvoDesde_ = -1;
    alvoTraco_ = alvo->id;
    const Vec2 mira = Mira(*alvo);
    const auto passo = ProximoPasso(dedo_, mira, habilidade_.velocidadeDedo * dt_, perigos);
    if (!passo) return Solta();
    if (Vec2::Distance(*passo, mira) < 1.f) {
        // Reached where it aimed; if the item did not lock, the aim was off: look again.
        Memoria(alvo->id).erroMira = Vec2{Gauss(), Gauss()} * habilidade_.erroMiraPixels * 0.5f;
    }
    if (!(*passo == dedo_)) Move(*passo);
}
