/*
 * Builds, changes and searches the registry of the current level's balls, pockets, walls, table
 * and cue. Initialize fills it from the objects under the level root, and ClearScene gives those
 * objects back before the next level. In between, balls and pockets are added, removed or dropped
 * here, and a change to either list also sets snapshotStale_. Entries are Ref handles that may
 * have become null, so loops test them first; loops whose body may change the list run over a
 * copy.
 */
#include "flow/scene/SceneObjectManager.h"

#include <algorithm>

#include "balls/Ball.h"
#include "balls/cue/PoolCue.h"
#include "engine/core/Transform.h"
#include "engine/events/EventBus.h"
#include "engine/log/Debug.h"
#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "flow/game/GameManager.h"
#include "flow/gamescene/GameScene.h"
#include "physics/pockets/Hole.h"
#include "physics/table/Table.h"
#include "physics/table/Wall.h"

namespace Billiard {

namespace {

// A null root gives an empty list, so a scene without a level root ends in the error logs of the
// callers and not in a crash here.
template <class T>
std::vector<Ref<T>> ActiveUnder(Transform* root) {
    std::vector<Ref<T>> found;
    if (!root) return found;
    for (T* c : root->gameObject()->GetComponentsInChildren<T>()) found.emplace_back(c);
    return found;
}

}  // namespace

// A root that has been set takes precedence; the search by name is the fallback, and its result is
// not stored.
Transform* SceneObjectManager::LevelObjectRoot() const {
    if (levelObjectRoot_) return levelObjectRoot_.get();
    GameObject* root = GameObject::Find(kLevelRootName);
    return root ? root->transform() : nullptr;
}

bool SceneObjectManager::Initialize() {
    Debug::Log("SceneObjectManager Initialize");
    // A round of the last level still waiting for its falling balls must not end in this one.
    if (roundEnd_.IsRunning()) StopCoroutine(roundEnd_);
    InitBalls();
    InitTable();
    InitPoolCue();
    roundEnterBallCount = 0;
    roundKickEnterBallCount = 0;
    InitPoolCamera();
    SaveBallsPositions();
    return true;
}

void SceneObjectManager::InitBalls() {
    snapshotStale_ = true;
    balls.clear();
    Transform* root = LevelObjectRoot();
    // AddBall sends BallAddTable for each ball at this point, before the list is sorted and before
    // whiteBall is set.
    for (const Ref<Ball>& ball : ActiveUnder<Ball>(root)) AddBall(ball.get());
    // Stable, so balls sharing a number keep the order in which they were found under the root.
    std::stable_sort(balls.begin(), balls.end(),
                     [](const Ref<Ball>& a, const Ref<Ball>& b) { return a->number < b->number; });
    normalBallNameLists.clear();
    targetBallCount = 0;
    for (const Ref<Ball>& ball : balls) {
        if (ball->type != BallType::Normal) continue;
        // One entry per ball, repeats included. AddRandomNormalBall draws from this list and uses
        // the name as a template name, so a name that occurs twice is twice as likely.
        normalBallNameLists.push_back(ball->gameObject()->name());
        ++targetBallCount;
    }
    // Reset first, so that a level without a cue ball does not keep the last level's. With
    // several, the last in the sorted list wins.
    whiteBall = nullptr;
    for (const Ref<Ball>& ball : balls) {
        if (ball->type == BallType::White) whiteBall = ball;
    }
    if (!whiteBall) Debug::LogError("White Ball not find");
}

void SceneObjectManager::InitTable() {
    Transform* root = LevelObjectRoot();
    table = root ? root->gameObject()->GetComponentInChildren<Table>() : nullptr;
    if (!table) {
        Debug::LogError("SceneObjectManager Table is null");
        return;
    }
    snapshotStale_ = true;
    rootNode_ = table->transform()->parent();
    walls = ActiveUnder<Wall>(root);
    // Pockets are looked for under the table, while walls may sit anywhere under the level root.
    // Until a table has been found there may be no pocket list at all, which is why other methods
    // test holes before using it.
    holes = ActiveUnder<Hole>(table->transform());
    table->Initialize();
    Debug::Log("SceneObjectManager Initialized");
}

void SceneObjectManager::InitPoolCamera() {
    if (!poolCamera) poolCamera = GameObject::FindWithTag("PoolCamera");
    if (!poolCamera) return;
    Camera* main = Camera::main();
    Camera* own = poolCamera->GetComponent<Camera>();
    // Nothing to copy when there is no main camera or when the pool camera is the main one.
    // Otherwise position and size are matched, so that both cameras frame the same part of the
    // table.
    if (!main || main == own) return;
    poolCamera->transform()->SetPosition(main->transform()->position());
    if (own) own->orthographicSize = main->orthographicSize;
}

void SceneObjectManager::SaveBallsPositions() {
    posList.clear();
    // A null entry still stores a zero vector, which keeps the indices of posList in step with
    // balls.
    for (const Ref<Ball>& ball : balls) posList.push_back(ball ? ball->transform()->position() : Vector3::zero);
}

// Pairs balls and saved positions by index, so the list must have the same members in the same
// order as when SaveBallsPositions ran. If entry 0 had been removed since, ball 1 would get the
// place of ball 0.
void SceneObjectManager::SetBallsPositions() {
    for (size_t i = 0; i < balls.size() && i < posList.size(); ++i) {
        if (balls[i]) balls[i]->ResetPosition(posList[i]);
    }
}

void SceneObjectManager::ClearScene() {
    ++levelClears_;
    // The game scene parks the table for the next level and destroys the cue and the balls;
    // without one (tools, tests) the same is done here. Deactivated first either way:
    // destruction waits for the end of the frame, and a level rebuilt in the same frame must not
    // find the old objects among its active ones.
    GameScene* scene = GameScene::Instance();
    auto giveBack = [scene](GameObject* object, bool keep) {
        if (scene) {
            scene->PutEntityToScene(object);
            return;
        }
        object->SetActive(false);
        if (!keep) Object::Destroy(object);
    };
    if (table) giveBack(table->gameObject(), true);
    // The list itself is not emptied here; InitBalls does that when the next level is set up.
    for (const Ref<Ball>& ball : balls) {
        if (ball) giveBack(ball->gameObject(), false);
    }
    if (poolCue) giveBack(poolCue->gameObject(), false);
}

// A ball already listed is not added twice, but the event is sent either way.
void SceneObjectManager::AddBall(Ball* ball) {
    snapshotStale_ = true;
    if (std::find(balls.begin(), balls.end(), Ref<Ball>(ball)) == balls.end()) balls.emplace_back(ball);
    EventBus::Send(GameEventEnum::BallAddTable, ball);
}

void SceneObjectManager::InsertBall(Ball* ball, int index) {
    snapshotStale_ = true;
    // An index out of range is moved to the nearest end: with 10 balls, -1 inserts at the front
    // and 99 at the back. Unlike AddBall, this does not look for duplicates.
    index = std::clamp(index, 0, static_cast<int>(balls.size()));
    balls.insert(balls.begin() + index, Ref<Ball>(ball));
    EventBus::Send(GameEventEnum::BallAddTable, ball);
}

// Two ways to remove: the deferred one only stops and marks the ball, which stays in the list, and
// the immediate one takes it out of the list now. Neither destroys the object.
void SceneObjectManager::RemoveBall(Ball* ball, bool immediately) {
    if (!ball) return;
    if (!immediately) {
        ball->waitRemove = true;
        ball->Stop();
        return;
    }
    auto it = std::find(balls.begin(), balls.end(), Ref<Ball>(ball));
    if (it != balls.end()) balls.erase(it);
    snapshotStale_ = true;
}

bool SceneObjectManager::AddHole(Hole* hole) {
    if (!holes) return false;
    holes->emplace_back(hole);
    snapshotStale_ = true;
    return true;
}

void SceneObjectManager::RemoveBlackHole() {
    if (!holes) return;
    // Runs backwards, so that erasing an entry does not shift those still to be visited. The hole
    // pointer is read before the erase and stays usable for the destruction.
    for (int i = static_cast<int>(holes->size()) - 1; i >= 0; --i) {
        Hole* hole = (*holes)[i].get();
        if (!hole || hole->type != HoleType::Black) continue;
        holes->erase(holes->begin() + i);
        Object::Destroy(hole->gameObject());
        snapshotStale_ = true;
    }
}

std::vector<Hole*> SceneObjectManager::GetOpenedHoles(HoleType type) const {
    std::vector<Hole*> open;
    if (!holes) return open;
    for (const Ref<Hole>& hole : *holes) {
        if (hole && hole->isOpen && hole->type == type) open.push_back(hole.get());
    }
    return open;
}

void SceneObjectManager::CloseHoleBySoild(Hole* hole, GameObject* effect) {
    // A closed pocket is left alone, so the effect it already carries is not replaced.
    if (!hole || !hole->isOpen) return;
    if (effect) {
        effect->transform()->SetPosition(hole->transform()->position());
        effect->transform()->SetParent(RootNode());
        hole->soild = effect;
    }
    hole->Close();
}

void SceneObjectManager::OpenAllHoleBySoild() {
    if (holes) {
        for (const Ref<Hole>& hole : *holes) {
            if (hole && !hole->isOpen && hole->type == HoleType::Normal) hole->RemoveSoild();
        }
    }
    // Copy: a drop may change the list.
    const std::vector<Ref<Ball>> current = balls;
    // Balls may have come to rest over pockets while these were closed. No movement would report
    // them now, so each ball is tested once here.
    for (const Ref<Ball>& ball : current) {
        if (ball) DetectDropInHole(ball.get());
    }
}

// The one place where a drop is carried out, used by both detection methods below. In either
// branch the ball's own drop comes first, then the pocket is told, and the game manager checks the
// result last.
void SceneObjectManager::DropBallIntoHole(Ball* ball, Hole* hole) {
    GameManager* game = GameManager::Instance();
    if (hole->type == HoleType::Black) {
        ball->DropInBlackHoleAsync(hole);
        // The spiral moves the ball by itself: it leaves the solver, so the step neither moves it
        // nor lets it fall into a pocket a second time.
        ball->m_state = BallState::Pocketed;
        ball->update_next_transition_event();
        hole->OnBallEnter(ball->type);
        game->CheckBallEnterBlackHole(ball);
    } else {
        ball->DropInHole(hole);
        hole->OnBallEnter(ball->type);
        game->CheckEnterBall(ball, true);
    }
}

// Takes the first open pocket in list order that holds the ball and returns it, or null when the
// ball stays on the table. A ball already in a pocket is never tested again.
Hole* SceneObjectManager::DetectDropInHole(Ball* ball) {
    if (!ball || ball->inHole || !holes) return nullptr;
    for (const Ref<Hole>& ref : *holes) {
        Hole* hole = ref.get();
        if (!hole || !hole->isOpen) continue;
        // The ball's centre decides and not its edge: at a pocket radius of 0.2, a centre 0.19
        // away drops and one 0.25 away does not.
        if (SceneObject::Distance(hole->position(), ball->position()) >= hole->radius) continue;
        DropBallIntoHole(ball, hole);
        return hole;
    }
    return nullptr;
}

// The counterpart of DetectDropInHole: one pocket against all balls. It works on a copy of the
// list because a drop may change it.
void SceneObjectManager::DetectDropInBlackHoleOpen(Hole* hole) {
    if (!hole) return;
    const std::vector<Ref<Ball>> current = balls;
    for (const Ref<Ball>& ref : current) {
        Ball* ball = ref.get();
        // A ball already out of play (in another pocket) is not taken, or booked, a second time.
        if (!ball || ball->waitRemove || ball->inHole) continue;
        // Slightly stricter than the normal test: at a radius of 0.5 a centre 0.48 away is taken,
        // and one 0.495 away is left.
        if (SceneObject::Distance(hole->position(), ball->position()) >= hole->radius - 0.01f) continue;
        DropBallIntoHole(ball, hole);
    }
}

// Counts inactive balls as well, unlike GetAllNormalBalls, so the two can differ for the same
// table.
std::vector<Ball*> SceneObjectManager::GetNormalBallInScene() const {
    std::vector<Ball*> found;
    for (const Ref<Ball>& ball : balls) {
        if (ball && ball->type == BallType::Normal) found.push_back(ball.get());
    }
    return found;
}

std::vector<Ball*> SceneObjectManager::GetAllNormalBalls() const {
    std::vector<Ball*> found;
    for (const Ref<Ball>& ball : balls) {
        if (ball && ball->type == BallType::Normal && ball->gameObject()->activeInHierarchy()) found.push_back(ball.get());
    }
    return found;
}

std::vector<Ball*> SceneObjectManager::GetAllBlockBalls() const {
    std::vector<Ball*> found;
    for (const Ref<Ball>& ball : balls) {
        if (ball && ball->type == BallType::Block && ball->gameObject()->activeInHierarchy()) found.push_back(ball.get());
    }
    return found;
}

// Null when no normal ball has this number; with several, the first in list order is returned.
Ball* SceneObjectManager::GetNormalBallByNumber(int number) const {
    for (Ball* ball : GetNormalBallInScene()) {
        if (ball->number == number) return ball;
    }
    return nullptr;
}

// Block balls and other special types are included; only the cue ball and inactive balls are left
// out.
std::vector<Ball*> SceneObjectManager::GetAllCanCleanBallByProp() const {
    std::vector<Ball*> found;
    for (const Ref<Ball>& ball : balls) {
        if (ball && ball->type != BallType::White && ball->gameObject()->activeInHierarchy()) found.push_back(ball.get());
    }
    return found;
}

// The screen point is turned into a world point and each active ball is asked whether it contains
// it. The first match in list order wins, and null means no camera or no ball there.
Ball* SceneObjectManager::GetSelectBall(Vector2 screenPoint) const {
    Camera* camera = Camera::main();
    if (!camera) return nullptr;
    const Vector3 world = camera->ScreenToWorldPoint(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    for (const Ref<Ball>& ball : balls) {
        if (ball && ball->gameObject()->activeInHierarchy() && ball->ContainPoint(world)) return ball.get();
    }
    return nullptr;
}

Ball* SceneObjectManager::GetNearestNormalBall(Vector3 pos, BallType type) const {
    Ball* nearest = nullptr;
    float best = 0.0f;
    for (const Ref<Ball>& ball : balls) {
        if (!ball || ball->inHole || ball->type != type) continue;
        const float d = SceneObject::Distance(pos, ball->position());
        // Skips a ball lying at pos itself and those touching it: for a radius of 0.1, a ball 0.15
        // away is ignored and one 0.25 away is a candidate.
        if (d <= 2.0f * ball->radius) continue;
        if (!nearest || d < best) {
            nearest = ball.get();
            best = d;
        }
    }
    return nearest;
}

// The after-round steps stop while this is true and go on once it is false for the whole list.
bool SceneObjectManager::AnyBallUpdating() const {
    return std::any_of(balls.begin(), balls.end(), [](const Ref<Ball>& b) { return b && b->isUpdating; });
}

bool SceneObjectManager::IsPointerOverUI() {
    const Vector3 pointer = Input::mousePosition();
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll(Vector2(pointer.x, pointer.y), hits);
    const int ui = LayerMask::NameToLayer("UI");
    // The raycast may also return objects that are not interface elements, so only hits on the UI
    // layer count.
    return std::any_of(hits.begin(), hits.end(),
                       [ui](const RaycastResult& hit) { return hit.gameObject && hit.gameObject->layer() == ui; });
}

void SceneObjectManager::ShowPoolCamera() {
    if (poolCamera) poolCamera->SetActive(true);
}

void SceneObjectManager::HidePoolCamera() {
    if (poolCamera) poolCamera->SetActive(false);
}

}  // namespace Billiard
