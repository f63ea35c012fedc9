#include "toolkit/GameController.h"

platform::StaticSlot<GameController> GameController::controller;
