#include "toolkit/AbstractPoupUp.h"

#include "platform/core/SceneObject.h"
#include "platform/render/UiText.h"

void AbstractPoupUp::SetAction(std::string acao) {
    action = std::move(acao);
    SetAcaoBotoes();
}

void AbstractPoupUp::SetAcaoBotoes() {
    if (action == "close")
        Obj().SetActive(false);
    else if (action == "YES")
        AcaoBotaoYes();
    else if (action == "NO")
        AcaoBotaoNo();
}

void AbstractPoupUp::SetLeitura() {
    for (const auto& botao : botoes)
        if (botao) botao->SetActive(!isSoLeitura);
    currentBoolState = isSoLeitura;
}

void AbstractPoupUp::OnValidate() {
    if (currentBoolState == isSoLeitura) return;
    if (titulo) titulo->SetText(strTitulo);
    if (descricao) descricao->SetText(strDescr);
    SetLeitura();
}
