#pragma once
#include "flow/guide/GuideSteps.h"
#include "framework/singletons/Singletons.h"

// The tutorials' progress: which of the three guides runs and its step, copied between the player
// record and GlobalValue, and every step reported to analytics as "complete_guide".
class GuideManager : public PersistentSingleton<GuideManager> {
public:
    static constexpr int Guide2Level = 6;  // the highest passed level at which guide 2 runs
    static constexpr int Guide3Level = 7;

    int curGuide = 0;
    int curStep = 0;

    // Copies the saved steps into GlobalValue and begins the first guide not yet begun (guide 1
    // sets BootGuideScene, so the boot starts the tutorial level). Saves nothing.
    void Init();
    void SaveGuideData();
    bool CanStartGuide2();
    void Record();
    void Record(int guide, int step);
};
