#pragma once
/// A component told how the match's items end and when the match ends, for what watches the
/// match without changing it (the lessons after a wrong basket, the counts per item). The
/// driver and the items call the static Avisa* operations once their own rules are done (an item
/// destroyed then is only marked, so it can still be read); each reaches every active, enabled
/// listener. A listener must not change the match: no score, time, item or stored key of the
/// driver; an error in one only ends that event's listening, never the rule before it.
#include "platform/core/Component.h"

class GameManager;
class Lixo;

class OuvinteDaColeta : public platform::Component {
  public:
    /// `acertou`: into the basket of its kind.
    virtual void AoEntregar(const GameManager&, const Lixo&, bool /*acertou*/) {}
    /// Its collecting clock ran out.
    virtual void AoExpirar(const Lixo&) {}
    /// The match time ran out; the results have begun.
    virtual void AoFinalizar(const GameManager&) {}

    static void AvisaEntrega(const GameManager& gm, const Lixo& lixo, bool acertou);
    static void AvisaExpirou(const Lixo& lixo);
    static void AvisaFim(const GameManager& gm);
};
