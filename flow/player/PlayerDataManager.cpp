#include "flow/player/PlayerDataManager.h"

REGISTER_COMPONENT(PlayerDataManager);
