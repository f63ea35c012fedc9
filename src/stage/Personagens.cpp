#include "stage/Personagens.h"

#include <stdexcept>

#include "platform/anim/Animator.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/core/SceneObject.h"
#include "stage/PersonagemLixeira.h"
#include "toolkit/Util.h"

namespace {

constexpr int kLados = 2;
constexpr int kPersonagensPorLado = 6;

void ExigeFaixa(int valor, int limite, const char* oQue) {
    if (valor < 0 || valor >= limite)
        throw std::out_of_range(std::string("Personagens: ") + oQue + " " + std::to_string(valor) +
                                " fora da faixa 0.." + std::to_string(limite - 1));
}

}  // namespace

const std::map<Personagens::Animacao, std::string>& Personagens::animacaoTriggers() {
    static const std::map<Animacao, std::string> tabela{
        {Animacao::ENTRAR, "gatilho_entrando"},
        {Animacao::SAIR, "gatilho_saindo"},
        {Animacao::COLETA, "gatilho_hit"},
    };
    return tabela;
}

Personagens::Personagens(const Personagens& other)
    : Component(other),
      direitoRuivaldo(other.direitoRuivaldo),
      direitoRutero(other.direitoRutero),
      direitoBibo(other.direitoBibo),
      direitoNorvina(other.direitoNorvina),
      direitoBelota(other.direitoBelota),
      direitoTavico(other.direitoTavico),
      esquerdoRuivaldo(other.esquerdoRuivaldo),
      esquerdoRutero(other.esquerdoRutero),
      esquerdoBibo(other.esquerdoBibo),
      esquerdoNorvina(other.esquerdoNorvina),
      esquerdoBelota(other.esquerdoBelota),
      esquerdoTavico(other.esquerdoTavico),
      audioAcerto(other.audioAcerto),
      audioErro(other.audioErro),
      personagensDireito(other.personagensDireito),
      personagensEsquerdo(other.personagensEsquerdo),
      selecionado(other.selecionado),
      isNaTela(other.isNaTela) {
    personagensPorLado.reserve(kLados);
    if (!other.personagensPorLado.empty()) {
        personagensPorLado.push_back(&personagensDireito);
        personagensPorLado.push_back(&personagensEsquerdo);
    }
}

void Personagens::Awake() {
    MontaListas();
}

void Personagens::MontaListas() {
    personagensDireito = {direitoRuivaldo, direitoRutero, direitoBibo,
                          direitoNorvina,  direitoBelota, direitoTavico};
    personagensEsquerdo = {esquerdoRuivaldo, esquerdoRutero, esquerdoBibo,
                           esquerdoNorvina,  esquerdoBelota, esquerdoTavico};
    personagensPorLado.clear();
    personagensPorLado.push_back(&personagensDireito);
    personagensPorLado.push_back(&personagensEsquerdo);
}

void Personagens::Seleciona(Lado lado, Nome nome, LixoTipo tipo) {
    const int l = int(lado), n = int(nome);
    ExigeFaixa(l, kLados, "lado");
    ExigeFaixa(n, kPersonagensPorLado, "personagem");
    // The driver selects in its own Awake, which may come first in the scene's batch.
    if (personagensPorLado.size() != kLados) MontaListas();
    // Checked before anything changes: selecting the left side first would leave a character
    // shown and tinted that the match can never reach.
    if (size_t(l) > selecionado.size())
        throw std::out_of_range("Personagens: selecione o lado DIREITO antes do ESQUERDO");
    platform::Animator* controle = (*personagensPorLado[size_t(l)])[size_t(n)].Get();
    if (!controle)
        throw std::out_of_range("Personagens: o personagem " + ToString(nome) + " do lado " +
                                ToString(lado) + " não está na cena");
    controle->Obj().SetActive(true);
    controle->Obj().GetOrThrow<PersonagemLixeira>().SetColor(tipo);
    selecionado.insert(selecionado.begin() + l, platform::Ref<platform::Animator>(controle));
}

void Personagens::DisparaEmTodos(Animacao animacao) {
    const std::string& gatilho = animacaoTriggers().at(animacao);
    for (auto& controle : selecionado)
        if (controle) controle->SetTrigger(gatilho);
}

void Personagens::Entra() {
    if (isNaTela) return;
    DisparaEmTodos(Animacao::ENTRAR);
    isNaTela = true;
}

void Personagens::Sai() {
    if (!isNaTela) return;
    DisparaEmTodos(Animacao::SAIR);
    isNaTela = false;
}

void Personagens::Coleta(Lado lado, bool acertou) {
    const int l = int(lado);
    ExigeFaixa(l, kLados, "lado");
    if (size_t(l) >= selecionado.size() || !selecionado[size_t(l)])
        throw std::out_of_range("Personagens: Coleta no lado " + ToString(lado) +
                                " sem personagem selecionado");
    platform::Animator& controle = *selecionado[size_t(l)];
    controle.SetTrigger(animacaoTriggers().at(Animacao::COLETA));
    controle.Obj().GetOrThrow<PersonagemLixeira>().Reacao(acertou);
    auto* som = Obj().Get<platform::SoundPlayer>();
    if (!som) return;
    som->SetClip(acertou ? audioAcerto : audioErro);
    Util::PlayAudioSource(som);
}

platform::Animator* Personagens::Selecionado(Lado lado) const {
    const size_t l = size_t(lado);
    return l < selecionado.size() ? selecionado[l].Get() : nullptr;
}
