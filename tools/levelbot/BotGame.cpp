/*
 * Runs the game offscreen for a bot: after Boot, StartLevel starts a level, Read takes the table
 * down as a Position, and Try rebuilds a Position, plays one shot and returns the Outcome. The
 * game's state sits in singletons and GlobalValue, so there is one table at a time, and Try
 * replaces whatever is on it. Frames moves time on in fixed steps of kFrame, and StartLevel and
 * Try seed Random before they set anything up.
 */
#include "tools/levelbot/BotGame.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/assets/Prefab.h"
#include "engine/assets/SceneAsset.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/query/Physics.h"
#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/scene/SceneManager.h"
#include "engine/random/Random.h"
#include "engine/time/EngineLoop.h"
#include "balls/BlockBall6.h"
#include "balls/SimpleBlockBalls.h"
#include "balls/WhiteBall.h"
#include "balls/cue/PoolCue.h"
#include "engine/events/EventBus.h"
#include "framework/config/ConfigManager.h"
#include "flow/levels/LevelConfigManager.h"
#include "flow/props/SceneProp.h"
#include "flow/scene/SceneObjectManager.h"
#include "physics/pockets/Hole.h"
#include "physics/table/Table.h"
#include "flow/game/GameManager.h"
#include "flow/gamescene/GameScene.h"
#include "flow/gamescene/GameSceneManager.h"
#include "flow/items/ItemManager.h"
#include "framework/state/GlobalValue.h"

