#include "roster/PersonagemMono.h"

#include "platform/core/SceneObject.h"
#include "platform/render/UiImage.h"
#include "platform/render/UiText.h"
#include "roster/CliqueBau.h"
#include "roster/ConfigBrivanos.h"
#include "toolkit/AbstractCliqueBounce.h"
#include "toolkit/Util.h"

namespace {

std::string Troca(std::string texto, std::string_view de, std::string_view para) {
    if (size_t i = texto.find(de); i != std::string::npos) texto.replace(i, de.size(), para);
    return texto;
}

template <class T>
T* Em(const platform::SceneObject& cartao, const char* caminho) {
    platform::SceneObject* o = cartao.Find(caminho);
    return o ? o->Get<T>() : nullptr;
}

void Escreve(const platform::SceneObject& cartao, const char* caminho, std::string texto) {
    if (auto* t = Em<platform::UiText>(cartao, caminho)) t->SetText(std::move(texto));
}

// A locked friend is faded, waiting for the group to set it free.
const platform::Color kAvatarBloqueado{1, 1, 1, 0.45f};
const platform::Color kFaixaBloqueada = platform::Color::Rgb(196, 201, 208);

}  // namespace

void PersonagemMono::Mostra(const char* caminho, bool visivel) const {
    if (auto* o = Obj().Find(caminho)) o->SetActive(visivel);
}

void PersonagemMono::AtualizaCartao() {
    ConfigBrivanos* config = ConfigBrivanos::FindMe();
    if (!config) return;
    Personagem* persona = config->ParsePersonagem(personagem);
    if (!persona) return;
    ParteComum(*persona);
    if (persona->Liberado() == 1)
        CardLiberado(*persona);
    else
        CardBloqueado(*persona);
}

void PersonagemMono::ParteComum(Personagem& persona) {
    for (const char* c :
         {"Recorde", "Novo", "Botao/IconeSeta", "PontosParaLiberar", "Botao/IconeLock"})
        Mostra(c, false);
    platform::SceneObject& cartao = Obj();
    cartao.SetName(persona.Nome());
    if (auto* avatar = Em<platform::UiImage>(cartao, "Avatar")) {
        avatar->SetSprite(persona.Avatar());
        avatar->color = platform::Color::White();
    }
    Escreve(cartao, "Nome", Util::GetNomeTratadoPersonagem(persona.Nome()));
    Escreve(cartao, "Descricao", persona.DescricaoComDestaque());
    Escreve(cartao, "Estrelas/Valor", std::to_string(persona.Pontos()));
    Mostra("Bau", persona.Presentes() != nullptr);
    ConfigBrivanos* config = ConfigBrivanos::FindMe();
    Mostra("Escolhido", config && config->GetPersonagem() == &persona);
}

void PersonagemMono::CardLiberado(Personagem& persona) {
    platform::SceneObject& cartao = Obj();
    if (auto* botao = Em<AbstractCliqueBounce>(cartao, "Botao")) botao->SetEnabled(true);
    Mostra("Recorde", true);
    Mostra("Estrelas", true);
    Mostra("Botao/IconeSeta", true);
    ConfigBrivanos* config = ConfigBrivanos::FindMe();
    if (config && config->SalvaNovoRecorde(persona)) {
        Mostra("Novo", true);
        if (auto* novo = Em<platform::UiText>(cartao, "Novo")) novo->color = persona.Cor();
    }
    if (auto* fundo = Em<platform::UiImage>(cartao, "Botao/Fundo")) fundo->color = persona.Cor();
    Escreve(cartao, "Botao/Text", TEXTO_JOGAR);
    if (auto* valor = Em<platform::UiText>(cartao, "Recorde/Valor")) {
        valor->SetText(std::to_string(persona.Recorde()));
        valor->color = persona.Cor();
    }
    // Gifts handed out since the last look: the chest calls the child.
    if (config && !config->TenhoPresentesParaAbrir(persona).empty())
        if (auto* bau = Em<CliqueBau>(cartao, "Bau")) bau->ChamaAtencao();
}

void PersonagemMono::CardBloqueado(Personagem& persona) {
    platform::SceneObject& cartao = Obj();
    if (auto* botao = Em<AbstractCliqueBounce>(cartao, "Botao")) botao->SetEnabled(false);
    Mostra("PontosParaLiberar", true);
    Mostra("Estrelas", false);
    Mostra("Botao/IconeLock", true);
    if (auto* fundo = Em<platform::UiImage>(cartao, "Botao/Fundo"))
        fundo->color = Util::HexToColor(COR_BOTAO_BLOQUEADO);
    Escreve(cartao, "Botao/Text", "");
    if (auto* avatar = Em<platform::UiImage>(cartao, "Avatar")) avatar->color = kAvatarBloqueado;
    if (auto* faixa = Em<platform::UiImage>(cartao, "Faixa")) faixa->color = kFaixaBloqueada;
    ConfigBrivanos* config = ConfigBrivanos::FindMe();
    const int total = config ? config->TotalPontosTurma() : 0;
    const bool garota = config && config->IsGarota(&persona);
    Escreve(cartao, "PontosParaLiberar", LinhaBloqueado(persona, total, garota));
}

std::string PersonagemMono::LinhaBloqueado(const Personagem& persona, int totalTurma, bool garota) {
    const int faltam = persona.PontosParaLiberar() - totalTurma;
    std::string linha;
    if (faltam == 1) {
        // One star is "Falta 1 estrela": a child reading aloud would trip on "Faltam 1 estrelas".
        linha = Util::DestaqueTexto(LINHA_UMA_ESTRELA, COR_FALTAM);
    } else if (faltam > 1) {
        linha = Util::DestaqueTexto(
            Troca(LINHA_BLOQUEADO, "X1", "[" + std::to_string(faltam) + "]"), COR_FALTAM);
    } else {
        // "Faltam -5 estrelas" would puzzle a child: the stars are there, the unlock comes
        // with the next match (one friend per match).
        linha = Util::DestaqueTexto(LINHA_PROXIMA_PARTIDA, COR_ESTRELAS);
    }
    linha = Troca(linha, "X2", garota ? "a" : "o");
    linha = Troca(linha, "X3", persona.Nome());
    linha = Troca(linha, "estrelas", "[estrelas]");
    return Util::DestaqueTexto(Troca(linha, "estrela ", "[estrela] "), COR_ESTRELAS);
}
