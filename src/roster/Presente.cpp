#include "roster/Presente.h"

#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"
#include "roster/ValorGuardado.h"

namespace {

std::string TrocaTodos(std::string texto, std::string_view de, std::string_view para) {
    for (size_t i = texto.find(de); i != std::string::npos; i = texto.find(de, i + para.size()))
        texto.replace(i, de.size(), para);
    return texto;
}

}  // namespace

Presente::Presente(std::string nomePersonagem_, std::string nomePresente_, int pontuacao_)
    : nomePersonagem(std::move(nomePersonagem_)),
      nomePresente(std::move(nomePresente_)),
      nomeAudio(NomeDoAudio(nomePresente)),
      pontuacao(pontuacao_),
      key_entregue(nomePersonagem + nomePresente + std::string(KEY_ENTREGUE)),
      key_aberto(nomePersonagem + nomePresente + std::string(KEY_ABERTO)) {
    Load();
    if (nomePresente.find("item") == std::string::npos)
        platform::Log::Warning(
            "Nome do presente precisa conter a palavra 'item'. \n Ex: tavico_raquete_item_01");
}

std::string Presente::NomeDoAudio(std::string nomePresente) {
    return TrocaTodos(std::move(nomePresente), "item", "audio");
}

void Presente::Load() {
    if (!platform::PreferenceStore::Current().HasKey(key_entregue)) return;
    entregue = LeInteiroDaTurma(key_entregue).value_or(entregue);
    aberto = LeInteiroDaTurma(key_aberto).value_or(0);
}

void Presente::Save() const {
    GravaInteiroDaTurma(key_entregue, entregue);
    GravaInteiroDaTurma(key_aberto, aberto);
}
