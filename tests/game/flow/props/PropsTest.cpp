// The props' state changes and the table pickups: what each grants, the events that carry the
// rewards to the screen, and the long line counted down by the strikes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "balls/Ball.h"
#include "balls/cue/PoolCue.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/events/EventBus.h"
#include "engine/events/EventListener.h"
#include "flow/items/ItemManager.h"
#include "flow/props/GamePropManager.h"
#include "flow/props/SceneProp.h"
#include "framework/state/GlobalValue.h"
#include "tests/game/support/ShotFixture.h"
#include "tests/support/ScratchDataFolder.h"

using namespace Billiard;

namespace {

// Every prop event in arrival order, with its arguments.
class PropEvents : public EventListener {
    // Each handler adds one line to `seen`, so a test can compare names, arguments and order in
    // one go. Only the events bound here are recorded.
    EVENT_LISTENER(PropEvents, EventListener) {
        bind.On(GameEventEnum::ExtendLine, &PropEvents::OnExtendLine);
        bind.On(GameEventEnum::ExtendLineStepsChange, &PropEvents::OnExtendLineSteps);
        bind.On(GameEventEnum::UsePutWhiteBallProp, &PropEvents::OnPutWhiteBall);
        bind.On(GameEventEnum::MoveStepChange, &PropEvents::OnMoveStep);
        bind.On(GameEventEnum::BallUpdateEnd, &PropEvents::OnBallUpdateEnd);
        bind.On(GameEventEnum::GetScenePropHeart, &PropEvents::OnHeart);
        bind.On(GameEventEnum::GetScenePropStar, &PropEvents::OnStar);
        bind.On(UIEvent::ShowCleanRandomBall, &PropEvents::OnShowMarkers);
        bind.On(UIEvent::HideCleanRandomBall, &PropEvents::OnHideMarkers);
        bind.On(UIEvent::ShowCleanBallHead, &PropEvents::OnHand);
    }
    std::vector<std::string> seen;
    Vector3 at;
    SceneProp* handAt = nullptr;
    void OnExtendLine() { seen.push_back("ExtendLine"); }
    // Reads the counter while the event is being handled, so the line shows that the new value was
    // already set when the event went out.
    void OnExtendLineSteps() { seen.push_back("ExtendLineSteps " + std::to_string(GlobalValue::ExtendLineSteps())); }
    void OnPutWhiteBall() { seen.push_back("PutWhiteBall"); }
    void OnMoveStep() { seen.push_back("MoveStep"); }
    void OnBallUpdateEnd() { seen.push_back("BallUpdateEnd"); }
    void OnHeart(Vector3 p) {
        // Positions are kept apart from the text, and only the latest one is held.
        at = p;
        seen.push_back("Heart");
    }
    void OnStar(Vector3 p, int n) {
        at = p;
        seen.push_back("Star " + std::to_string(n));
    }
    void OnShowMarkers() { seen.push_back("ShowMarkers"); }
    void OnHideMarkers() { seen.push_back("HideMarkers"); }
    void OnHand(SceneProp* pickup) {
        // A plain pointer, good for comparing only while the pickup still exists.
        handAt = pickup;
        seen.push_back("Hand");
    }
    // Returns the events and empties the list, so each call covers only what came since the one
    // before.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
};

class PropsTest : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        // The prop state lives in the static GlobalValue and outlasts a test, so every test begins
        // with a fresh game start.
        GlobalValue::OnGameStart();
        props = GameObject::Create("PropEvents")->AddComponent<PropEvents>();
    }
    static GamePropManager* manager() { return GamePropManager::Instance(); }
    // Loads a pickup prefab by name and places a copy of it. The result is null when the prefab is
    // missing or has no SceneProp on it.
    static SceneProp* Pickup(const std::string& name, Vector3 at) {
        std::shared_ptr<GameObject> asset = Resources::Load<GameObject>("Props/" + name);
        if (!asset) return nullptr;
        GameObject* go = GameObject::Instantiate(asset.get());
        go->transform()->SetPosition(at);
        return go->GetComponent<SceneProp>();
    }
    PropEvents* props = nullptr;
    ScratchDataFolder data;
};

}  // namespace

