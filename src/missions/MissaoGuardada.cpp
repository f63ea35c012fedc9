#include "missions/MissaoGuardada.h"

#include "missions/RegistroMissao.h"
#include "platform/core/Json.h"

using platform::JsonValue;

namespace {

using TIPO_MISSAO = ControleMissoesTipoMissao;

LeituraMissaoGuardada Recusa(std::string erro) {
    return {std::nullopt, std::move(erro)};
}

// Keeps the first reason only: it names the first member that is wrong.
std::nullopt_t Falta(const char* nome, std::string& erro, const char* problema = nullptr) {
    if (erro.empty())
        erro = problema ? std::string("o campo \"") + nome + "\"" + problema
                        : std::string("falta o campo \"") + nome + "\"";
    return std::nullopt;
}

// The member `nome` as a whole number in 32 bits, or the reason it is not one.
std::optional<int> Inteiro(const JsonValue& objeto, const char* nome, std::string& erro) {
    const JsonValue* v = objeto.Find(nome);
    if (!v) return Falta(nome, erro);
    try {
        return v->AsInt();
    } catch (const platform::JsonError&) {
        return Falta(nome, erro, " não é um número inteiro de 32 bits");
    }
}

std::optional<std::string> Texto(const JsonValue& objeto, const char* nome, std::string& erro) {
    const JsonValue* v = objeto.Find(nome);
    if (!v) return Falta(nome, erro);
    if (!v->IsString()) return Falta(nome, erro, " não é um texto");
    return v->AsString();
}

// What the game could never have written, though every member has the right type.
std::string Incoerencia(const ControleMissoesMissao& m) {
    if (!IsTipoDeMissao(m.tipo)) return "o tipo " + std::to_string(m.tipo) + " não existe";
    if (m.objetivo < 1 || m.objetivo > kMaxObjetivoGuardado)
        return "o objetivo " + std::to_string(m.objetivo) + " está fora de 1 a " +
               std::to_string(kMaxObjetivoGuardado);
    if (m.pontuacao < 0) return "a pontuação é negativa";
    if (m.premio < 0 || m.premio > kMaxPremioGuardado)
        return "o prêmio " + std::to_string(m.premio) + " está fora de 0 a " +
               std::to_string(kMaxPremioGuardado);
    if (m.textoMissao.empty()) return "a missão não tem texto";
    if (static_cast<TIPO_MISSAO>(m.tipo) == TIPO_MISSAO::COLETAR_OBJETOS_TIPO &&
        !IsLixoDeMissao(m.tipoDeLixoObjetivo))
        return "a missão de coleta não diz um tipo de lixo válido";
    if (m.IsConcluido() && !m.IsAtivo()) return "a missão está concluída sem ter começado";
    return {};
}

}  // namespace

std::string EscreveMissaoGuardada(const ControleMissoesMissao& m) {
    JsonValue o = JsonValue::Object();
    o.Set("tipo", m.tipo);
    o.Set("objetivo", m.objetivo);
    o.Set("pontuacao", m.pontuacao);
    o.Set("textoMissao", m.textoMissao);
    o.Set("premio", m.premio);
    o.Set("tipoDeLixoObjetivo", m.tipoDeLixoObjetivo);
    o.Set("ativo", m.ativo);
    o.Set("concluido", m.concluido);
    return o.Dump();
}

LeituraMissaoGuardada LeMissaoGuardada(std::string_view texto) {
    if (texto.size() > kMaxMissaoGuardada)
        return Recusa("o texto tem " + std::to_string(texto.size()) + " bytes, mais que " +
                      std::to_string(kMaxMissaoGuardada));
    JsonValue objeto;
    try {
        objeto = JsonValue::Parse(texto, "Missao");
    } catch (const platform::JsonError&) {
        return Recusa("o texto não é JSON válido");
    }
    if (!objeto.IsObject()) return Recusa("o texto não é um objeto JSON");

    std::string erro;
    ControleMissoesMissao m;
    auto tipo = Inteiro(objeto, "tipo", erro);
    auto objetivo = Inteiro(objeto, "objetivo", erro);
    auto pontuacao = Inteiro(objeto, "pontuacao", erro);
    auto textoMissao = Texto(objeto, "textoMissao", erro);
    auto premio = Inteiro(objeto, "premio", erro);
    auto tipoDeLixo = Texto(objeto, "tipoDeLixoObjetivo", erro);
    auto ativo = Inteiro(objeto, "ativo", erro);
    auto concluido = Inteiro(objeto, "concluido", erro);
    if (!erro.empty()) return Recusa(erro);
    m.tipo = *tipo;
    m.objetivo = *objetivo;
    m.pontuacao = *pontuacao;
    m.textoMissao = std::move(*textoMissao);
    m.premio = *premio;
    m.tipoDeLixoObjetivo = std::move(*tipoDeLixo);
    m.ativo = *ativo;
    m.concluido = *concluido;
    if (auto incoerente = Incoerencia(m); !incoerente.empty()) return Recusa(incoerente);
    return {std::move(m), {}};
}
