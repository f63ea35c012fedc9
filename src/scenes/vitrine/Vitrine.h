#pragma once
/// The showcase scene "Vitrine": every drawing feature of the engine on one screen, so that a
/// capture shows at a glance whether the engine draws what it should. Sprites at several
/// sorting orders, tints and mirrors, a UI panel with marked-up text and a half-filled bar, a
/// world text, a trail behind a point that moves by itself, a particle burst, a pie clock at
/// 60 % and a mouth that an animator switches by trigger one second in.
namespace platform {
class Engine;
}

void RegisterVitrine(platform::Engine& engine);
