#pragma once
/// The roster screen "A Turma" (scene "Turma"): the seven friends' cards in a row that slides,
/// the group's stars, the chest and gift grid of each friend.
namespace platform {
class Engine;
}

void RegisterTurma(platform::Engine& engine);
