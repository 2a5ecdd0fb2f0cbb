/*
 * Drives the animator's state machine directly, without game objects, on a controller parsed from
 * JSON. Tests set parameters and then call Update, which is when transitions are decided; Play is
 * the exception and switches immediately. A listener records states entered and left, and
 * lastPlayed() gives the stretches of clip time covered by the latest Update. The closing test
 * feeds the parser controllers that it must turn down with a reason.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorStateMachine.h"

namespace {

// The walker's controller: Idle, a start state left at its end, and a walk loop stopped by a bool.
const char* kWalker = R"({
  "name": "Walker",
  "parameters": [
    {"name": "IsShow", "type": "Trigger"}, {"name": "IsIdle", "type": "Trigger"},
    {"name": "Walking", "type": "Bool"}, {"name": "Speed", "type": "Float"}, {"name": "Mood", "type": "Int", "default": 2}
  ],
  "layers": [{
    "name": "Base Layer", "defaultState": "Idle",
    "states": [
      {"name": "Idle", "clip": {"length": 1, "wrapMode": "Loop"},
       "transitions": [{"to": "Start", "conditions": [{"parameter": "IsShow"}]},
                       {"to": "Angry", "conditions": [{"parameter": "Mood", "mode": "Equals", "threshold": 3}]}]},
      {"name": "Start", "clip": {"length": 0.5, "events": [{"time": 0.25, "function": "Step"}]},
       "transitions": [{"to": "Walk", "hasExitTime": true, "exitTime": 1}]},
      {"name": "Walk", "clip": {"length": 1, "wrapMode": "Loop"},
       "transitions": [{"to": "Idle", "conditions": [{"parameter": "Walking", "mode": "IfNot"},
                                                     {"parameter": "Speed", "mode": "Less", "threshold": 0.1}]}]},
      {"name": "Angry"}
    ],
    "anyState": [{"to": "Idle", "conditions": [{"parameter": "IsIdle"}], "canTransitionToSelf": false}]
  }]
})";

// Keeps enter and exit calls in one list, so their relative order can be checked too. The layer
// number is ignored, as the controller has a single layer.
struct Recorder : AnimatorStateMachine::Listener {
    std::vector<std::string> log;
    void OnStateEnter(int, const AnimatorState& s) override { log.push_back("enter " + s.name); }
    void OnStateExit(int, const AnimatorState& s) override { log.push_back("exit " + s.name); }
};

class AnimatorStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        controller = AnimatorController::FromJson(nlohmann::json::parse(kWalker), nullptr, &error);
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null
        // controller.
        ASSERT_TRUE(controller) << error;
        machine = std::make_unique<AnimatorStateMachine>(controller);
        // Attached before any Update, because the entry state is only entered by the first one and
        // its "enter Idle" must be recorded.
        machine->SetListener(&recorder);
    }
    // Gives "-" while the layer has no state, which is the case until the first Update or Play.
    std::string Current() const { return machine->CurrentState(0) ? machine->CurrentState(0)->name : "-"; }

    std::shared_ptr<AnimatorController> controller;
    std::unique_ptr<AnimatorStateMachine> machine;
    Recorder recorder;
};

}  // namespace

TEST_F(AnimatorStateMachineTest, EntersTheEntryStateOnTheFirstUpdate) {
    EXPECT_EQ(Current(), "-");
    machine->Update(0.1f);
    EXPECT_EQ(Current(), "Idle");
    EXPECT_EQ(recorder.log, std::vector<std::string>{"enter Idle"});
    // The default from the file. With 2, the "Mood equals 3" transition out of Idle stays shut.
    EXPECT_EQ(machine->GetInt("Mood"), 2);
}

TEST_F(AnimatorStateMachineTest, TransitionsByParameterType) {
    struct Step {
        const char* action;  // what the test does before the update
        float dt;
        const char* state;  // state after the update
    };
    // The rows form one continuous run, each starting from the state and parameters left by the
    // row before, so they can't be reordered. For instance, Walking and Speed begin at false and
    // 0, which already satisfies the way out of Walk. The row after reaching Walk must switch
    // Walking on, or that update would return to Idle.
    const Step steps[] = {
        {"", 0.1f, "Idle"},
        {"trigger IsShow", 0.1f, "Start"},
        {"", 0.3f, "Start"},                     // 0.3 of 0.5 s
        {"", 0.3f, "Walk"},                      // exit time reached
        {"walking", 0.5f, "Walk"},               // Walking on, Speed 0
        {"stop", 0.1f, "Walk"},                  // Walking off, but Speed 1 is not below 0.1
        {"slow", 0.1f, "Idle"},                  // both conditions hold
        {"mood 3", 0.1f, "Angry"},               // int equality
        {"calm, trigger IsIdle", 0.1f, "Idle"},  // any-state
        {"trigger IsIdle", 0.1f, "Idle"},        // not to itself, so the trigger stays set...
        {"trigger IsShow", 0.1f, "Start"},
        {"", 0.1f, "Idle"},  // ...and fires from the next state
    };
    for (const Step& s : steps) {
        const std::string a = s.action;
        if (a == "trigger IsShow") machine->SetTrigger("IsShow");
        if (a == "trigger IsIdle") machine->SetTrigger("IsIdle");
        if (a == "calm, trigger IsIdle") {
            // Mood has to leave 3 along with the trigger, otherwise Idle would go straight back to
            // Angry on the next update.
            machine->SetInt("Mood", 2);
            machine->SetTrigger("IsIdle");
        }
        if (a == "walking") machine->SetBool("Walking", true);
        if (a == "stop") {
            machine->SetBool("Walking", false);
            machine->SetFloat("Speed", 1.0f);
        }
        if (a == "slow") machine->SetFloat("Speed", 0.0f);
        if (a == "mood 3") machine->SetInt("Mood", 3);
        machine->Update(s.dt);
        EXPECT_EQ(Current(), s.state) << "after \"" << a << "\"";
    }
    // The trigger was already used up by the last row, so true means that a trigger of this name
    // exists, not that it was set.
    EXPECT_TRUE(machine->ResetTrigger("IsIdle"));
    EXPECT_FALSE(machine->SetTrigger("Walking")) << "wrong type";
    EXPECT_FALSE(machine->SetBool("NoSuchParameter", true));
}

TEST_F(AnimatorStateMachineTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
    machine->Update(0.0f);
    machine->SetTrigger("IsShow");
    machine->Update(0.1f);  // Idle -> Start
    machine->Update(0.5f);  // Start -> Walk at its end
    machine->SetBool("Walking", false);
    machine->Update(0.1f);  // Walk -> Idle (Speed 0)
    // One more update in Idle gives a leftover IsShow its chance to start the walker again.
    machine->Update(0.1f);
    EXPECT_EQ(Current(), "Idle") << "IsShow was used once and must not fire again";
}

TEST_F(AnimatorStateMachineTest, CallbacksAndPlayedStretches) {
    machine->Update(0.0f);
    machine->SetTrigger("IsShow");
    // This update performs the transition and leaves Start at time 0; its 0.2 s are not played in
    // the new state. The next one plays 0 to 0.2, which is 0.2 / 0.5 = 0.4 in normalized time.
    machine->Update(0.2f);
    machine->Update(0.2f);
    // Only the latest Update is covered, so the earlier transition no longer shows.
    ASSERT_EQ(machine->lastPlayed().size(), 1u);
    EXPECT_EQ(machine->lastPlayed()[0].state->name, "Start");
    EXPECT_FLOAT_EQ(machine->lastPlayed()[0].from, 0.0f);
    EXPECT_FLOAT_EQ(machine->lastPlayed()[0].to, 0.2f);
    EXPECT_NEAR(machine->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5f);
    machine->Update(0.4f);  // Start ends: its last stretch, then Walk from before 0
    ASSERT_EQ(machine->lastPlayed().size(), 2u);
    EXPECT_EQ(machine->lastPlayed()[0].state->name, "Start");
    EXPECT_EQ(machine->lastPlayed()[1].state->name, "Walk");
    // EventsBetween leaves out the start of its range, so a stretch beginning at 0 would skip an
    // event at time 0. Starting below 0 includes it.
    EXPECT_LT(machine->lastPlayed()[1].from, 0.0f);
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"enter Idle", "exit Idle", "enter Start", "exit Start",
                                                      "enter Walk"}));
}

TEST_F(AnimatorStateMachineTest, PlaySwitchesAtOnce) {
    machine->Update(0.0f);
    // Drops "enter Idle", leaving only what Play causes.
    recorder.log.clear();
    EXPECT_TRUE(machine->Play("Start", -1, 0.5f));
    EXPECT_EQ(Current(), "Start");
    // Play takes a normalized time: 0.5 of the 0.5 s clip is 0.25 s. No Update is needed for the
    // state, the time or the callbacks to change.
    EXPECT_NEAR(machine->CurrentTime(0), 0.25f, 1e-6f);
    EXPECT_TRUE(machine->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Start"));
    EXPECT_EQ(recorder.log, (std::vector<std::string>{"exit Idle", "enter Start"}));
    // An unknown state is refused and leaves the current one playing.
    EXPECT_FALSE(machine->Play("Nowhere"));
    EXPECT_EQ(Current(), "Start");
}

TEST(AnimatorController, MalformedControllersAreRefused) {
    // One defect a row: no states, a target that does not exist, a transition with neither
    // condition nor exit time, an unknown default state, an unknown parameter type, and a clip
    // given by path while the second argument is null. The missing target has an exit time so that
    // nothing else is wrong with its transition.
    const char* bad[] = {
        R"({"layers": [{"states": []}]})",
        R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B", "hasExitTime": true}]}]}]})",
        R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
        R"({"layers": [{"defaultState": "Z", "states": [{"name": "A"}]}]})",
        R"({"parameters": [{"name": "p", "type": "Colour"}], "layers": [{"states": [{"name": "A"}]}]})",
        R"({"layers": [{"states": [{"name": "A", "clip": "Anim/Missing"}]}]})",
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_EQ(AnimatorController::FromJson(nlohmann::json::parse(text), nullptr, &error), nullptr)
            << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}
