#include "menu/GameSetup.h"

#include <stdexcept>
#include <string>

#include "foundation/Database.h"
#include "menu/ItemEspacoMenu.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/UiText.h"

platform::StaticSlot<GameSetup> GameSetup::instance;

const std::array<LugarPartida, GameSetup::QUANTIDADE_LUGARES>& GameSetup::Lugares() {
    using C = CenariosNome;
    using L = LixoTipo;
    using P = PersonagensNome;
    static const std::array<LugarPartida, QUANTIDADE_LUGARES> lugares{{
        {C::BOSQUE, L::PAPEL, L::PLASTICO, P::BIBO, P::NORVINA},
        {C::PARQUE, L::PLASTICO, L::METAL, P::TAVICO, P::BELOTA},
        {C::ESTACIONAMENTO, L::METAL, L::VIDRO, P::RUTERO, P::RUIVALDO},
        {C::FONTE, L::VIDRO, L::PAPEL, P::NORVINA, P::TAVICO},
        {C::LAGO, L::PLASTICO, L::VIDRO, P::RUIVALDO, P::BIBO},
        {C::CANTINA, L::PAPEL, L::METAL, P::BELOTA, P::RUTERO},
    }};
    return lugares;
}

GameSetup& GameSetup::SelecionaLugar(int place) {
    if (place < 0 || place >= QUANTIDADE_LUGARES)
        throw std::out_of_range("place " + std::to_string(place) +
                                " does not exist: choose a place from 0 to 5");
    if (!instance.Get()) {
        // The record lives on an object of whatever scene is current; when that scene goes the
        // slot keeps the record readable, exactly as after the map's scene is unloaded.
        auto& obj = platform::Engine::Current().Create("GameSetup");
        // Taken at once: while a scene is being built the record's Awake waits for the rest.
        instance.Set(&obj.Add<GameSetup>());
    }
    instance->Seleciona(Lugares()[static_cast<size_t>(place)]);
    return *instance.Get();
}

void GameSetup::Awake() {
    if (!instance.IsLive()) instance.Set(this);
    AtualizaMoedasTela();
}

void GameSetup::SelecaoMenuMap(const ItemEspacoMenu& espaco) {
    Seleciona({espaco.cenario, espaco.tipoEsquerdo, espaco.tipoDireito, espaco.personagemEsquerdo,
               espaco.personagemDireito});
    platform::Engine::Current().LoadScene(CENA_JOGO);
}

void GameSetup::Seleciona(const LugarPartida& lugar) {
    cenarioId = static_cast<int32_t>(lugar.cenario);
    tipoEsquerdo = lugar.tipoEsquerdo;
    tipoDireito = lugar.tipoDireito;
    personagemEsquerdo = lugar.personagemEsquerdo;
    personagemDireito = lugar.personagemDireito;
}

void GameSetup::AtualizaMoedasTela() {
    // Only the menu has a coin counter; elsewhere (the match started directly) there is none.
    if (!moedas) {
        auto* contador = platform::Engine::Current().Find("lib_PontosTotal");
        auto* texto = contador ? contador->Find("Texto") : nullptr;
        moedas = texto ? texto->Get<platform::UiText>() : nullptr;
    }
    if (moedas) moedas->SetText(std::to_string(Database::GetMoedas()));
}
