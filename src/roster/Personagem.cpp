#include "roster/Personagem.h"

#include <algorithm>

#include "roster/ValorGuardado.h"
#include "toolkit/Util.h"

namespace {

std::string SemCerquilha(std::string cor) {
    std::erase(cor, '#');
    return cor;
}

}  // namespace

Personagem::Personagem(std::string nome_, int pontosParaLiberar_, std::string descricaoPerfil,
                       std::string cor_)
    : nome(std::move(nome_)),
      pontosParaLiberar(pontosParaLiberar_),
      descricao(std::move(descricaoPerfil)),
      cor(Util::HexToColor(cor_)),
      corHex(SemCerquilha(cor_)),
      destaque(Util::DestaqueTexto(descricao, corHex)),
      liberado(pontosParaLiberar == 0 ? 1 : 0),
      key_pontos(nome + "PONTOS"),
      key_recorde(nome + "RECORDE"),
      key_recorde_temp(nome + "RECORDETEMP"),
      key_nivel(nome + "NIVEL"),
      key_acertos(nome + "ACERTOS"),
      key_liberado(nome + "LIBERADO") {
    Load();
}

void Personagem::SetPontos(int valor) {
    pontos = std::clamp(valor, 0, MAX_PONTOS);
}

void Personagem::Load() {
    if (auto v = LeInteiroDaTurma(key_pontos)) SetPontos(*v);
    if (auto v = LeInteiroDaTurma(key_recorde)) recorde = *v;
    if (auto v = LeInteiroDaTurma(key_recorde_temp)) recordeTemp = *v;
    if (auto v = LeInteiroDaTurma(key_nivel)) nivel = *v;
    if (auto v = LeInteiroDaTurma(key_acertos)) acertosConsecutivos = *v;
    if (auto v = LeInteiroDaTurma(key_liberado)) liberado = *v;
}

void Personagem::Save() const {
    GravaInteiroDaTurma(key_pontos, pontos);
    GravaInteiroDaTurma(key_recorde, recorde);
    GravaInteiroDaTurma(key_recorde_temp, recordeTemp);
    GravaInteiroDaTurma(key_nivel, nivel);
    GravaInteiroDaTurma(key_acertos, acertosConsecutivos);
    GravaInteiroDaTurma(key_liberado, liberado);
}

void Personagem::SetListPresentes(const TabelaPresentes& tabela) {
    if (presentes) return;
    presentes.emplace();
    presentes->reserve(tabela.size());
    for (const auto& [nomePresente, pontuacao] : tabela)
        presentes->emplace_back(nome, nomePresente, pontuacao);
}
