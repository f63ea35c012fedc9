#pragma once
/// The built-in player's mind: given what is on screen this frame (Visao), what its one finger
/// does (press, move, lift, in window pixels). It taps through the tutorial once each screen
/// shows its hint; in the launching phase it sweeps strokes through the flying recyclables and
/// around the organic items (lifting the finger when one comes too near); in the collecting
/// phase it drags each hanging item to the basket of its kind, holds it there a moment and lets
/// go, retrying a press that missed its item. Its Habilidade sets how late it reacts, how far
/// its finger strays, how fast it moves and how often it slips. Same skill, seed and frames:
/// the same gestures.
#include <cstdint>
#include <optional>
#include <vector>

#include "bot/Habilidade.h"
#include "bot/Traco.h"
#include "bot/Visao.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"

struct EventoPonteiro {
    enum class Tipo { APERTA, MOVE, SOLTA };
    Tipo tipo = Tipo::MOVE;
    platform::Vec2 posicao;
};

class Jogador {
  public:
    Jogador(Habilidade habilidade, uint64_t semente);

    /// Called once per frame, in order. The events are the player's own list, valid until the
    /// next call.
    const std::vector<EventoPonteiro>& Quadro(const Visao& visao);

    const Habilidade& GetHabilidade() const { return habilidade_; }
    bool Apertado() const { return modo_ != Modo::LIVRE; }
    platform::Vec2 Dedo() const { return dedo_; }

  private:
    enum class Modo { LIVRE, TOQUE, TRACO, ARRASTO };
    struct Lembranca {
        uint64_t id = 0;
        double vistoEm = 0;
        platform::Vec2 posicao, velocidade;
        platform::Vec2 erroMira;  // where this finger lands around the item, redrawn after a miss
        bool confundido = false;  // an organic item taken for a recyclable
        int presasFalhas = 0;     // presses that did not take hold of it
        bool vistoAgora = false;
    };

    void Lembra(const Visao& v);
    Lembranca& Memoria(uint64_t id);
    platform::Vec2 Mira(const ItemVisto& item);
    platform::Vec2 Previsto(const ItemVisto& item, double segundos);
    float Gauss();
    bool Pronto(const ItemVisto& item) const;
    bool NaTela(const ItemVisto& item) const;
    bool Distraido() const { return agora_ < distraidoAte_; }
    void TalvezDistraia();

    void Tutorial(const Visao& v);
    void Lancamento(const Visao& v);
    void ComecaTraco(const std::vector<const ItemVisto*>& alvos,
                     const std::vector<Perigo>& perigos);
    void ContinuaTraco(const std::vector<const ItemVisto*>& alvos,
                       const std::vector<Perigo>& perigos);
    const std::vector<Perigo>& Perigos(const Visao& v);
    const ItemVisto* MaisPerto(const std::vector<const ItemVisto*>& itens) const;
    void Coleta(const Visao& v);
    void ComecaArrasto(const Visao& v);
    void ContinuaArrasto(const Visao& v);

    /// Moves the finger toward `alvo` at its speed; true once it is there.
    bool Aproxima(platform::Vec2 alvo);
    void Aperta(platform::Vec2 onde);
    void Move(platform::Vec2 para);
    void Solta();

    Habilidade habilidade_;
    platform::SplitMix sorte_;
    std::vector<Lembranca> memoria_;
    // Refilled every frame (the targets point into that frame's Visao); members so that their
    // room is kept from one frame to the next.
    std::vector<EventoPonteiro> saida_;
    std::vector<const ItemVisto*> alvos_;
    std::vector<Perigo> perigos_;
    double agora_ = 0, antes_ = -1;
    float dt_ = 0;
    platform::Vec2 tela_{1280, 800};

    Modo modo_ = Modo::LIVRE;
    platform::Vec2 dedo_;
    FaseVista faseAntes_ = FaseVista::ESPERA;
    bool haviaItens_ = false;
    double distraidoAte_ = -1;
    double tutorialLiberadoEm_ = -1;
    double coletaProntaEm_ = -1;
    double cameraParadaDesde_ = -1;
    double semAlvoDesde_ = -1;
    std::optional<uint64_t> alvoTraco_;

    // The drag in progress.
    uint64_t arrastado_ = 0;
    platform::Vec2 pegada_;  // item centre minus finger, at the press
    platform::Vec2 destino_;
    int quadrosArrastando_ = 0;
    int quadrosNoCesto_ = 0;
};
