#pragma once
/// "VitrineResultados": the end-of-match screen on its own, for looking at it. The end view of
/// place 0 with a locked item whose clock is half run, the time bar nearly empty, and the
/// results panel played through its four steps with fixed numbers (a new record of 125 points,
/// 12 + 20 coins, 150 in the purse), 1.5 s apart from 0.5 s on. Nothing is stored.
namespace platform {
class Engine;
}

void RegisterVitrineResultados(platform::Engine& engine);
