#pragma once
#include "engine/core/MonoBehaviour.h"

// The component base shared by every manager singleton.
using ManagerBase = MonoBehaviour;