namespace levelbot {

using namespace Billiard;

BotGame::BotGame() {
    std::string pattern = (std::filesystem::temp_directory_path() / "levelbot-data-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place and creates the folder, giving each instance its own
    // saved data. If it fails, dataFolder_ is not set and Boot refuses to go on.
    if (::mkdtemp(pattern.data())) dataFolder_ = pattern;
    Application::SetPersistentDataPath(dataFolder_);
}

BotGame::~BotGame() {
    // The engine stops first, while the display and the data folder still exist; the folder is
    // deleted last. The empty check keeps remove_all away from a folder that was never made.
    EngineLoop::Shutdown();
    display_.reset();
    Application::SetPersistentDataPath("");
    std::error_code ec;
    if (!dataFolder_.empty()) std::filesystem::remove_all(dataFolder_, ec);
}

bool BotGame::Boot() {
    if (dataFolder_.empty()) {
        Debug::LogError("levelbot: no scratch data folder");
        return false;
    }
    display_ = Display::OpenOffscreen();
    // Physics and the scene assets are hooked in before the scene load below.
    Physics::AttachToEngineLoop();
    SceneAsset::Install();
    ItemManager::Instance()->AddItemCount("cue1", 1);
    // A successful load is not enough: the other methods work through the GameScene instance, so
    // it must exist too.
    if (!SceneManager::LoadScene(GameScene::SceneName) || !GameScene::Instance()) {
        Debug::LogError("levelbot: the game scene did not load");
        return false;
    }
    return true;
}

bool BotGame::StartLevel(const std::string& levelId, unsigned seed) {
    GameScene* scene = GameScene::Instance();
    if (!scene) return false;
    // Seeded before StartGame so that random draws made while the level is set up follow from the
    // seed as well.
    Random::InitState(static_cast<int>(seed));
    GlobalValue::BootGuideScene = levelId == "0";
    GlobalValue::SetCurLevelID(levelId);
    scene->StartGame();
    Frames(1);
    // Tells whether the game is running after its first frame.
    return GameManager::Instance()->IsRunning;
}

void BotGame::ExitLevel() {
    GameSceneManager::Instance()->GameToHomeScene();
    Frames(1);
}

void BotGame::Frames(int count) {
    for (int i = 0; i < count; ++i) EngineLoop::Step(kFrame);
}

Position BotGame::Read() const {
    SceneObjectManager* registry = SceneObjectManager::Instance();
    Position p;
    // Whatever is missing from the scene leaves its field of the Position at the default.
    if (registry->table) p.table = registry->table->gameObject()->name();
    if (registry->whiteBall) {
        p.cueBall = registry->whiteBall->position();
        p.ballRadius = registry->whiteBall->radius;
    }
    for (Ball* ball : registry->GetNormalBallInScene()) {
        // Potted balls and those waiting to be removed are left out; Try relies on this when it
        // counts potted balls by list size.
        if (!ball->inHole && !ball->waitRemove) p.targets.push_back({ball->gameObject()->name(), ball->position()});
    }
    for (Ball* ball : registry->GetAllBlockBalls()) {
        if (ball->inHole || ball->waitRemove) continue;
        // Stays 0 for blockers of other types; CopyBlockBallAges later takes these rounds off the
        // copy's life.
        int seen = 0;
        if (auto* hole = dynamic_cast<BlockBall4*>(ball)) seen = hole->roundsSeen();
        if (auto* flyer = dynamic_cast<BlockBall6*>(ball)) seen = flyer->actionsSeen();
        p.blockers.push_back({ball->gameObject()->name(), ball->position(), seen});
    }
    // Only open pockets are listed, so CopyPockets can tell a shut one by its absence.
    for (Hole* hole : registry->GetOpenedHoles(HoleType::Normal)) p.pockets.push_back(hole->position());
    p.combo = GlobalValue::ComboCount;
    for (Hole* hole : registry->GetOpenedHoles(HoleType::Normal)) {
        if (!hole->HaveProp()) continue;
        // Reduces the pickup to one of two entity names: whatever is not CleanBall is recorded as
        // PropMoveStep.
        const bool clean = hole->prop->prop == PropType::CleanBall;
        p.pickups.push_back({hole->position(), clean ? "PropCleanBall" : "PropMoveStep"});
    }
    // The cue's own auto-aim choice of the round, without the aim error the cue adds to it.
    if (const auto& aim = GlobalValue::AutoAimBallInfo; aim && aim->ball && registry->whiteBall) {
        // The cue ball's centre at contact, two radii behind the target against the kick
        // direction: with radius 0.03 that is 0.06 back. The aim runs flat from the cue ball to
        // that point.
        const Vector3 ghost = aim->ball->position() - aim->kickDir * (2.0f * p.ballRadius);
        const Vector3 d(ghost.x - p.cueBall.x, 0.0f, ghost.z - p.cueBall.z);
        // Too short a distance has no usable direction, so `suggested` then keeps its default.
        if (d.magnitude() > 1e-4f) p.suggested = d.normalized();
    }
    for (Hole* hole : registry->GetOpenedHoles(HoleType::Black)) p.blackHoles.push_back(hole->position());
    return p;
}

Outcome BotGame::Try(const Position& position, const Shot& shot, unsigned seed) {
    GameScene* scene = GameScene::Instance();
    SceneObjectManager* registry = SceneObjectManager::Instance();
    // The table goes back to the store for the next copy of the position.
    if (registry->table) scene->PutEntityToScene(registry->table->gameObject());
    registry->ClearScene();
    // Comes before the items are created, so the set-up and the shot both draw from this seed.
    Random::InitState(static_cast<int>(seed));
    LevelEditorSceneData data;
    data.items.push_back({position.table, Vector3::zero, Vector3::zero});
    data.items.push_back({GlobalValue::WhiteBallName, position.cueBall, Vector3::zero});
    data.items.push_back({"PoolCue", position.cueBall, Vector3::zero});
    for (const Position::Target& t : position.targets) data.items.push_back({t.name, t.at, Vector3::zero});
    for (const Position::Target& t : position.blockers) data.items.push_back({t.name, t.at, Vector3::zero});
    scene->Show3DScene();
    GlobalValue::OnGameStart();
    GlobalValue::InGameScene = true;
    LevelConfigManager::Instance()->CreateSceneItems(&data, nullptr);
    // The registry has to know the new table before the Copy steps, which ask it for pockets and
    // balls. Pockets come before pickups, because pickups are laid only in pockets still open.
    registry->Initialize();
    CopyPockets(position);
    CopyPickups(position);
    CopyBlockBallAges(position);
    Frames(1);
    GameManager* game = GameManager::Instance();
    game->Initialize();
    game->Run();
    // Set after the game has started, so the shot begins with the combo of the position.
    GlobalValue::ComboCount = position.combo;
    Outcome out;
    Play(shot, &out.cueBallLost);
    out.after = Read();
    // Seven targets before and five after make two potted.
    out.potted = static_cast<int>(position.targets.size()) - static_cast<int>(out.after.targets.size());
    out.levelLost = GlobalValue::TargetBallDropInBlackHole;
    out.steps = GlobalValue::MovedSteps();
    return out;
}

void BotGame::CopyBlockBallAges(const Position& position) {
    // The copies start at their first round: what is left of the originals' lives is what they get.
    for (const Ref<Ball>& ref : SceneObjectManager::Instance()->balls) {
        Ball* ball = ref.get();
        for (const Position::Target& t : position.blockers) {
            if (!ball || ball->gameObject()->name() != t.name) continue;
            // The copy's first round start counts as the round the original is on.
            if (auto* hole = dynamic_cast<BlockBall4*>(ball)) hole->lifeStep -= std::max(0, t.roundsSeen - 1);
            // A BlockBall6 loses the full count, a BlockBall4 one less: after 2 rounds seen,
            // lifeRound drops by 2 but lifeStep by 1.
            if (auto* flyer = dynamic_cast<BlockBall6*>(ball)) flyer->lifeRound -= t.roundsSeen;
        }
    }
}

void BotGame::CopyPickups(const Position& position) {
    SceneObjectManager* registry = SceneObjectManager::Instance();
    GameScene* scene = GameScene::Instance();
    for (const Position::Pickup& pickup : position.pickups) {
        for (Hole* hole : registry->GetOpenedHoles(HoleType::Normal)) {
            // Pockets are matched by place, because a Position holds coordinates and no pointers
            // into the scene; 1e-3 allows for rounding.
            if (SceneObject::Distance(hole->position(), pickup.pocket) >= 1e-3f) continue;
            // Laid as the round cycle lays one after a combo.
            GameObject* made = scene->GetEntityFromScene(pickup.name);
            // Leaves only the pocket loop, so the remaining pickups are still tried.
            if (!made) break;
            made->transform()->SetParent(registry->RootNode());
            made->transform()->SetPosition(hole->position());
            hole->AddProp(made->GetComponent<SceneProp>());
            break;
        }
    }
}

void BotGame::CopyPockets(const Position& position) {
    SceneObjectManager* registry = SceneObjectManager::Instance();
    auto listed = [](const std::vector<Vector3>& spots, Vector3 p) {
        for (const Vector3& s : spots)
            if (SceneObject::Distance(s, p) < 1e-3f) return true;
        return false;
    };
    // A pocket buried by a soil ball stays shut in the copy.
    for (Hole* hole : registry->GetOpenedHoles(HoleType::Normal)) {
        if (!listed(position.pockets, hole->position())) registry->CloseHoleBySoild(hole, nullptr);
    }
    // Black holes are not among the items Try creates, so they are added here from their prefab;
    // if it does not load, the copy has none.
    if (position.blackHoles.empty()) return;
    std::shared_ptr<GameObject> blackHole = Resources::Load<GameObject>(kBlackHolePrefab);
    if (!blackHole) return;
    for (const Vector3& at : position.blackHoles) {
        GameObject* copy = GameObject::Instantiate(blackHole.get(), registry->LevelObjectRoot());
        copy->transform()->SetPosition(at);
        Hole* hole = copy->GetComponent<Hole>();
        // The Hole is given its position in addition to the transform, and AddHole then registers
        // it with the scene's registry.
        hole->SetPosition(at);
        registry->AddHole(hole);
    }
}

void BotGame::Play(const Shot& shot, bool* cueBallLost) {
    SceneObjectManager* registry = SceneObjectManager::Instance();
    WhiteBall* cueBall = dynamic_cast<WhiteBall*>(registry->whiteBall.get());
    PoolCue* cue = registry->poolCue.get();
    GameManager* game = GameManager::Instance();
    // Without a cue ball, a cue or the aiming state no shot is played, and *cueBallLost is left as
    // the caller set it.
    if (!cueBall || !cue || !game->IsState(GameState::AimBall)) return;
    // What the player's controls do: turn the cue, set the force bar and the spin picker, shoot.
    cue->SetDirectionFacePoint(cueBall->position() + shot.direction);
    const GlobalConfig::GlobalSetting& s = ConfigManager::Instance()->globalConfig()->globalSetting;
    GlobalValue::PoolCueForce = shot.force;
    // Maps the force to its share of the allowed range: the minimum gives 0, the maximum 1.
    GlobalValue::PoolCueForcePercent = (shot.force - s.MinPoolCueForce) / (s.MaxPoolCueForce - s.MinPoolCueForce);
    GlobalValue::PoolCueImpactBallPoint = Vector3(shot.impact.x, shot.impact.y, 0.0f);
    EventBus::Send(GamePanelEventEnum::KickBall);
    bool lost = false;
    // Caps the wait at kShotSeconds of game time, in case the balls do not come to rest.
    const int frames = static_cast<int>(kShotSeconds / kFrame);
    for (int i = 0; i < frames; ++i) {
        Frames(1);
        // Looked at after each frame and kept once true, so a cue ball put back on the table
        // before the shot ends still counts as lost.
        lost = lost || (registry->whiteBall && registry->whiteBall->inHole);
        // The shot is over when the next aim begins or the game stops running.
        if (game->IsState(GameState::AimBall) || !game->IsRunning) break;
    }
    if (cueBallLost) *cueBallLost = lost;
}

bool BotGame::Picture(const std::string& png) {
    // There is nothing to draw on until Boot has opened the display.
    if (!display_) return false;
    RenderPipeline::RenderFrame(*display_);
    return ScreenCapture::SaveRendererToPng(display_->renderer(), png);
}

}  // namespace levelbot
