#include "stage/Tutorial.h"

#include <stdexcept>
#include <string>

#include "match/GameManager.h"
#include "match/Lixo.h"
#include "match/LixoResources.h"
#include "menu/GameSetup.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteDisplay.h"
#include "platform/render/WorldText.h"

namespace {

[[noreturn]] void ErroDeCena(const std::string& oQue) {
    throw std::runtime_error("Tutorial: " + oQue);
}

GameManager& Driver(const platform::Ref<platform::SceneObject>& gameManager) {
    platform::SceneObject* obj = gameManager.Get();
    GameManager* gm = obj ? obj->Get<GameManager>() : nullptr;
    if (!gm)
        ErroDeCena(
            "o campo 'gameManager' precisa apontar para o objeto do GameManager da cena; sem ele "
            "a partida não começa.");
    return *gm;
}

bool Reciclavel(LixoTipo tipo) {
    const int v = static_cast<int>(tipo);
    return v >= 0 && v < 4;
}

}  // namespace

void Tutorial::Start() {
    // Missing art must not leave a child stuck on a blank screen: the content step reports its
    // mistake and the screens still run, so the match can begin.
    platform::Engine::Guard([this] { SetConteudoTutorial(); });
    MostraTela();
}

void Tutorial::SetConteudoTutorial() {
    GameSetup* setup = GameSetup::Instance();
    if (!setup)
        ErroDeCena("não há partida selecionada (GameSetup); escolha um lugar no mapa primeiro.");
    const LixoTipo tipoDireito = setup->TipoDireito();
    const LixoTipo tipoEsquerdo = setup->TipoEsquerdo();

    platform::SceneObject* gmObj = gameManager.Get();
    const LixoResources* recursos = gmObj ? gmObj->Get<LixoResources>() : nullptr;
    if (!recursos)
        ErroDeCena("o objeto 'gameManager' não tem LixoResources; ponha-o na cena do jogo.");
    if (lixosEsq.size() < lixosDir.size())
        ErroDeCena("'lixosEsq' tem " + std::to_string(lixosEsq.size()) + " figuras e 'lixosDir' " +
                   std::to_string(lixosDir.size()) +
                   "; o lado esquerdo precisa de ao menos tantas quanto o direito.");

    for (size_t i = 0; i < lixosDir.size(); ++i) {
        const int n = static_cast<int>(i);
        if (auto* d = lixosDir[i].Get()) d->SetSprite(recursos->GetSprite(tipoDireito, n));
        if (auto* e = lixosEsq[i].Get()) e->SetSprite(recursos->GetSprite(tipoEsquerdo, n));
    }
    if (auto* o = organico.Get()) o->SetSprite(recursos->GetSpriteOrganico());
    if (auto* t = txtDir.Get()) t->SetText(Lixo::GetStringNomeProprio(tipoDireito));
    if (auto* t = txtEsq.Get()) t->SetText(Lixo::GetStringNomeProprio(tipoEsquerdo));

    PreencheLado(tipoDireito, *recursos, true);
    PreencheLado(tipoEsquerdo, *recursos, false);
    for (auto& ref : extrasOrganico)
        if (auto* d = ref.Get()) d->SetSprite(recursos->GetSpriteOrganico());
}

void Tutorial::PreencheLado(LixoTipo tipo, const LixoResources& recursos, bool direito) {
    if (!Reciclavel(tipo)) return;  // no basket colour or pictogram exists for it
    const auto k = static_cast<size_t>(tipo);
    for (auto& ref : direito ? corDir : corEsq)
        if (auto* d = ref.Get()) d->SetColor(coresPorTipo[k]);
    for (auto& ref : direito ? pictoDir : pictoEsq)
        if (auto* d = ref.Get()) d->SetSprite(pictogramasPorTipo[k]);
    const int count = recursos.CountSprites(tipo);
    auto& extras = direito ? extrasDir : extrasEsq;
    for (size_t i = 0; i < extras.size() && count > 0; ++i)
        if (auto* d = extras[i].Get()) d->SetSprite(recursos.GetSprite(tipo, int(i) % count));
}

void Tutorial::MostraTela() {
    isBloqueada = true;
    MostraDica(false);
    if (indexTela == INDEX_TELA_LIXO) {
        Driver(gameManager).ApresentacaoTutorial();
        if (auto* t = telaLixo.Get()) t->SetActive(true);
        if (auto* t = telaOrganico.Get()) t->SetActive(false);
        StartRoutine(LiberaCliqueTela());
    } else if (indexTela == INDEX_TELA_ORGANICO) {
        if (auto* t = telaLixo.Get()) t->SetActive(false);
        if (auto* t = telaOrganico.Get()) t->SetActive(true);
        StartRoutine(LiberaCliqueTela());
    } else if (indexTela == INDEX_TELA_FIM) {
        Driver(gameManager).FimTutorial();
        Obj().SetActive(false);
    }
}

platform::Routine Tutorial::LiberaCliqueTela() {
    co_await platform::Wait(tempoExibicaoTela);
    isBloqueada = false;
    MostraDica(true);
}

void Tutorial::OnPointerDown() {
    if (isBloqueada) return;  // a hurried tap is dropped, never saved for the next screen
    ++indexTela;
    MostraTela();
}

void Tutorial::MostraDica(bool visivel) {
    if (auto* d = dicaContinuar.Get()) d->SetActive(visivel);
}
