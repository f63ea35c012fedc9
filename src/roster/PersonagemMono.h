#pragma once
/// The card of one roster character. When it first becomes active it shows, from the running
/// configuration, the character's avatar, display name, highlighted profile, stars, whether it
/// is the chosen friend, and the chest when the character has gifts. An unlocked card commits a
/// waiting record (marked "Novo" that one time), shows the record and a play button in the
/// character's colour; a locked card shows a grey button with a lock and how many stars the
/// group still needs. Without a configuration, or for a character it does not know, the card
/// keeps what the scene shows. Children, by path: "Avatar", "Nome", "Descricao", "Bau",
/// "Recorde", "Recorde/Valor", "Novo", "PontosParaLiberar", "Botao" with "Botao/Fundo",
/// "Botao/Text", "Botao/IconeSeta", "Botao/IconeLock"; and, when the scene has them,
/// "Estrelas/Valor" and "Escolhido". The card is not refreshed while the screen is shown.
#include <string>

#include "foundation/Vocabulario.h"
#include "platform/core/Component.h"

class Personagem;

class PersonagemMono : public platform::Component {
  public:
    static constexpr const char* TEXTO_JOGAR = "Jogar";
    static constexpr const char* COR_BOTAO_BLOQUEADO = "#919191";
    static constexpr const char* LINHA_BLOQUEADO = "Faltam X1 estrelas para liberar X2 X3";
    static constexpr const char* COR_FALTAM = "3F4A51";
    static constexpr const char* COR_ESTRELAS = "F5C731";
    static constexpr const char* LINHA_UMA_ESTRELA = "Falta [1] estrela para liberar X2 X3";
    /// When the group already has the stars but the one unlock of a match went to another.
    static constexpr const char* LINHA_PROXIMA_PARTIDA =
        "Jogue mais uma [partida] para liberar X2 X3";

    /// Scene editor: which character the card shows.
    EnumPersonagem personagem = EnumPersonagem::Tavico;

    void Start() override { AtualizaCartao(); }

    void AtualizaCartao();
    void ParteComum(Personagem& persona);
    void CardLiberado(Personagem& persona);
    void CardBloqueado(Personagem& persona);

    /// The locked line for `persona`, as colour markup.
    static std::string LinhaBloqueado(const Personagem& persona, int totalTurma, bool garota);

    LNL_CLONEABLE(PersonagemMono)

  private:
    void Mostra(const char* caminho, bool visivel) const;
};
