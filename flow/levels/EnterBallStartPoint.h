#pragma once
#include "engine/core/MonoBehaviour.h"

// Marks a spot in a hand-built level scene; it has no behaviour of its own.
class EnterBallStartPoint : public MonoBehaviour {};
