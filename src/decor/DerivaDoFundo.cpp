#include "decor/DerivaDoFundo.h"

#include "decor/FundoInfinito.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void DerivaDoFundo::Update() {
    if (auto* fundo = Obj().Get<FundoInfinito>())
        fundo->Move({velocidade * platform::Time::DeltaTime(), 0, 0});
}
