#pragma once
/// The decor's own random draws: an integer draw takes [low, high) (the upper bound excluded), a
/// float draw [low, high] (both ends possible), a coin is an integer draw from 0 to 2 that shows
/// heads on 1. Kept apart from the engine's generator, so that how many clouds or leaves a screen
/// dresses itself with never changes what the match draws (a recorded match plays the same with
/// or without them). Seeded from --seed when there is one, so captures repeat.
namespace decor {

int Inteiro(int low, int high);
float Real(float low, float high);
bool Cara();

}  // namespace decor
