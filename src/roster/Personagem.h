#pragma once
/// The record of one roster character: points (0 to MAX_PONTOS), record and provisional record,
/// level, run of consecutive hits, unlock flag and an optional gift list. The six integers
/// persist under the name followed by "PONTOS", "RECORDE", "RECORDETEMP", "NIVEL", "ACERTOS" and
/// "LIBERADO"; the constructor reads what is stored and Save() writes all six (flushing is the
/// caller's). A character that needs no group points (threshold 0) is unlocked from the start.
/// The profile keeps its highlights in square brackets; `DescricaoComDestaque` is the same text
/// with each bracketed part in the character's colour (UI colour markup).
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "roster/Presente.h"

class Personagem {
  public:
    static constexpr int MAX_PONTOS = 99999;

    /// `cor`: six or three hexadecimal digits, with or without "#".
    Personagem(std::string nome, int pontosParaLiberar, std::string descricaoPerfil,
               std::string cor);
    // Cards, notices and voices compare characters by identity: a record is never copied.
    Personagem(const Personagem&) = delete;
    Personagem& operator=(const Personagem&) = delete;

    void Load();
    void Save() const;

    /// Writing keeps the value within 0 and MAX_PONTOS: a child never owes stars.
    int Pontos() const { return pontos; }
    void SetPontos(int valor);
    int Recorde() const { return recorde; }
    void SetRecorde(int valor) { recorde = valor; }
    int RecordeTemp() const { return recordeTemp; }
    void SetRecordeTemp(int valor) { recordeTemp = valor; }
    int Nivel() const { return nivel; }
    void SetNivel(int valor) { nivel = valor; }
    int AcertosConsecutivos() const { return acertosConsecutivos; }
    void SetAcertosConsecutivos(int valor) { acertosConsecutivos = valor; }
    int Liberado() const { return liberado; }
    void SetLiberado(int valor) { liberado = valor; }
    bool IsLiberado() const { return liberado == 1; }
    /// Empty when the configuration has no picture for the character.
    const platform::Sprite& Avatar() const { return avatar; }
    void SetAvatar(platform::Sprite s) { avatar = std::move(s); }

    const std::string& Nome() const { return nome; }
    int PontosParaLiberar() const { return pontosParaLiberar; }
    const std::string& Descricao() const { return descricao; }
    const std::string& DescricaoComDestaque() const { return destaque; }
    platform::Color Cor() const { return cor; }
    /// The colour as given, without "#" ("3F4A51"), for colour markup.
    const std::string& CorHex() const { return corHex; }
    /// None until a gift table is given.
    std::vector<Presente>* Presentes() { return presentes ? &*presentes : nullptr; }
    const std::vector<Presente>* Presentes() const { return presentes ? &*presentes : nullptr; }

    /// Gift name and the points at which it is handed out, in the order they are tried.
    using TabelaPresentes = std::vector<std::pair<std::string, int>>;
    /// Creates the gift list from the table the first time; later calls change nothing.
    void SetListPresentes(const TabelaPresentes& tabela);

    const std::string& KeyPontos() const { return key_pontos; }
    const std::string& KeyRecorde() const { return key_recorde; }
    const std::string& KeyRecordeTemp() const { return key_recorde_temp; }
    const std::string& KeyNivel() const { return key_nivel; }
    const std::string& KeyAcertos() const { return key_acertos; }
    const std::string& KeyLiberado() const { return key_liberado; }

  private:
    platform::Sprite avatar;
    std::string nome;
    int pontosParaLiberar = 0;
    int pontos = 0;
    int recorde = 0;
    int recordeTemp = 0;
    std::string descricao;
    platform::Color cor;
    std::string corHex;
    std::string destaque;
    int nivel = 0;
    int acertosConsecutivos = 0;
    int liberado = 0;
    std::optional<std::vector<Presente>> presentes;
    std::string key_pontos, key_recorde, key_recorde_temp, key_nivel, key_acertos, key_liberado;
};
