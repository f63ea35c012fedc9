#include "scenes/turma/TurmaValores.h"

#include <cctype>

#include "platform/core/Scene.h"
#include "scenes/ValoresCena.h"

namespace {

std::string Minusculas(std::string texto) {
    for (char& c : texto) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return texto;
}

EnumPersonagem LeNome(const platform::JsonValue& valor) {
    const auto quem = FromString<EnumPersonagem>(valor.AsString());
    if (!quem)
        throw platform::JsonError(valor.Where() +
                                  " must be one of Tavico, Belota, Ruivaldo, "
                                  "Bibo, Norvina, Quinzo, Rutero");
    return *quem;
}

PersonagemDaTurma LePersonagem(const platform::JsonValue& v) {
    PersonagemDaTurma p;
    p.ficha.quem = LeNome(v["nome"]);
    p.ficha.pontosParaLiberar = v["liberarCom"].AsInt();
    p.ficha.cor = v["cor"].AsString();
    p.ficha.descricao = v["perfil"].AsString();
    p.avatar = platform::Sprite(v["avatar"].AsString());
    p.notaDoSom = v["som"]["nota"].AsInt();
    p.timbre = v["som"]["timbre"].AsString();
    for (const auto& g : v["presentes"].Items()) {
        PresenteDaTurma presente{g["nome"].AsString(), g["pontos"].AsInt(), g["titulo"].AsString(),
                                 platform::Sprite(g["figura"].AsString())};
        p.ficha.presentes.emplace_back(presente.nome, presente.pontos);
        p.presentes.push_back(std::move(presente));
    }
    return p;
}

}  // namespace

ValoresTurma LeValoresTurma(const platform::JsonValue& valores) {
    ValoresTurma v;
    v.appNome = valores["appNome"].AsString();
    v.selecionadoPadrao = LeNome(valores["selecionadoPadrao"]);
    for (const auto& p : valores["turma"].Items()) v.turma.push_back(LePersonagem(p));
    return v;
}

std::vector<FichaPersonagem> ValoresTurma::Fichas() const {
    std::vector<FichaPersonagem> fichas;
    for (const auto& p : turma) fichas.push_back(p.ficha);
    return fichas;
}

std::vector<Figura> ValoresTurma::Avatares() const {
    std::vector<Figura> figuras;
    for (const auto& p : turma)
        figuras.push_back({"p_" + Minusculas(ToString(p.ficha.quem)), p.avatar});
    return figuras;
}

std::vector<Figura> ValoresTurma::FigurasPresentes() const {
    std::vector<Figura> figuras;
    for (const auto& p : turma)
        for (const auto& g : p.presentes) figuras.push_back({g.nome, g.figura});
    return figuras;
}

std::string ValoresTurma::Titulo(const std::string& nomePresente) const {
    for (const auto& p : turma)
        for (const auto& g : p.presentes)
            if (g.nome == nomePresente) return g.titulo;
    return nomePresente;
}

const platform::JsonValue& JsonDaTurma() {
    static const platform::JsonValue valores = LeValoresCena("turma.json");
    return valores;
}

const ValoresTurma& ValoresDaTurma() {
    static const ValoresTurma valores = LeValoresTurma(JsonDaTurma());
    return valores;
}

ConfigTurma& BuildConfigTurma(platform::Scene& cena) {
    const ValoresTurma& v = ValoresDaTurma();
    auto& obj = cena.Create("ConfigTurma");
    return obj.Add<ConfigTurma>([&](ConfigTurma& c) {
        c.appNome = v.appNome;
        c.selecionadoPadrao = v.selecionadoPadrao;
        c.fichas = v.Fichas();
        c.avatares = v.Avatares();
    });
}
