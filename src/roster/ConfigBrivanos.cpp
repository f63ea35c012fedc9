#include "roster/ConfigBrivanos.h"

#include <algorithm>
#include <cctype>

platform::StaticSlot<ConfigBrivanos> ConfigBrivanos::configDev;

namespace {

std::string Minusculas(std::string texto) {
    for (char& c : texto) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return texto;
}

template <class Condicao>
std::vector<Presente*> Filtra(Personagem& persona, Condicao condicao) {
    std::vector<Presente*> lista;
    if (auto* presentes = persona.Presentes())
        for (Presente& p : *presentes)
            if (condicao(p)) lista.push_back(&p);
    return lista;
}

}  // namespace

void ConfigBrivanos::Awake() {
    configDev.Set(this);
    InitPersonagens();
    SetAvatares();
}

void ConfigBrivanos::SetPersonagem(Personagem* persona) {
    personagem = persona;
    SelecaoMudou();
}

void ConfigBrivanos::SetPersonagem(EnumPersonagem enumP) {
    SetPersonagem(ParsePersonagem(enumP));
}

Personagem* ConfigBrivanos::ParsePersonagem(EnumPersonagem p) const {
    const std::string nome = ToString(p);
    for (Personagem* persona : GaleraReunida())
        if (persona && persona->Nome() == nome) return persona;
    return nullptr;
}

int ConfigBrivanos::TotalPontosTurma() const {
    // Each character holds at most MAX_PONTOS, so seven of them cannot overflow an int.
    int total = 0;
    for (const Personagem* persona : GaleraReunida())
        if (persona) total += persona->Pontos();
    return std::min(total, MAX_PONTOS);
}

void ConfigBrivanos::SetAvatares() {
    for (Personagem* persona : GaleraReunida()) {
        if (!persona) continue;
        const platform::Sprite* figura =
            FiguraPeloNome(avatares, "p_" + Minusculas(persona->Nome()));
        persona->SetAvatar(figura ? *figura : platform::Sprite{});
    }
}

bool ConfigBrivanos::SalvaNovoRecorde(Personagem& persona) {
    const bool novo = persona.RecordeTemp() > persona.Recorde();
    if (novo) persona.SetRecorde(persona.RecordeTemp());
    persona.SetRecordeTemp(0);
    persona.Save();
    return novo;
}

Personagem* ConfigBrivanos::LibereiAlguem() {
    const int total = TotalPontosTurma();
    for (Personagem* persona : GaleraReunida()) {
        if (!persona || persona->Liberado() != 0 || persona->PontosParaLiberar() > total) continue;
        persona->SetLiberado(1);
        persona->Save();
        return persona;
    }
    return nullptr;
}

Presente* ConfigBrivanos::GanheiPresente() {
    if (!personagem || !personagem->Presentes()) return nullptr;
    for (Presente& p : *personagem->Presentes()) {
        if (p.Entregue() != 0 || p.Pontuacao() > personagem->Pontos()) continue;
        p.SetEntregue(1);
        p.Save();
        return &p;
    }
    return nullptr;
}

std::vector<Presente*> ConfigBrivanos::TenhoPresentesParaAbrir(Personagem& persona) const {
    return Filtra(persona, [](const Presente& p) { return p.Entregue() == 1 && p.Aberto() == 0; });
}

void ConfigBrivanos::AbriEstePresente(Presente& presentesQueAbri) {
    presentesQueAbri.SetEntregue(1);
    presentesQueAbri.SetAberto(1);
    presentesQueAbri.Save();
}

std::vector<Presente*> ConfigBrivanos::TodosOsPresentesAbertos(Personagem& persona) const {
    return Filtra(persona, [](const Presente& p) { return p.Aberto() == 1; });
}

std::vector<Presente*> ConfigBrivanos::TodosOsPresentesGanhos(Personagem& persona) const {
    return Filtra(persona, [](const Presente& p) { return p.Entregue() == 1; });
}

bool ConfigBrivanos::IsGarota() const {
    return IsGarota(personagem);
}

bool ConfigBrivanos::IsGarota(const Personagem* persona) const {
    return persona && (persona == Belota() || persona == Norvina());
}
