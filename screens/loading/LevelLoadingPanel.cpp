/*
 * Waits showTime after the start, then opens the game screen at once if the level is running, or
 * leaves a flag that makes Update check each frame until it is.
 */
#include "screens/loading/LevelLoadingPanel.h"

#include <cmath>

#include "engine/async/Wait.h"
#include "engine/core/ComponentType.h"
#include "flow/game/GameManager.h"
#include "flow/guide/GuideManager.h"
#include "flow/guide/GuideSteps.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(LevelLoadingPanel);
REGISTER_PANEL(LevelLoadingPanel);

namespace {

// Tests HaveInstance first, so Instance is not called while there is no game manager.
bool LevelRuns() { return Billiard::GameManager::HaveInstance() && Billiard::GameManager::Instance()->IsRunning; }

}  // namespace

void LevelLoadingPanel::Start() {
    UIPanel::Start();
    StartCoroutine(WaitRoutine());
}

Coroutine LevelLoadingPanel::WaitRoutine() {
    co_await Delay{static_cast<int>(std::lround(showTime * 1000.0f))};
    if (LevelRuns()) {
        OpenGameScreen();
        CloseSelf();
    } else {
        waitSceneLoaded = true;
    }
}

void LevelLoadingPanel::Update() {
    if (!waitSceneLoaded || !LevelRuns()) return;
    // Cleared before the switch, so later frames cannot open the game screen a second time.
    waitSceneLoaded = false;
    CloseSelf();
    OpenGameScreen();
}

void LevelLoadingPanel::OpenGameScreen() {
    if (GlobalValue::BootGuideScene) {
        // The step is set before Record is called and before the guide's screen opens.
        GlobalValue::Guide1Step = Guide1StepEnum::GuideSceneLoaded;
        GuideManager::Instance()->Record();
        UIManager::Instance()->Open("GuideGamePanel");
    } else {
        UIManager::Instance()->Open("GamePanel");
    }
}

void LevelLoadingPanel::VisitFields(FieldVisitor& v) {
    UIPanel::VisitFields(v);
    v.Field("showTime", showTime);
}
