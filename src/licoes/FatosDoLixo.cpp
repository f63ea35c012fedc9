#include "licoes/FatosDoLixo.h"

#include <set>
#include <stdexcept>

#include "platform/core/Json.h"
#include "platform/render/AssetPath.h"

namespace {

std::invalid_argument Erro(const std::string& mensagem) {
    return std::invalid_argument("licoes.json: " + mensagem);
}

}  // namespace

FatosDoLixo FatosDoLixo::De(const platform::JsonValue& sprites, const platform::JsonValue& fatos) {
    FatosDoLixo catalogo;
    std::set<std::string> ids, usados;
    for (const std::string& nomeTipo : sprites.Keys()) {
        const auto tipo = FromString<LixoTipo>(nomeTipo);
        if (!tipo) continue;  // "sobre" and other notes
        for (const auto& item : sprites[nomeTipo].Items()) {
            FatoDoLixo f;
            f.sprite = item["sprite"].AsString();
            f.nome = item["nome"].AsString();
            f.tipo = *tipo;
            const platform::JsonValue* texto = fatos.Find(f.sprite);
            if (!texto)
                throw Erro("\"" + f.sprite + "\" (" + f.nome +
                           ") não tem fato; escreva um em \"fatos\"");
            f.id = texto->GetString("id", "");
            f.fato = texto->GetString("fato", "");
            if (f.id.empty() || f.fato.empty())
                throw Erro("o fato de \"" + f.sprite + "\" precisa de \"id\" e \"fato\"");
            if (!ids.insert(f.id).second)
                throw Erro("o id \"" + f.id + "\" aparece duas vezes; cada item tem o seu");
            usados.insert(f.sprite);
            catalogo.fatos_.push_back(std::move(f));
        }
    }
    for (const std::string& arquivo : fatos.Keys())
        if (!usados.count(arquivo))
            throw Erro("o fato de \"" + arquivo +
                       "\" não tem desenho em lixo_sprites.json; apague-o ou volte o desenho");
    return catalogo;
}

std::shared_ptr<const FatosDoLixo> FatosDoLixo::DoJogo() {
    static const std::shared_ptr<const FatosDoLixo> jogo = [] {
        const auto sprites =
            platform::JsonValue::ReadFile(platform::AssetPath("scenes/lixo_sprites.json"));
        const auto licoes =
            platform::JsonValue::ReadFile(platform::AssetPath("scenes/licoes.json"));
        return std::make_shared<const FatosDoLixo>(De(sprites, licoes["fatos"]));
    }();
    return jogo;
}

const FatoDoLixo* FatosDoLixo::DoSprite(std::string_view arquivo) const {
    for (const auto& f : fatos_)
        if (f.sprite == arquivo) return &f;
    return nullptr;
}

const FatoDoLixo* FatosDoLixo::DoId(std::string_view id) const {
    for (const auto& f : fatos_)
        if (f.id == id) return &f;
    return nullptr;
}
