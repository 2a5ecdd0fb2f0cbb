// The registry's side of the cue and the aiming lines: the level's cue, the line along it, and
// showing or hiding both.
#include "balls/WhiteBall.h"
#include "balls/cue/PoolCue.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/game/GameManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/config/ConfigTables.h"
#include "framework/state/GlobalValue.h"
#include "physics/table/Table.h"

namespace Billiard {

void SceneObjectManager::InitPoolCue() {
    // Active only: the last level's cue, already given back, waits for its destruction at the end of
    // the frame.
    poolCue = GameObject::FindObjectOfType<PoolCue>();
    PoolCueLevelConfigsData* row = PoolCueManager::Instance()->GetEquipPoolCueData();
    if (poolCue && !row) Debug::LogError("No level row for the equipped cue");
    if (poolCue) {
        if (row) poolCue->gameObject()->SetName(row->prefab);
        poolCue->Initialize(row);
    }
    GlobalValue::CurPoolCueData = row;
    pocketEffect = nullptr;
    if (row) {
        if (std::shared_ptr<GameObject> effect = Resources::Load<GameObject>("Particles/" + row->pocketeffect)) {
            pocketEffect = effect.get();
        }
    }
}

void SceneObjectManager::ShowLine() {
    if (!poolCue) return;
    poolCue->lineCollisionInfo = ShowLine(whiteBall.get(), poolCue->transform()->forward());
}

std::optional<LineCollisionInfo> SceneObjectManager::ShowLine(Ball* ball, Vector3 direction) {
    if (!table || !ball) return std::nullopt;
    return table->ShowLine(ball, direction);
}

void SceneObjectManager::HideLine() {
    if (table) table->HideLine();
}

void SceneObjectManager::OnBallKickParamChange() {
    if (GameManager::Instance()->IsState(GameState::AimBall)) ShowLine();
}

void SceneObjectManager::ShowPoolCue() {
    if (!poolCue) return;
    poolCue->gameObject()->SetActive(true);
    poolCue->whiteBall = dynamic_cast<WhiteBall*>(whiteBall.get());
    if (poolCue->whiteBall) poolCue->SetPositionNearBall(whiteBall.get());
}

void SceneObjectManager::HidePoolCue() {
    if (poolCue) poolCue->gameObject()->SetActive(false);
}

}  // namespace Billiard
