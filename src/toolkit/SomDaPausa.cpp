#include "toolkit/SomDaPausa.h"

#include "platform/render/UiImage.h"

void SomDaPausa::Init() {
    PauseAudios::Init();
    MostraEscolha();
}

void SomDaPausa::EventoClique() {
    SomClique::EventoClique();
    somLigado = !somLigado;
    MostraEscolha();
}

void SomDaPausa::Update() {
    MostraEscolha();
}

void SomDaPausa::MostraEscolha() {
    if (platform::UiImage* imagem = imgIcone.Get()) imagem->sprite = somLigado ? iconeOn : iconeOff;
}
