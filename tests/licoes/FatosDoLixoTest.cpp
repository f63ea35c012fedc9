// The lessons' catalogue: every drawing of the game has a short, sound fact, and a catalogue that
// would leave an item without its lesson is refused at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "licoes/FatosDoLixo.h"
#include "platform/core/Json.h"

namespace {

using platform::JsonValue;

// The bin colours of the Brazilian colour code, as a child reads them in the fact.
const std::map<LixoTipo, std::string> kLixeira = {
    {LixoTipo::PLASTICO, "lixeira vermelha"}, {LixoTipo::PAPEL, "lixeira azul"},
    {LixoTipo::METAL, "lixeira amarela"},     {LixoTipo::VIDRO, "lixeira verde"},
    {LixoTipo::ORGANICO, "lixeira marrom"},
};

// Things whose bin Brazilian guidance does not agree on: none may be an item of the game.
const char* const kDisputados[] = {"espelho",  "cerâmica", "porcelana",  "lâmpada",    "isopor",
                                   "aerossol", "spray",    "engordurad", "guardanapo", "clipe",
                                   "grampo",   "esponja",  "pilha",      "cristal"};

std::string Minusculas(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

TEST(FatosDoLixo, CadaDesenhoDoJogoTemUmFatoCurtoQueDizOMaterialEALixeiraCerta) {
    const auto fatos = FatosDoLixo::DoJogo();
    ASSERT_GE(fatos->Todos().size(), 30u);
    for (const auto& f : fatos->Todos()) {
        SCOPED_TRACE(f.sprite);
        // The fact opens with the item's name, so the card reads on its own.
        std::string nome = f.nome;
        nome[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(nome[0])));
        EXPECT_EQ(f.fato.rfind(nome + ":", 0), 0u) << f.fato;
        EXPECT_NE(f.fato.find(kLixeira.at(f.tipo)), std::string::npos) << f.fato;
        for (const auto& [tipo, lixeira] : kLixeira) {
            if (tipo != f.tipo) {
                EXPECT_EQ(f.fato.find(lixeira), std::string::npos) << f.fato;
            }
        }
        // Four lines of the card at most (bytes: accents count twice, which errs on the safe side).
        EXPECT_LE(f.fato.size(), 100u) << f.fato;
        for (const char* d : kDisputados) {
            EXPECT_EQ(Minusculas(f.nome).find(d), std::string::npos) << f.nome;
            EXPECT_EQ(Minusculas(f.sprite).find(d), std::string::npos) << f.sprite;
        }
        EXPECT_EQ(fatos->DoSprite(f.sprite), &f);
        EXPECT_EQ(fatos->DoId(f.id), &f);
    }
    EXPECT_EQ(fatos->DoSprite("svg/nao_existe.svg"), nullptr);
}

JsonValue Json(const char* texto) {
    return JsonValue::Parse(texto);
}

TEST(FatosDoLixo, UmCatalogoQueDeixariaUmItemSemLicaoERecusadoComOQueFalta) {
    const JsonValue sprites = Json(R"({"sobre": "x", "METAL": [
        {"sprite": "a.svg", "nome": "lata"}, {"sprite": "b.svg", "nome": "tampa"}]})");
    struct Caso {
        const char* fatos;
        const char* mensagem;  // part of the refusal
    };
    const Caso casos[] = {
        {R"({"a.svg": {"id": "lata", "fato": "Lata: ..."}})", "\"b.svg\" (tampa) não tem fato"},
        {R"({"a.svg": {"id": "x", "fato": "Lata"}, "b.svg": {"id": "x", "fato": "Tampa"}})",
         "o id \"x\" aparece duas vezes"},
        {R"({"a.svg": {"id": "a", "fato": ""}, "b.svg": {"id": "b", "fato": "Tampa"}})",
         "precisa de \"id\" e \"fato\""},
        {R"({"a.svg": {"id": "a", "fato": "L"}, "b.svg": {"id": "b", "fato": "T"},
             "c.svg": {"id": "c", "fato": "C"}})",
         "\"c.svg\" não tem desenho"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fatos);
        try {
            FatosDoLixo::De(sprites, Json(c.fatos));
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.mensagem), std::string::npos) << e.what();
        }
    }
    const auto bom = FatosDoLixo::De(
        sprites,
        Json(R"({"a.svg": {"id": "lata", "fato": "L"}, "b.svg": {"id": "tampa", "fato": "T"}})"));
    ASSERT_EQ(bom.Todos().size(), 2u);
    EXPECT_EQ(bom.Todos()[1].tipo, LixoTipo::METAL);
    EXPECT_EQ(bom.Todos()[1].nome, "tampa");
}

}  // namespace
