#pragma once
#include "framework/ui/UIManager.h"

// Whether a level is being played: its game screen (or the tutorial's) is registered. Screens
// that can open both over a level and over the menus (pause, rate-us) ask this before they act
// on the level.
inline bool LevelInPlay() {
    const UIManager* ui = UIManager::Instance();
    return ui->GetPanel("GamePanel") != nullptr || ui->GetPanel("GuideGamePanel") != nullptr;
}
