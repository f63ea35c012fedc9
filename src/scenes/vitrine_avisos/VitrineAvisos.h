#pragma once
/// "VitrineAvisos": the toolkit's pieces on their own, for looking at them and trying them: the
/// park behind, the sound switch in the top-right corner, and every notice played in turn
/// (points won at 0.3 s, a character unlocked at 3 s, a gift at 6 s, a record at 9 s, the brick
/// notice at 12 s, points lost at 17 s, the match's "mission completed" at 20 s), then the
/// "Sair da partida?" dialog at 24 s. Nothing is stored.
namespace platform {
class Engine;
}

void RegisterVitrineAvisos(platform::Engine& engine);
