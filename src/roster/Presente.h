#pragma once
/// One gift of a roster character: handed out (`entregue`) when its owner's points reach
/// `pontuacao`, opened (`aberto`) once the child has looked at it. Its name contains "item" and
/// is also the name of its picture; the sound's name is the same text with every "item" turned
/// into "audio". Both flags persist under owner + gift + "ENTREGUE" / "ABERTO"; Save() writes
/// them and leaves flushing to the caller. A name without "item" only logs a warning.
#include <string>
#include <string_view>

class Presente {
  public:
    static constexpr std::string_view KEY_ENTREGUE = "ENTREGUE";
    static constexpr std::string_view KEY_ABERTO = "ABERTO";

    Presente(std::string nomePersonagem, std::string nomePresente, int pontuacao);
    /// The sound name of a gift name: every "item" turned into "audio".
    static std::string NomeDoAudio(std::string nomePresente);

    /// Reads both flags, but only when the "ENTREGUE" key exists (a missing "ABERTO" reads 0).
    void Load();
    void Save() const;

    const std::string& NomePersonagem() const { return nomePersonagem; }
    const std::string& NomePresente() const { return nomePresente; }
    const std::string& NomeAudio() const { return nomeAudio; }
    int Pontuacao() const { return pontuacao; }
    int Entregue() const { return entregue; }
    void SetEntregue(int valor) { entregue = valor; }
    int Aberto() const { return aberto; }
    void SetAberto(int valor) { aberto = valor; }
    const std::string& KeyEntregue() const { return key_entregue; }
    const std::string& KeyAberto() const { return key_aberto; }

  private:
    std::string nomePersonagem;
    std::string nomePresente;
    std::string nomeAudio;
    int pontuacao = 0;
    int entregue = 0;
    int aberto = 0;
    std::string key_entregue;
    std::string key_aberto;
};
