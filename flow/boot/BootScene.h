#pragma once
#include "engine/core/MonoBehaviour.h"

// The start scene's component: runs the application start-up, then loads the game scene and
// opens the home screen (or starts the tutorial level for a player who never began it).
class BootScene : public MonoBehaviour {
public:
    void StartBoot();

protected:
    void Start() override { StartBoot(); }
};
