#include "bot/VisaoJson.h"

#include "foundation/TextoEnum.h"
#include "platform/core/Json.h"

using platform::JsonValue;

namespace {

void Caixa(JsonValue& o, platform::Vec2 centro, platform::Vec2 meia) {
    o.Set("x", double(centro.x));
    o.Set("y", double(centro.y));
    o.Set("meiaLargura", double(meia.x));
    o.Set("meiaAltura", double(meia.y));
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

JsonValue Item(const ItemVisto& i) {
    JsonValue o = JsonValue::Object();
    o.Set("id", int64_t(i.id));
    Caixa(o, i.posicao, i.meiaCaixa);
    o.Set("tipo", ToString(i.tipo));
    o.Set("travado", i.travado);
    o.Set("voando", i.voando);
    o.Set("tempoRestante", double(i.tempoRestante));
    return o;
}

JsonValue Cesto(const CestoVisto& c) {
    JsonValue o = JsonValue::Object();
    Caixa(o, c.posicao, c.meiaCaixa);
    o.Set("tipo", ToString(c.tipo));
    return o;
}

}  // namespace

std::string VisaoEmJson(const Visao& v) {
    JsonValue o = JsonValue::Object();
    o.Set("agora", v.agora);
    JsonValue tela = JsonValue::Array();
    tela.Push(double(v.tela.x));
    tela.Push(double(v.tela.y));
    o.Set("tela", std::move(tela));
    o.Set("fase", NomeDaFase(v.fase));
    o.Set("cameraParada", v.cameraParada);
    JsonValue itens = JsonValue::Array(), cestos = JsonValue::Array();
    for (const ItemVisto& i : v.itens) itens.Push(Item(i));
    for (const CestoVisto& c : v.cestos) cestos.Push(Cesto(c));
    o.Set("itens", std::move(itens));
    o.Set("cestos", std::move(cestos));
    JsonValue tutorial = JsonValue::Object();
    tutorial.Set("aberto", v.tutorial.aberto);
    tutorial.Set("aceitaToque", v.tutorial.aceitaToque);
    tutorial.Set("x", double(v.tutorial.ponto.x));
    tutorial.Set("y", double(v.tutorial.ponto.y));
    o.Set("tutorial", std::move(tutorial));
    return o.Dump();
}
