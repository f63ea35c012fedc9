#include "stage/Rabiscos.h"

#include <stdexcept>

#include "foundation/Database.h"
#include "platform/core/SceneObject.h"
#include "stage/TrailMouse.h"

const std::map<ItemTipo, PersonagensNome>& Rabiscos::conversaoFromLoja() {
    static const std::map<ItemTipo, PersonagensNome> tabela{
        {ItemTipo::NORVINA, PersonagensNome::NORVINA},
        {ItemTipo::BELOTA, PersonagensNome::BELOTA},
        {ItemTipo::TAVICO, PersonagensNome::TAVICO},
        {ItemTipo::RUIVALDO, PersonagensNome::RUIVALDO},
        {ItemTipo::BIBO, PersonagensNome::BIBO},
        {ItemTipo::RUTERO, PersonagensNome::RUTERO},
        {ItemTipo::QUINZO, PersonagensNome::QUINZO},
    };
    return tabela;
}

void Rabiscos::Awake() {
    rabiscosPorPersonagem = {
        {PersonagensNome::RUIVALDO, ruivaldo}, {PersonagensNome::RUTERO, rutero},
        {PersonagensNome::BIBO, bibo},         {PersonagensNome::NORVINA, norvina},
        {PersonagensNome::BELOTA, belota},     {PersonagensNome::TAVICO, tavico},
        {PersonagensNome::QUINZO, quinzo},
    };
    for (auto& [nome, objeto] : rabiscosPorPersonagem)
        if (objeto) objeto->SetActive(false);
}

void Rabiscos::Start() {
    const ItemTipo escolhido = Database::GetRabiscoLoja();
    auto personagem = conversaoFromLoja().find(escolhido);
    if (personagem == conversaoFromLoja().end())
        throw std::out_of_range("Rabiscos: o item " + ToString(escolhido) +
                                " da loja não é um rabisco; escolha um de NORVINA a QUINZO");
    Enable(personagem->second);
}

void Rabiscos::Enable(PersonagensNome personagem) {
    auto novo = rabiscosPorPersonagem.find(personagem);
    if (novo == rabiscosPorPersonagem.end() || !novo->second)
        throw std::out_of_range("Rabiscos: não há rabisco de " + ToString(personagem) + " na cena");
    if (currentEnabled) currentEnabled->SetActive(false);
    currentEnabled = novo->second;
    currentEnabled->SetActive(true);
}

void Rabiscos::Show(bool withDelay) {
    if (showing || inDelay) return;
    StartRoutine(ShowDelay(withDelay ? SHOW_DELAY : 0.f));
}

void Rabiscos::Hide() {
    if (!showing || inDelay) return;
    StartRoutine(HideDelay());
}

platform::Routine Rabiscos::ShowDelay(float delay) {
    inDelay = true;
    co_await platform::Wait(delay);
    SetTrailEnabled(true);
    showing = true;
    inDelay = false;
}

platform::Routine Rabiscos::HideDelay() {
    inDelay = true;
    co_await platform::Wait(hideDelay);
    SetTrailEnabled(false);
    showing = false;
    inDelay = false;
}

void Rabiscos::SetTrailEnabled(bool enabled) {
    if (!currentEnabled) return;
    auto* trail = currentEnabled->Get<TrailMouse>();
    if (!trail)
        throw std::runtime_error("Rabiscos: o rabisco '" + currentEnabled->Name() +
                                 "' não tem TrailMouse; cada rabisco precisa de um");
    trail->SetEnable(enabled);
}
