#pragma once
/// The roster's configuration, one per scene that shows or scores the roster. At creation it takes
/// the static slot (`FindMe()`; a later configuration replaces an earlier one), builds its seven
/// characters (`InitPersonagens`, the concrete configuration's) and gives each its avatar, the
/// picture named "p_" + the lower-cased name. The rules here work on whatever group the concrete
/// configuration returns from `GaleraReunida`, in that order:
///   - a character unlocks when the group's points together reach its threshold, one per call;
///   - the selected character's gifts are handed out in list order as its points reach them,
///     one per call, and are opened once the child has seen them;
///   - a provisional record becomes the record only when it is higher, and is cleared either way.
/// Characters are compared by identity: the getters return the same records every time.
/// Every rule that changes a record saves it; none flushes the store.
#include <memory>
#include <string>
#include <vector>

#include "foundation/Vocabulario.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "roster/Figura.h"
#include "roster/Personagem.h"

class ConfigBrivanos : public platform::Component {
  public:
    static constexpr int MAX_PONTOS = Personagem::MAX_PONTOS;
    static platform::StaticSlot<ConfigBrivanos> configDev;

    /// The characters' avatar pictures (set in the scene), found by name.
    std::vector<Figura> avatares;

    static ConfigBrivanos* FindMe() { return configDev.Get(); }

    void Awake() override;

    virtual std::string AppNome() const = 0;
    virtual void InitPersonagens() = 0;
    /// Adds `pontos` (subtracts when negative) to the selected character, through the capping
    /// setter.
    virtual void AddOuSubtraiPontosPersonagem(int pontos) = 0;
    virtual Personagem* Rutero() const = 0;
    virtual Personagem* Tavico() const = 0;
    virtual Personagem* Belota() const = 0;
    virtual Personagem* Ruivaldo() const = 0;
    virtual Personagem* Bibo() const = 0;
    virtual Personagem* Norvina() const = 0;
    virtual Personagem* Quinzo() const = 0;
    /// The whole group, in the order every rule tries it; empty before InitPersonagens.
    virtual std::vector<Personagem*> GaleraReunida() const = 0;

    /// The selected character; nullptr when none is.
    Personagem* GetPersonagem() const { return personagem; }
    void SetPersonagem(Personagem* persona);
    void SetPersonagem(EnumPersonagem enumP);
    /// The character named like `p`'s text form; nullptr when the group has none.
    Personagem* ParsePersonagem(EnumPersonagem p) const;
    /// The sum of every character's points, at most MAX_PONTOS.
    int TotalPontosTurma() const;
    void SetAvatares();
    /// Commits a higher provisional record; clears it and saves the character either way.
    bool SalvaNovoRecorde(Personagem& persona);
    /// Unlocks and saves the first locked character whose threshold the group total reaches.
    Personagem* LibereiAlguem();
    /// Hands out and saves the selected character's first waiting gift its points reach.
    Presente* GanheiPresente();
    std::vector<Presente*> TenhoPresentesParaAbrir(Personagem& persona) const;
    void AbriEstePresente(Presente& presentesQueAbri);
    std::vector<Presente*> TodosOsPresentesAbertos(Personagem& persona) const;
    std::vector<Presente*> TodosOsPresentesGanhos(Personagem& persona) const;
    bool IsGarota() const;
    bool IsGarota(const Personagem* persona) const;

  protected:
    /// Called after every change of the selected character (the concrete one may remember it).
    virtual void SelecaoMudou() {}

  private:
    Personagem* personagem = nullptr;
};
