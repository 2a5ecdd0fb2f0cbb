/*
 * Assembles a table, balls and a cue in code, starts the game on them, and then plays single shots
 * by stepping the engine. Order matters: LoadTable creates the root that balls and cue are placed
 * under, Start initialises the managers once everything is in place, and Strike and PlayToRest
 * come after that. The scene itself keeps the root and the table; the cue ball, game state and
 * shot values live in shared managers and globals, so two scenes would not be independent.
 */
#include "setups/ShotScene.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "balls/Ball.h"
#include "balls/WhiteBall.h"
#include "balls/cue/PoolCue.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/query/Collider.h"
#include "engine/query/Physics.h"
#include "engine/time/EngineLoop.h"
#include "flow/game/GameManager.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/items/ItemManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"
#include "physics/solver/RackLayout.h"
#include "physics/table/Table.h"

using namespace Billiard;

namespace shottool {

namespace {

// Null while no global config is available; callers then fall back to default values.
const GlobalConfig::GlobalSetting* Settings() {
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    return config ? &config->globalSetting : nullptr;
}

// Works in the table plane, on x and z, and ignores height.
float SegmentDistance(Vector3 p, Vector3 a, Vector3 b) {
    const Vector2 ab(b.x - a.x, b.z - a.z);
    const Vector2 ap(p.x - a.x, p.z - a.z);
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    // The clamp keeps the nearest point on the segment. From (0, 0) to (2, 0) with p at (3, 1), t
    // is 1.5, cut to 1, and the distance is 1.41. A segment of zero length counts as its start
    // point.
    const float t = len2 > 0.0f ? std::clamp((ap.x * ab.x + ap.y * ab.y) / len2, 0.0f, 1.0f) : 0.0f;
    const Vector2 d(ap.x - ab.x * t, ap.y - ab.y * t);
    return std::sqrt(d.x * d.x + d.y * d.y);
}

// The outline is closed: the modulo joins the last point to the first. An empty outline gives
// infinity, so a "closer than" test on it fails.
float OutlineDistance(Vector3 p, const std::vector<Vector3>& outline) {
    float best = INFINITY;
    for (size_t i = 0; i < outline.size(); ++i) {
        best = std::min(best, SegmentDistance(p, outline[i], outline[(i + 1) % outline.size()]));
    }
    return best;
}

}  // namespace

bool ShotScene::LoadTable(const std::string& name) {
    std::shared_ptr<GameObject> prefab = Resources::Load<GameObject>("Tables/" + name);
    if (!prefab) {
        Debug::LogError("No table asset Tables/" + name);
        return false;
    }
    Table::LineTemplates& lines = Table::lineTemplates();
    // The templates are shared by all tables, so those already set are kept.
    if (!lines.whiteLine) lines.whiteLine = Resources::Load<GameObject>("Tables/Lines/WhiteLine").get();
    if (!lines.ballLine) lines.ballLine = Resources::Load<GameObject>("Tables/Lines/BallLine").get();
    GameObject* root = GameObject::Create(SceneObjectManager::kLevelRootName);
    root_ = root->transform();
    SceneObjectManager::Instance()->SetLevelObjectRoot(root_);
    GameObject* table = GameObject::Instantiate(prefab.get(), root_);
    table->SetName(name);
    table_ = table->GetComponent<Table>();
    // False here means the asset was found but carries no Table component.
    return table_ != nullptr;
}

// Makes a ball from bare components without a ball asset, and adds nothing here to draw it. Number
// 0 becomes the cue ball, with its own component class and name.
Ball* ShotScene::AddBall(int number, Vector3 position) {
    GameObject* go = GameObject::Create(number == 0 ? GlobalValue::WhiteBallName : "Ball" + std::to_string(number), root_);
    go->SetLayer(LayerMask::NameToLayer("Ball"));
    go->SetTag("Ball");
    Ball* ball = number == 0 ? go->AddComponent<WhiteBall>() : go->AddComponent<Ball>();
    ball->number = number;
    ball->type = number == 0 ? BallType::White : BallType::Normal;
    // Without a config the ball keeps the radius and mass its component starts with. This must
    // come before the collider, which copies the radius.
    if (const GlobalConfig::GlobalSetting* s = Settings()) {
        ball->radius = s->r_ball;
        ball->mass = s->m_ball;
    }
    position.y = 0.0f;
    go->transform()->SetPosition(position);
    // The position is given to the ball component as well as to the transform, so that both start
    // from the same spot.
    ball->SetPosition(position);
    SphereCollider* collider = go->AddComponent<SphereCollider>();
    // The object's origin is where the ball touches the cloth, so the sphere's centre sits one
    // radius above it.
    collider->center = Vector3(0.0f, ball->radius, 0.0f);
    collider->radius = ball->radius;
    return ball;
}

// Returns null when the asset is missing, and also when the instance has no Ball component.
Ball* ShotScene::AddShippedBall(int number, Vector3 position) {
    const std::string name = "Ball" + std::to_string(number);
    std::shared_ptr<GameObject> prefab = Resources::Load<GameObject>("Balls/" + name);
    if (!prefab) {
        Debug::LogError("No ball asset Balls/" + name);
        return nullptr;
    }
    GameObject* go = GameObject::Instantiate(prefab.get(), root_);
    go->SetName(name);
    position.y = 0.0f;
    go->transform()->SetPosition(position);
    Ball* ball = go->GetComponent<Ball>();
    if (ball) ball->SetPosition(position);
    return ball;
}

PoolCue* ShotScene::AddCue() {
    PoolCueManager* cues = PoolCueManager::Instance();
    if (!cues->GetEquipPoolCueData()) {
        // A player who owns no cue yet gets the first one, as the first start gives it.
        const auto bases = cues->GetPoolCueBaseConfigDatas();
        if (!bases.empty()) ItemManager::Instance()->AddItemCount(bases.front()->cueid, 1);
    }
    // Asked for again, since the grant above may have supplied a cue. If there is still none, the
    // model stays null and the failure is logged below.
    const PoolCueLevelConfigsData* row = cues->GetEquipPoolCueData();
    std::shared_ptr<GameObject> model = row ? Resources::Load<GameObject>("PoolCues/" + row->prefab) : nullptr;
    if (!model) {
        Debug::LogError("No model for the equipped cue");
        return nullptr;
    }
    return GameObject::Instantiate(model.get(), root_)->GetComponent<PoolCue>();
}

// Numbers the balls from 1 in the order the spots are returned. A missing ball asset is logged,
// and the rest of the rack is still laid.
void ShotScene::AddRack(Vector3 apex, Vector3 direction, std::uint32_t seed, bool shipped) {
    const float r = Settings() ? Settings()->r_ball : 0.043f;
    int number = 1;
    for (const Vector3& spot : RackSpots(apex, direction, r, seed)) {
        if (shipped) {
            AddShippedBall(number++, spot);
        } else {
            AddBall(number++, spot);
        }
    }
}

void ShotScene::Start() {
    // The balls' final fall into a pocket is a rigid body, as in the game.
    Physics::AttachToEngineLoop();
    GlobalValue::OnGameStart();
    GlobalValue::InGameScene = true;
    SceneObjectManager::Instance()->Initialize();
    // One engine frame runs between the two initialisations, so the game manager starts on objects
    // that have already been through a step.
    EngineLoop::Step(kFrame);
    GameManager* game = GameManager::Instance();
    game->Initialize();
    game->Run();
}

Ball* ShotScene::cueBall() const { return SceneObjectManager::Instance()->whiteBall.get(); }

void ShotScene::Strike(Vector3 direction, float speed, Vector2 impact) {
    // The cast also yields null when there is no cue ball, and the strike then does nothing.
    auto* cue = dynamic_cast<WhiteBall*>(cueBall());
    if (!cue) return;
    // What the cue does when it fires: the state moves on, and the cue ball takes the strike.
    GameManager* game = GameManager::Instance();
    GlobalValue::PoolCueForce = speed;
    GlobalValue::PoolCueImpactBallPoint = Vector3(impact.x, impact.y, 0.0f);
    // Height is dropped and the rest normalised, so only the heading counts: (3, 1, 4) becomes
    // (0.6, 0, 0.8). Strength comes from `speed` alone.
    cue->OnCueImpact(speed, Vector3(direction.x, 0.0f, direction.z).normalized(), GlobalValue::PoolCueImpactBallPoint);
    game->SetState(GameState::PoolCueMove);
    game->SetState(GameState::UpdateBallAfterKick);
}

bool ShotScene::PlayToRest(float maxSeconds, const std::function<void()>& perFrame, float frame) {
    GameManager* game = GameManager::Instance();
    // Rounded down, so a limit shorter than one frame runs no steps and returns false.
    const int frames = static_cast<int>(maxSeconds / frame);
    for (int i = 0; i < frames; ++i) {
        EngineLoop::Step(frame);
        if (perFrame) perFrame();
        // Checked after the step, so at least one frame follows a strike, and the callback has
        // seen the last frame too. The shot is over when aiming resumes or the game stops running;
        // running out of frames returns false.
        if (game->IsState(GameState::AimBall) || !game->IsRunning) return true;
    }
    return false;
}

bool ShotScene::OnCloth(Vector3 p, float radius) const {
    if (!table_ || !table_->tableUtil) return false;
    const TableUtil& util = *table_->tableUtil;
    if (util.ContainBall(radius, p) == InTableArea::OnTable) return true;
    // A centre resting on the boundary itself (a ball touching the cushion) is on the cloth.
    constexpr float kSlack = 1e-3f;
    // Distance to the outline has no sign, so a centre within the slack on either side of the line
    // is accepted.
    if (OutlineDistance(p, util.scaleInVerts) < kSlack) return true;
    return !util.scaleOutHolePoints.empty() && OutlineDistance(p, util.scaleOutHolePoints) < kSlack;
}

std::vector<std::string> ShippedTables() {
    std::vector<std::string> names;
    const std::filesystem::path folder = std::filesystem::path(Resources::rootPath()) / "Tables";
    std::error_code error;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        const std::string suffix = ".prefab.json";
        // The length test comes first because the subtraction would wrap on shorter names.
        // "ClassicTable.prefab.json" becomes "ClassicTable", the form LoadTable takes.
        if (file.size() > suffix.size() && file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0) {
            names.push_back(file.substr(0, file.size() - suffix.size()));
        }
    }
    // Directory order is unspecified, so sorting makes the list the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace shottool