TEST_F(PropsTest, LongLineLastsForItsShotsCountedAtEachStrike) {
    // The first argument is the extra length, the second the number of shots it lasts.
    manager()->UseExtendLineProp(0.5f, 3);
    EXPECT_EQ(GlobalValue::ExtendLineSteps(), 3);
    EXPECT_FLOAT_EQ(GlobalValue::ExtendLineLength, 0.5f);
    // A second long line is refused while one is still running.
    EXPECT_FALSE(GlobalValue::CanUseExtendLineProp());
    EXPECT_EQ(props->Take(), (std::vector<std::string>{"ExtendLineSteps 3", "ExtendLine"}));
    // Four strikes for three shots: the counter goes 3, 2, 1, 0, and the fourth strike neither
    // lowers it nor sends an event.
    for (int strike = 0; strike < 4; ++strike) EventBus::Send(GameEventEnum::KickBall);
    EXPECT_EQ(GlobalValue::ExtendLineSteps(), 0) << "never below 0";
    EXPECT_EQ(props->Take(), (std::vector<std::string>{"ExtendLineSteps 2", "ExtendLineSteps 1", "ExtendLineSteps 0"}));
    EXPECT_TRUE(GlobalValue::CanUseExtendLineProp());
}

TEST_F(PropsTest, BallRemovalPropGoesFromPickingToRemovingToIdle) {
    // While the player picks the ball to remove there is nothing to aim with.
    GameObject* cue = GameObject::Create("PoolCue");
    // The registry needs a cue so that the test can see it hidden during picking.
    SceneObjectManager::Instance()->poolCue = cue->AddComponent<PoolCue>();
    // The rows form one sequence and must stay in this order, as each call starts from the state
    // the previous one left. waitClearBall is 1 while the ball is being picked, 2 while it is
    // being removed and 0 when idle.
    struct Step {
        const char* name;
        void (GamePropManager::*call)();
        int waitClearBall;
        bool aimingAllowed;
        std::vector<std::string> events;
    } steps[] = {
        {"use", &GamePropManager::UseClearBallProp, 1, false, {"ShowMarkers"}},
        {"ball_tapped", &GamePropManager::OnClearBallByProp, 2, false, {"HideMarkers"}},
        {"removed", &GamePropManager::AfterUseClearBallPropAnimEnd, 0, true, {"BallUpdateEnd"}},
    };
    for (const Step& s : steps) {
        (manager()->*s.call)();
        EXPECT_EQ(GlobalValue::WaitClearBall, s.waitClearBall) << s.name;
        // Aiming and using the prop again are both barred until the removal has ended, so one
        // expected value serves for both.
        EXPECT_EQ(GlobalValue::CanChangeKickForce(), s.aimingAllowed) << s.name;
        EXPECT_EQ(GlobalValue::CanUseClearBallProp(), s.aimingAllowed) << s.name;
        EXPECT_EQ(props->Take(), s.events) << s.name;
        // The cue is checked only in the picking step; the later rows make no claim about it.
        if (s.waitClearBall == 1) {
            EXPECT_FALSE(cue->activeSelf()) << s.name;
        }
    }
}

TEST_F(PropsTest, PlaceCueBallAndExtraMovesProps) {
    manager()->UsePutWhiteBallProp();
    EXPECT_TRUE(GlobalValue::WhiteBallWaitPut);
    EXPECT_FALSE(GlobalValue::CanUsePutWhiteBallProp());
    // Read beforehand because the limit depends on the level; the test looks only at the gain of
    // 5.
    const int max = GlobalValue::MaxMoveSteps();
    manager()->UseAddMoveStepProp(5);
    EXPECT_EQ(GlobalValue::MaxMoveSteps(), max + 5);
    EXPECT_EQ(props->Take(), (std::vector<std::string>{"PutWhiteBall", "MoveStep"}));
}

