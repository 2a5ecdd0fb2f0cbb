#pragma once
// One Application class for the whole engine; its loop switches are implemented in this room.
#include "engine/platform/Application.h"
