#pragma once
/// Our roster: the seven characters as the scene describes them (`fichas`, in the order unlocking
/// is tried), the selection remembered between runs, and what a match gives the selected
/// character. The selection is stored by name under KEY_PERSONAGEM_SELECIONADO and flushed when
/// it changes; a stored name that is unknown or locked falls back to `selecionadoPadrao`.
/// A match (FimDePartida) gives the selected character one star per right delivery, makes the
/// match score its provisional record when it beats both record and provisional record (the
/// card commits it and marks it "Novo"), then unlocks at most one character and hands out at
/// most one gift, and flushes at once: a phone may kill the game on the results screen.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "roster/ConfigBrivanos.h"

/// One character as the scene describes it.
struct FichaPersonagem {
    EnumPersonagem quem = EnumPersonagem::Tavico;
    int pontosParaLiberar = 0;
    std::string descricao;
    std::string cor;
    Personagem::TabelaPresentes presentes;
};

/// What one match changed in the roster, for the notices over the results.
struct TurmaNaPartida {
    Personagem* quem = nullptr;  // the selected character, who played along
    int estrelasAntes = 0;
    int estrelasGanhas = 0;
    bool recordeBatido = false;
    Personagem* liberado = nullptr;
    Presente* presente = nullptr;
};

class ConfigTurma : public ConfigBrivanos {
  public:
    static constexpr std::string_view KEY_PERSONAGEM_SELECIONADO = "PersonagemSelecionado";
    static constexpr const char* ERRO_FICHAS =
        "A turma precisa dos sete personagens, cada um uma vez: ";

    // Scene editor.
    std::vector<FichaPersonagem> fichas;
    std::string appNome = "Lixo no Lugar";
    EnumPersonagem selecionadoPadrao = EnumPersonagem::Quinzo;

    std::string AppNome() const override { return appNome; }
    /// Throws std::logic_error (ERRO_FICHAS and the fault) unless `fichas` names each of the
    /// seven exactly once.
    void InitPersonagens() override;
    void AddOuSubtraiPontosPersonagem(int pontos) override;
    Personagem* Rutero() const override { return Um(EnumPersonagem::Rutero); }
    Personagem* Tavico() const override { return Um(EnumPersonagem::Tavico); }
    Personagem* Belota() const override { return Um(EnumPersonagem::Belota); }
    Personagem* Ruivaldo() const override { return Um(EnumPersonagem::Ruivaldo); }
    Personagem* Bibo() const override { return Um(EnumPersonagem::Bibo); }
    Personagem* Norvina() const override { return Um(EnumPersonagem::Norvina); }
    Personagem* Quinzo() const override { return Um(EnumPersonagem::Quinzo); }
    std::vector<Personagem*> GaleraReunida() const override { return galera; }

    /// The end of a match with `acertos` right deliveries and `pontuacao` points.
    TurmaNaPartida FimDePartida(int acertos, int pontuacao);
    /// Announces what the match changed, one notice after another, once the results have been
    /// counted up (`esperaAnunciosSegundos`), each shown `intervaloAnunciosSegundos` apart.
    void AnunciaFimDePartida(TurmaNaPartida resultado);

    float esperaAnunciosSegundos = 6.2f;
    float intervaloAnunciosSegundos = 2.9f;

    LNL_CLONEABLE(ConfigTurma)

  protected:
    void SelecaoMudou() override;

  private:
    Personagem* Um(EnumPersonagem p) const { return porEnum[static_cast<size_t>(p)].get(); }
    void ConfereFichas() const;
    void RestauraSelecao();
    platform::Routine Anuncia(TurmaNaPartida resultado);

    // Shared, so that a clone of the component (the engine copies values) sees the same records.
    std::array<std::shared_ptr<Personagem>, 7> porEnum;
    std::vector<Personagem*> galera;
    bool restaurando = false;
};

/// Makes every roster write so far durable now.
void GravaTurmaAgora();