TEST_F(PropsTest, EachPickupGrantsItsRewardAndGoes) {
    // A double-star item doubles one collected star and is used up by it. PropStar2 with one item
    // gives 2 + 1 = 3 and leaves none; PropStar3 with five gives 3 + 3 = 6 and leaves 2.
    struct Case {
        const char* prefab;
        int doubleStars;  // double-star items owned
        std::string event;
        int movesPending;
        bool removalAfterRound;
        int gold;  // stars gained
        int doubleStarsLeft;
    } cases[] = {
        {"PropMoveStep", 0, "Heart", 1, false, 0, 0},
        {"PropCleanBall", 0, "Hand", 0, true, 0, 0},
        {"PropStar1", 0, "Star 1", 0, false, 1, 0},
        {"PropStar2", 1, "Star 2", 0, false, 3, 0},
        {"PropStar3", 5, "Star 3", 0, false, 6, 2},
    };
    for (const Case& c : cases) {
        // Clears the pending move or removal of the case before; without it the 1 from
        // PropMoveStep would still be there for PropCleanBall.
        GlobalValue::OnGameStart();
        ItemManager* items = ItemManager::Instance();
        items->SetItemCount("doubleGold", c.doubleStars);
        // Gold adds up over the cases, so only the difference is compared.
        const int goldBefore = items->GetItemCount("gold");
        const Vector3 at(0.9f, 0, 0.45f);
        SceneProp* pickup = Pickup(c.prefab, at);
        ASSERT_NE(pickup, nullptr) << c.prefab;
        // This reference turns false once the pickup is destroyed, which a plain pointer could not
        // show.
        Ref<SceneProp> alive = pickup;
        // Throws away whatever was recorded during the setup, so the next Take holds only what
        // OnGet sent.
        props->Take();
        pickup->OnGet();
        EXPECT_EQ(props->Take(), std::vector<std::string>{c.event}) << c.prefab;
        EXPECT_EQ(GlobalValue::PropMoveSteps, c.movesPending) << c.prefab;
        EXPECT_EQ(GlobalValue::CleanRandomBallAfterRound, c.removalAfterRound) << c.prefab;
        EXPECT_EQ(items->GetItemCount("gold") - goldBefore, c.gold) << c.prefab;
        EXPECT_EQ(items->GetItemCount("doubleGold"), c.doubleStarsLeft) << c.prefab;
        // The hand event passes the pickup itself, while the heart and star events pass its
        // position.
        if (c.event == "Hand") {
            EXPECT_EQ(props->handAt, pickup) << c.prefab;
        } else {
            EXPECT_EQ(props->at, at) << c.prefab;
        }
        EXPECT_TRUE(log.AnyContains("获得道具 : ")) << c.prefab;
        // The pickup is gone after this frame, so everything that reads it or compares its pointer
        // has to come before.
        Frame();
        EXPECT_FALSE(alive) << "collected, it goes: " << c.prefab;
    }
}

// Two hearts collected before the first lands: the first landing adds both moves.
TEST_F(PropsTest, OverlappingHeartsBothCount) {
    // No frame runs between the two calls, so both moves are pending together. A flag in place of
    // a counter would lose one.
    Pickup("PropMoveStep", Vector3(0.9f, 0, 0.45f))->OnGet();
    Pickup("PropMoveStep", Vector3(-0.9f, 0, 0.45f))->OnGet();
    EXPECT_EQ(GlobalValue::PropMoveSteps, 2);
}

TEST_F(PropsTest, ABallPottedIntoAPocketWithAPickupCollectsItButTheCueBallDoesNot) {
    // Runs the same shot twice: first a target ball drops into the pocket with the pickup, then
    // the cue ball itself.
    for (bool cueBall : {false, true}) {
        // Starts each round from an empty engine. That also removes the listener made in SetUp, so
        // it is created again before anything can send events.
        EngineLoop::Reset();
        props = GameObject::Create("PropEvents")->AddComponent<PropEvents>();
        Load("ClassicTable");
        Hole* pocket = FirstPocket();
        // Cue ball and target stand on one line leading out of the pocket, at 0.6 and 0.25, so a
        // straight strike pots the target. In the second round the cue ball is alone on that line
        // at 0.3 and falls in itself.
        Ball* cue = scene.AddBall(0, At(pocket) + Inward(pocket) * (cueBall ? 0.3f : 0.6f));
        Ball* ball = cueBall ? nullptr : scene.AddBall(1, At(pocket) + Inward(pocket) * 0.25f);
        // Present in both rounds, so there is still a target on the table after ball 1 has
        // dropped.
        scene.AddBall(9, Vector3(0.55f, 0, -0.38f));
        scene.Start();
        SceneProp* pickup = Pickup("PropMoveStep", At(pocket));
        // Hands the pickup to the pocket, the same one that HaveProp is asked about at the end.
        pocket->AddProp(pickup);
        scene.Strike(-Inward(pocket), 0.6f);
        ASSERT_TRUE(scene.PlayToRest());
        // Makes sure the shot did what the round is about before the pickup is judged. A fallen
        // cue ball may already be waiting to be placed again, so either sign is accepted.
        ASSERT_TRUE(cueBall ? cue->inHole || GlobalValue::WhiteBallWaitPut : ball->inHole);
        EXPECT_EQ(GlobalValue::PropMoveSteps, cueBall ? 0 : 1) << cueBall;
        const std::vector<std::string> seen = props->Take();
        // Counts hearts instead of comparing the whole list, because a played shot can send other
        // recorded events too.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "Heart"), cueBall ? 0 : 1) << cueBall;
        // Collected, or cleared with the combo the fallen cue ball broke.
        EXPECT_FALSE(pocket->HaveProp()) << cueBall;
    }
}
