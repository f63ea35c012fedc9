#pragma once
/// A UI text that always shows the stored coin balance: purchases, prizes and anything else
/// that moves the balance show up on the next frame.
#include "platform/core/Component.h"

class SaldoMoedas : public platform::Component {
  public:
    void Start() override { Atualiza(); }
    void Update() override { Atualiza(); }

    LNL_CLONEABLE(SaldoMoedas)

  private:
    void Atualiza();
    int mostrado = -1;
};
