#pragma once
/// Scene-building piece of "Jogo" for the finger trail: the Rabiscos object and its seven
/// scribble objects (ribbon, tip, particles, scribbling sound), one look per character, from
/// scenes/rabiscos.json. Drawn on the "Frente" layer, above the trash.
#include "platform/core/Scene.h"

class Rabiscos;

Rabiscos& BuildRabiscos(platform::Scene& scene);
