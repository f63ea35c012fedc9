#include "toolkit/PoupUp.h"

#include "platform/core/Log.h"

void PoupUp::AcaoBotaoYes() {
    platform::Log::Info("YESS");
}

void PoupUp::AcaoBotaoNo() {
    platform::Log::Info("NOO");
}
