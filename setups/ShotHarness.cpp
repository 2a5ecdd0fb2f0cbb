#include "setups/ShotHarness.h"

#include <string>

#include "balls/cue/PoolCue.h"
#include "balls/controls/ShotControlAssets.h"
#include "balls/controls/SpinPicker.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/async/Coroutine.h"
#include "engine/time/Time.h"
#include "flow/game/GameManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/UIManager.h"
#include "engine/render/Camera.h"
#include "physics/table/Table.h"
#include "physics/table/TableStage.h"
#include "setups/ShotScene.h"

using namespace Billiard;

namespace ShotHarness {

namespace {

constexpr float kRestartSeconds = 2.5f;
// The game scene's view of the table: a little more than the table's height, and nudged so the
// margin below it is as thin as the game's.
constexpr float kViewSize = 0.95f;
const Vector3 kCameraAt(0, 10, 0.1f);

shottool::ShotScene& Scene() {
    static shottool::ShotScene scene;
    return scene;
}

Layout& CurrentLayout() {
    static Layout layout;
    return layout;
}

// The level's objects as a level file would list them.
bool CreateLevelItems() {
    shottool::ShotScene& scene = Scene();
    const Layout& layout = CurrentLayout();
    if (!scene.AddShippedBall(0, layout.cueBall)) return false;
    if (layout.balls.empty()) scene.AddRack(Vector3(0.5f, 0, 0), Vector3(1, 0, 0), 1, true);
    for (const auto& [number, spot] : layout.balls) scene.AddShippedBall(number, spot);
    PoolCue* cue = scene.AddCue();
    if (!cue) return false;
    cue->transform()->SetRotation(Quaternion::LookRotation(layout.cueHeading));
    return true;
}

// Racks the table again once a level has ended (won or lost) and nothing is open over it.
class HarnessDirector : public MonoBehaviour {
protected:
    void Update() override {
        GameManager* game = GameManager::Instance();
        if (racking_ || game->IsRunning || UIManager::Instance()->GetPanel<KickPointPanel>()) {
            idle_ = 0.0f;
            return;
        }
        idle_ += Time::deltaTime();
        if (idle_ < kRestartSeconds) return;
        idle_ = 0.0f;
        StartCoroutine(Rerack());
    }

private:
    // The level again from its layout, the way a level restart rebuilds it from its file.
    Coroutine Rerack() {
        racking_ = true;
        Debug::Log("Racking the table again");
        SceneObjectManager* registry = SceneObjectManager::Instance();
        registry->ClearScene();
        if (Table* table = Scene().table()) table->gameObject()->SetActive(true);
        CreateLevelItems();
        GlobalValue::OnGameStart();
        GlobalValue::InGameScene = true;
        registry->Initialize();
        co_await NextFrame{};
        GameManager* game = GameManager::Instance();
        game->Initialize();
        game->Run();
        racking_ = false;
    }

    float idle_ = 0.0f;
    bool racking_ = false;
};

bool AddControls() {
    UIManager::Instance()->EnsureCanvasRoot();
    GameObject* canvas = UIManager::Instance()->canvasRoot();
    Transform* layer = canvas ? canvas->transform()->Find("ScenePanel") : nullptr;
    if (!layer) {
        Debug::LogError("No screen layer for the shot controls");
        return false;
    }
    return ShotControlAssets::Place(layer, layer) != nullptr;
}

}  // namespace

bool Build(Layout layout) {
    CurrentLayout() = std::move(layout);
    TableStage::CreateCameraAndLight(kViewSize)->transform()->SetPosition(kCameraAt);
    shottool::ShotScene& scene = Scene();
    if (!scene.LoadTable("ClassicTable")) return false;
    GlobalValue::SetCurLevelID("1");
    if (!CreateLevelItems()) return false;
    if (!AddControls()) return false;
    GameObject::Create("ShotHarness")->AddComponent<HarnessDirector>();
    scene.Start();
    return true;
}

}  // namespace ShotHarness
