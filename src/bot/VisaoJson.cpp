#include "bot/VisaoJson.h"

#include <cmath>
#include <cstdio>

#include "foundation/TextoEnum.h"

namespace {

// Two decimals are finer than a pixel; a value that is not finite (a camera not yet placed)
// is written as 0, so the text always parses.
std::string Numero(double v) {
    if (!std::isfinite(v)) v = 0;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

std::string Bool(bool b) {
    return b ? "true" : "false";
}

std::string Caixa(platform::Vec2 centro, platform::Vec2 meia) {
    return "\"x\":" + Numero(centro.x) + ",\"y\":" + Numero(centro.y) +
           ",\"meiaLargura\":" + Numero(meia.x) + ",\"meiaAltura\":" + Numero(meia.y);
}

const char* NomeDaFase(FaseVista fase) {
    switch (fase) {
        case FaseVista::LANCAMENTO:
            return "LANCAMENTO";
        case FaseVista::COLETA:
            return "COLETA";
        case FaseVista::ESPERA:
            break;
    }
    return "ESPERA";
}

std::string Item(const ItemVisto& i) {
    return "{\"id\":" + std::to_string(i.id) + "," + Caixa(i.posicao, i.meiaCaixa) +
           ",\"tipo\":\"" + ToString(i.tipo) + "\",\"travado\":" + Bool(i.travado) +
           ",\"voando\":" + Bool(i.voando) + ",\"tempoRestante\":" + Numero(i.tempoRestante) +
           "}";
}

std::string Cesto(const CestoVisto& c) {
    return "{" + Caixa(c.posicao, c.meiaCaixa) + ",\"tipo\":\"" + ToString(c.tipo) + "\"}";
}

template <class T, class F>
std::string Lista(const std::vector<T>& elementos, F escreve) {
    std::string out = "[";
    for (const T& e : elementos) out += (out.size() > 1 ? "," : "") + escreve(e);
    return out + "]";
}

}  // namespace

std::string VisaoEmJson(const Visao& v) {
    return "{\"agora\":" + Numero(v.agora) + ",\"tela\":[" + Numero(v.tela.x) + "," +
           Numero(v.tela.y) + "],\"fase\":\"" + NomeDaFase(v.fase) +
           "\",\"cameraParada\":" + Bool(v.cameraParada) + ",\"itens\":" + Lista(v.itens, Item) +
           ",\"cestos\":" + Lista(v.cestos, Cesto) + ",\"tutorial\":{\"aberto\":" +
           Bool(v.tutorial.aberto) + ",\"aceitaToque\":" + Bool(v.tutorial.aceitaToque) +
           ",\"x\":" + Numero(v.tutorial.ponto.x) + ",\"y\":" + Numero(v.tutorial.ponto.y) + "}}";
}
