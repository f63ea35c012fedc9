#include "menu/CliqueDirecaoCamera.h"

#include "menu/MoveCameraCinematica.h"

void CliqueDirecaoCamera::EventoClique() {
    SomClique::EventoClique();
    // The slot outlives its scene: only a camera that still lives may move.
    if (MoveCameraCinematica::_this.IsLive()) MoveCameraCinematica::FindMe()->MoveCamera(direcao);
}
