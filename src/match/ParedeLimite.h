#pragma once
/// The boundary walls (both sides and the bottom; the driver places the three trigger boxes on
/// this object). An object tagged "Lixo" that enters a wall is destroyed; under the jump power
/// (read once when the walls start, kept for the whole match) a non-organic item instead flies
/// back once, its velocity and spin reversed, and is destroyed at its next wall contact.
/// Other shapes are ignored. RemovePulaPula spends an item's bounce (after a wrong delivery).
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Lixo;

class ParedeLimite : public platform::Component {
  public:
    bool lojaPulaPula = false;
    /// Items that have used their bounce.
    std::vector<platform::Ref<Lixo>> lixos;

    void Start() override;
    void OnTriggerEnter(platform::BoxShape& other) override;

    void RemovePulaPula(Lixo& lixo);
    bool JaPulou(const Lixo& lixo) const;
};
