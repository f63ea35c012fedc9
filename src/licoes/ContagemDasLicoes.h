#pragma once
/// How each item has ended in every match on this device, kept in the preference store under
/// keys of our own, one count per item and ending:
///   "licao_<id>_certas"     delivered into the right basket
///   "licao_<id>_erradas"    delivered into the wrong basket (the child did not know)
///   "licao_<id>_expiradas"  its clock ran out (the child was too slow)
/// No name or account: on a classroom's shared tablet the counts are the whole class's.
/// A count that is missing, not a number or negative reads as 0 (Database::GetInteiro); counts
/// stop at the largest int. Writes become durable at the store's next flush (the match flushes
/// them with its other records when it ends).
#include <string>
#include <string_view>
#include <vector>

class FatosDoLixo;
struct FatoDoLixo;

enum class FimDoItem { CERTO, ERRADO, EXPIROU };

struct ContagemDoItem {
    int certas = 0;
    int erradas = 0;
    int expiradas = 0;
};

class ContagemDasLicoes {
  public:
    ContagemDasLicoes() = delete;

    static std::string Chave(std::string_view id, FimDoItem fim);
    static void Conta(std::string_view id, FimDoItem fim);
    static ContagemDoItem Le(std::string_view id);

    struct Confusao {
        const FatoDoLixo* fato = nullptr;
        int erradas = 0;
    };
    /// The `quantos` items of `fatos` put most often in the wrong basket, most first (ties in
    /// the catalogue's order); items never put wrong are left out.
    static std::vector<Confusao> MaisConfundidos(const FatosDoLixo& fatos, int quantos);
    /// Sums over every item of `fatos`.
    static ContagemDoItem Total(const FatosDoLixo& fatos);
};
