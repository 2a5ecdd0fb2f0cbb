/*
 * Plays clips on real game objects and checks what they change: canvas alpha, child transforms,
 * active flags and the events sent to components. Animation is driven by hand through Advance and
 * also by the engine loop, while Animator runs a controller with triggers, an exit time and a
 * state behaviour. Event receivers and state callbacks write to the shared Trace(), so the order
 * of calls can be compared as a list of strings. Each test builds on the Panel, Box and Star
 * hierarchy made in SetUp.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineFixture.h"

namespace {

// EXPECT is used because gtest's ASSERT macros only work in functions returning void. A bad clip
// therefore records a failure and still returns null to the caller.
std::shared_ptr<AnimationClip> Clip(const char* json) {
    std::string error;
    auto clip = AnimationClip::FromJson(nlohmann::json::parse(json), &error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

// Receives animation events by name.
class EventReceiver : public MonoBehaviour {
public:
    // Writes the method and its argument as one entry, such as "PlaySound PopUp" or "Step 2".
    // Other messages go to the base class, so the receiver claims only the two names it knows.
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override {
        if (method != "PlaySound" && method != "Step") return MonoBehaviour::ReceiveMessage(method, arg);
        std::string s(method);
        if (const auto* text = std::get_if<std::string>(&arg)) s += " " + *text;
        if (const auto* n = std::get_if<int>(&arg)) s += " " + std::to_string(*n);
        Trace().push_back(s);
        return true;
    }
};

// The start-state callback of a special ball's animator: its exit action is set by the ball.
class StartStateControl : public StateMachineBehaviour {
public:
    // Left empty until a test fetches the behaviour from its animator and sets it, hence the check
    // before the call.
    std::function<void()> onExit;
    void OnStateEnter(Animator& a, const AnimatorStateInfo& s, int) override {
        Trace().push_back("enter " + s.name + " on " + a.gameObject()->name());
    }
    void OnStateExit(Animator&, const AnimatorStateInfo& s, int) override {
        Trace().push_back("exit " + s.name);
        if (onExit) onExit();
    }
};
// Makes the class creatable by name, which the "behaviours" list in the controller JSON relies on.
REGISTER_STATE_BEHAVIOUR(StartStateControl);

// Paths are relative to the object that plays the clip, and the alpha curve without a path acts on
// that object itself. The second event lies exactly on the clip's end, where it is easiest to
// lose.
const char* kPanelOpen = R"({
    "name": "PanelOpen", "length": 0.5,
    "curves": [
        {"property": "alpha", "keys": [[0, 0], [0.5, 1]]},
        {"path": "Box", "property": "localScale", "keys": [[0, 0.5, 0.5, 1], [0.25, 1.2, 1.2, 1], [0.5, 1, 1, 1]]},
        {"path": "Box/Star", "property": "active", "keys": [[0, 0], [0.3, 1]]}
    ],
    "events": [{"time": 0.25, "function": "PlaySound", "string": "PopUp"}, {"time": 0.5, "function": "Step", "int": 2}]
})";

class AnimationComponentTest : public EngineTest {
protected:
    // The base set-up has to run first: it resets the engine, which destroys every existing
    // object, so a hierarchy built before it would be gone.
    void SetUp() override {
        EngineTest::SetUp();
        panel = GameObject::Create("Panel");
        group = panel->AddComponent<CanvasGroup>();
        box = GameObject::Create("Box", panel->transform());
        star = GameObject::Create("Star", box->transform());
        panel->AddComponent<EventReceiver>();
    }
    GameObject* panel = nullptr;
    GameObject* box = nullptr;
    GameObject* star = nullptr;
    CanvasGroup* group = nullptr;
};

}  // namespace

TEST_F(AnimationComponentTest, ClipOnChildPathsSampledOverTime) {
    Animation* anim = panel->AddComponent<Animation>();
    anim->AddClip(Clip(kPanelOpen), "PanelOpen");
    ASSERT_TRUE(anim->Play("PanelOpen"));
    struct Sample {
        float time, alpha, scale;
        bool starOn;
    };
    // Values between keys are linear. At 0.1 alpha is 0.1 / 0.5 = 0.2 and scale is 0.5 + 0.7 * 0.4
    // = 0.78; at 0.35 scale is 1.2 - 0.2 * 0.4 = 1.12. The star switches at its 0.3 key without
    // blending.
    const Sample samples[] = {
        {0.0f, 0.0f, 0.5f, false},  {0.1f, 0.2f, 0.78f, false}, {0.25f, 0.5f, 1.2f, false},
        {0.35f, 0.7f, 1.12f, true}, {0.5f, 1.0f, 1.0f, true},
    };
    float now = 0.0f;
    for (const Sample& s : samples) {
        // Advance takes a time difference, not a clip time. The sample at 0 is checked with no
        // Advance at all, so Play itself must pose the first frame.
        if (s.time > now) anim->Advance(s.time - now);
        now = s.time;
        EXPECT_NEAR(group->alpha, s.alpha, 1e-4f) << s.time;
        EXPECT_NEAR(box->transform()->localScale().x, s.scale, 1e-4f) << s.time;
        EXPECT_EQ(star->activeSelf(), s.starOn) << s.time;
    }
    EXPECT_FALSE(anim->isPlaying()) << "a clip that does not loop stops on its last frame";
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"PlaySound PopUp", "Step 2"}));
    anim->Advance(0.1f);
    EXPECT_NEAR(group->alpha, 1.0f, 1e-4f);
}

TEST_F(AnimationComponentTest, QueueStopRewindAndPosing) {
    Animation* anim = panel->AddComponent<Animation>();
    anim->AddClip(Clip(kPanelOpen), "PanelOpen");
    anim->AddClip(Clip(R"({"name": "Loop", "wrapMode": "Loop", "length": 1,
        "curves": [{"property": "localPosition.y", "keys": [[0, 0], [1, 10]]}],
        "events": [{"time": 0.5, "function": "Step", "int": 7}]})"),
                  "Loop");
    anim->Play("PanelOpen");
    anim->PlayQueued("Loop");
    anim->Advance(0.4f);
    EXPECT_FALSE(anim->IsPlaying("Loop"));
    anim->Advance(0.2f);  // PanelOpen ends; the queued loop takes over
    EXPECT_TRUE(anim->IsPlaying("Loop"));
    // Throws away the events of PanelOpen, so that the next comparison sees only those of the
    // loop.
    TakeTrace();
    anim->Advance(1.75f);  // loops: its event fires in each cycle passed
    // The loop began at 0 when it took over: 1.75 s is 0.75 into its second cycle, which gives
    // 7.5. The 0.1 s left over from PanelOpen is not carried across, as that would give 8.5.
    EXPECT_NEAR(panel->transform()->localPosition().y, 7.5f, 1e-3f);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"Step 7", "Step 7"}));
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    // Posing without playing: the last frame of a clip, sampled at once.
    anim->Play("PanelOpen");
    (*anim)["PanelOpen"]->SetNormalizedTime(1.0f);
    // Applies the pose at the time just set, without advancing. Normalized time 1 is 0.5 s here,
    // so alpha reaches 1 and the star is on.
    anim->Sample();
    anim->Stop();
    EXPECT_NEAR(group->alpha, 1.0f, 1e-4f);
    EXPECT_TRUE(star->activeSelf());
    EXPECT_FALSE(anim->Play("Missing"));
    EXPECT_FALSE(errors.empty());
}

TEST_F(AnimationComponentTest, PlaysThroughTheEngineFrame) {
    Animation* anim = panel->AddComponent<Animation>();
    anim->clip = Clip(kPanelOpen);
    // Start plays the default clip at the beginning of the first frame; every frame advances it
    // after Update.
    EngineLoop::RunFrames(3, 0.1f);
    EXPECT_TRUE(anim->isPlaying());
    // Three frames of 0.1 s give 0.3 / 0.5 = 0.6, so the frame in which Start plays the clip
    // already advances it.
    EXPECT_NEAR(group->alpha, 0.6f, 1e-4f);
    anim->SetEnabled(false);
    EngineLoop::RunFrames(2, 0.1f);
    EXPECT_NEAR(group->alpha, 0.6f, 1e-4f) << "disabled: no more advancing";
}

TEST_F(AnimationComponentTest, AnimatorWalkerStartsAndHearsItsStartStateEnd) {
    std::string error;
    auto controller = AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "IsShow", "type": "Trigger"}, {"name": "IsIdle", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle", "clip": {"name": "idle", "length": 1, "wrapMode": "Loop",
           "curves": [{"path": "Box", "property": "localPosition.y", "keys": [[0, 0], [1, 1]]}]},
         "transitions": [{"to": "Start", "conditions": [{"parameter": "IsShow"}]}]},
        {"name": "Start", "behaviours": ["StartStateControl"],
         "clip": {"name": "start", "length": 0.6,
           "curves": [{"path": "Box", "property": "localScale.y", "keys": [[0, 1], [0.6, 2]]}],
           "events": [{"time": 0.3, "function": "PlaySound", "string": "Jump"}]},
         "transitions": [{"to": "Walk", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Walk", "transitions": [{"to": "Idle", "conditions": [{"parameter": "IsIdle"}]}]}
      ]}]})"),
                                                   nullptr, &error);
    ASSERT_TRUE(controller) << error;
    GameObject* model = GameObject::Create("Model", panel->transform());
    // The controller's curves name "Box" relative to the animator's object, so the box has to
    // become a child of Model for them to find it.
    box->transform()->SetParent(model->transform(), false);
    model->AddComponent<EventReceiver>();
    Animator* animator = model->AddComponent<Animator>();
    animator->runtimeAnimatorController = controller;
    int walks = 0;
    // The behaviour is available as soon as the controller is assigned, before anything has been
    // evaluated, so the exit action is in place ahead of the first transition.
    StartStateControl* control = animator->GetBehaviour<StartStateControl>();
    ASSERT_TRUE(control);
    control->onExit = [&] { ++walks; };

    animator->Play("Idle", -1, 0.5f);  // evaluated at once
    EXPECT_NEAR(box->transform()->localPosition().y, 0.5f, 1e-4f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->SetTrigger("IsShow");
    // A trigger only takes effect at the next evaluation. This step of 0.1 s is used up by the
    // change of state, and Start begins at 0.
    animator->Evaluate(0.1f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.Start"));
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0).at(0).clip->name, "start");
    animator->Evaluate(0.3f);
    // Halfway through the 0.6 s clip, between 1 and 2. Had the 0.1 s of the transition step
    // counted, it would be about 1.67.
    EXPECT_NEAR(box->transform()->localScale().y, 1.5f, 1e-4f);
    EXPECT_EQ(walks, 0);
    animator->Evaluate(0.3f);  // the start clip ends: exit time reached
    EXPECT_EQ(walks, 1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    // Idle and Walk leave no entries because only Start lists the behaviour. The clip's event
    // falls between enter and exit.
    EXPECT_EQ(TakeTrace(),
              (std::vector<std::string>{"enter Start on Model", "PlaySound Jump", "exit Start"}));
    animator->SetTrigger("NoSuchTrigger");
    // Exactly one entry: the unknown trigger is reported, and nothing earlier in the test logged a
    // problem.
    EXPECT_EQ(errors.size(), 1u);
    // Re-enabled, it starts over from its entry state.
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    animator->Evaluate(0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}
