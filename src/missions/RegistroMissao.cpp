#include "missions/RegistroMissao.h"

#include <array>
#include <charconv>
#include <vector>

namespace {

using TIPO_MISSAO = ControleMissoesTipoMissao;

constexpr std::array<std::string_view, 4> kLixosDeMissao{"papel", "vidro", "metal", "plastico"};
constexpr std::string_view kSemLixo = " ";

std::vector<std::string_view> Campos(std::string_view registro) {
    std::vector<std::string_view> campos;
    size_t inicio = 0;
    for (;;) {
        const size_t virgula = registro.find(',', inicio);
        campos.push_back(registro.substr(inicio, virgula - inicio));
        if (virgula == std::string_view::npos) return campos;
        inicio = virgula + 1;
    }
}

// The whole field must be the number: "10 " or "+10" or "1e3" are not.
std::optional<int> Inteiro(std::string_view campo) {
    int valor = 0;
    const char* fim = campo.data() + campo.size();
    auto [ptr, ec] = std::from_chars(campo.data(), fim, valor);
    if (campo.empty() || ec != std::errc() || ptr != fim) return std::nullopt;
    return valor;
}

LeituraRegistroMissao Recusa(std::string erro) {
    return {std::nullopt, std::move(erro)};
}

}  // namespace

bool IsLixoDeMissao(std::string_view tipoDeLixo) {
    for (auto lixo : kLixosDeMissao)
        if (lixo == tipoDeLixo) return true;
    return false;
}

bool IsTipoDeMissao(int tipo) {
    return tipo >= 1 && IsMember(static_cast<TIPO_MISSAO>(tipo));
}

LeituraRegistroMissao LeRegistroMissao(std::string_view registro) {
    const auto campos = Campos(registro);
    if (campos.size() != 5)
        return Recusa("tem " + std::to_string(campos.size()) + " campos em vez de 5");
    const auto tipo = Inteiro(campos[0]);
    const auto objetivo = Inteiro(campos[2]);
    const auto premio = Inteiro(campos[3]);
    if (!tipo || !objetivo || !premio) return Recusa("tipo, objetivo e prêmio devem ser números");
    if (!IsTipoDeMissao(*tipo)) return Recusa("o tipo " + std::to_string(*tipo) + " não existe");
    if (*objetivo < 1) return Recusa("o objetivo deve ser 1 ou mais");
    if (*premio < 0) return Recusa("o prêmio não pode ser negativo");
    if (campos[1].empty()) return Recusa("a missão não tem texto");
    const bool coleta = static_cast<TIPO_MISSAO>(*tipo) == TIPO_MISSAO::COLETAR_OBJETOS_TIPO;
    if (coleta ? !IsLixoDeMissao(campos[4]) : campos[4] != kSemLixo)
        return Recusa(coleta ? "o tipo de lixo deve ser papel, vidro, metal ou plastico"
                             : "o tipo de lixo deve ser um espaço");
    return {ControleMissoesMissao(*tipo, std::string(campos[1]), *objetivo, *premio,
                                  std::string(campos[4])),
            {}};
}

std::string EscreveRegistroMissao(const ControleMissoesMissao& missao) {
    return std::to_string(missao.tipo) + "," + missao.textoMissao + "," +
           std::to_string(missao.objetivo) + "," + std::to_string(missao.premio) + "," +
           missao.tipoDeLixoObjetivo;
}
