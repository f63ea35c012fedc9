#pragma once
/// The plain dialog: its answers only write "YESS" or "NOO" to the log (a dialog to look at and
/// try buttons on). A dialog whose answers do something is DialogoSimNao.
#include "toolkit/AbstractPoupUp.h"

class PoupUp : public AbstractPoupUp {
  public:
    void AcaoBotaoYes() override;
    void AcaoBotaoNo() override;

    LNL_CLONEABLE(PoupUp)
};
