#pragma once
#include "engine/core/MonoBehaviour.h"

// Marks the object of the game scene that carries the player's input; it has no behaviour of its own.
class PlayerInputControl : public MonoBehaviour {};
