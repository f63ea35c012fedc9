#include "toolkit/ItemPoupUp.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "toolkit/AbstractPoupUp.h"

namespace {

const char* AcaoDoBotao(const std::string& nome) {
    if (nome == "Botao_fechar") return "close";
    if (nome == "Botao_nao") return "NO";
    if (nome == "Botao_sim") return "YES";
    return nullptr;
}

}  // namespace

void ItemPoupUp::ActionFinishClique() {
    // The lock opens first: the answer may load another scene or open another dialog.
    isBloqueado = false;
    platform::SceneObject* pai = Obj().Parent();
    AbstractPoupUp* dialogo = pai ? pai->GetInParent<AbstractPoupUp>() : nullptr;
    controller = dialogo;
    const char* acao = AcaoDoBotao(Obj().Name());
    if (!acao) return;
    if (!dialogo) {
        platform::Log::Warning("O botão '" + Obj().Name() +
                               "' não está dentro de uma janela (AbstractPoupUp): ele só clica.");
        return;
    }
    dialogo->SetAction(acao);
}
