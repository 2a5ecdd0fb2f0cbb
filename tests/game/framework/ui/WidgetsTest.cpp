// The small widgets that screen assets attach, driven through the pointer where they answer it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/query/PolygonCollider2D.h"
#include "framework/sdk/HalverySDK.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/ui/widgets/AnimationStateControl.h"
#include "framework/ui/widgets/ClickPlayAudio.h"
#include "framework/ui/widgets/ButtonSelectionGroup.h"
#include "framework/ui/widgets/ElementScreenAdjuest.h"
#include "framework/ui/widgets/ForwardPointerEvent.h"
#include "framework/ui/widgets/TextFormated.h"
#include "framework/ui/widgets/TextUnderLine.h"
#include "framework/ui/widgets/ToggleButton.h"
#include "framework/ui/widgets/UIClickEvent.h"
#include "framework/ui/widgets/UIPolygon.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"

namespace {

// Shared base for the tests below. They build widgets under the fixture's canvas, tap them through
// real screen points, and compare lists of recorded events exactly, so a missing, extra or
// misordered event fails the test.
class WidgetsTest : public UITest {
protected:
    // Screen point of a rectangle's centre.
    static Vector2 Centre(RectTransform* rt) { return rt->WorldBounds().center(); }
    static GameObject* Node(const std::string& name, Transform* parent) {
        return GameObject::Create(name, parent);
    }
};

TEST_F(WidgetsTest, SelectionGroupStartsOnTheDefaultAndRaisesEveryChoice) {
    GameObject* host = canvas->gameObject();
    std::vector<ButtonSelectionGroupItem*> items;
    std::vector<GameObject*> selected, normal;
    GameObject* groupObject = GameObject::Create("Group");
    groupObject->SetActive(false);  // as in an asset: every field is set before Awake
    auto* group = groupObject->AddComponent<ButtonSelectionGroup>();
    for (int i = 0; i < 3; ++i) {
        // Centres at x = -150, 0 and 150 with a width of 100 leave gaps of 50 between the boxes,
        // so a tap on one item's centre can't land on a neighbour.
        RectTransform* box = Box("Item" + std::to_string(i), host->transform(), {100, 60}, {-150.0f + 150.0f * i, 0});
        auto* item = box->gameObject()->AddComponent<ButtonSelectionGroupItem>();
        selected.push_back(Node("On", box));
        normal.push_back(Node("Off", box));
        item->selectedNode = selected.back();
        item->normalNode = normal.back();
        item->itemKey = "key" + std::to_string(i);
        item->defaultSelection = i == 1;
        items.push_back(item);
        group->selectionGroupItems.push_back(item);
    }
    std::vector<std::string> raised;
    // The listener has to be in place before the group runs its first frame, because the default
    // choice is raised there like any other and would otherwise be missed.
    group->OnButtonSelect.AddListener([&](std::string key) { raised.push_back(key); });
    groupObject->SetActive(true);
    // Activation alone links the items to their group; no frame has run yet at this point.
    EXPECT_EQ(items[0]->group.get(), group);
    EngineLoop::Step(0.02f);  // first frame: the default chooses itself
    EXPECT_EQ(raised, std::vector<std::string>{"key1"});
    // Both nodes are checked per item, since choosing one must hide its normal node and leave the
    // others showing theirs.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(selected[i]->activeSelf(), i == 1);
        EXPECT_EQ(normal[i]->activeSelf(), i != 1);
    }
    Tap(Centre(items[2]->gameObject()->GetComponent<RectTransform>()));
    Tap(Centre(items[2]->gameObject()->GetComponent<RectTransform>()));  // chosen again: raised again
    EXPECT_EQ(raised, (std::vector<std::string>{"key1", "key2", "key2"}));
    // The choice has moved from item 1 to item 2, so the earlier item must have gone back to its
    // normal look.
    EXPECT_TRUE(selected[2]->activeSelf());
    EXPECT_FALSE(selected[1]->activeSelf());
    EXPECT_TRUE(normal[1]->activeSelf());
}

TEST_F(WidgetsTest, ToggleButtonFlipsOnClickAndSetsQuietly) {
    RectTransform* box = Box("Toggle", canvas, {100, 60});
    auto* toggle = box->gameObject()->AddComponent<ToggleButton>();
    GameObject* on = Node("On", box);
    toggle->nodeActive = on;  // no "off" node: it is optional
    std::vector<bool> raised;
    toggle->toggleEvent.AddListener([&](bool v) { raised.push_back(v); });
    // Setting the state from code updates the node but raises nothing; only the taps that follow
    // reach the listener.
    toggle->SetToggleActive(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_TRUE(raised.empty());
    Tap(Centre(box));
    EXPECT_FALSE(toggle->isActive);
    EXPECT_FALSE(on->activeSelf());
    Tap(Centre(box));
    // The state was true before the first tap, so two taps give false, then true. An event from
    // SetToggleActive would show up here as an extra leading true.
    EXPECT_EQ(raised, (std::vector<bool>{false, true}));
}

TEST_F(WidgetsTest, ClickAnalyticsNeedsAName) {
    struct Case {
        std::optional<std::string> name;
        std::optional<std::string> sent;
    };
    // An empty name and an absent one are different cases: the empty one is still sent, as
    // "action," with nothing after the comma, while the absent one sends nothing and logs an
    // error.
    const Case cases[] = {{"shop_open", "action,shop_open"}, {"", "action,"}, {std::nullopt, std::nullopt}};
    ScratchDataFolder data;  // the analytics file
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.value_or("<none>"));
        RectTransform* box = Box("Tracked", canvas, {100, 60});
        box->gameObject()->AddComponent<UIClickEvent>()->trackName = c.name;
        // The error list is compared as a whole further down, so entries from an earlier case must
        // not carry over.
        errors.clear();
        LogCapture log;
        Tap(Centre(box));
        const std::vector<std::string> lines = log.Messages(LogType::Log);
        // Counting by prefix proves that one tap sends one event; the text check below would also
        // pass if it were sent twice.
        const auto tracked = std::count_if(lines.begin(), lines.end(),
                                           [](const std::string& l) { return l.starts_with("[HVSDK]TrackEvent"); });
        if (c.sent) {
            EXPECT_EQ(tracked, 1);
            EXPECT_TRUE(log.AnyContains("[HVSDK]TrackEvent : UI_Click:" + *c.sent));
        } else {
            EXPECT_EQ(tracked, 0);
            EXPECT_EQ(errors, std::vector<std::string>{"tackName is null"});
        }
        // The next case puts its box in the same place, so this one must be gone before the next
        // tap.
        Object::DestroyImmediate(box->gameObject());
    }
}

TEST_F(WidgetsTest, ClickSoundsAndAnimationSounds) {
    ScratchDataFolder data;  // the player record's sound switch: on
    const std::string clip = ConfigManager::Instance()->globalConfig()->soundSetting.buySuccessSound;
    // With an empty clip name the second button would be no different from the silent one, and the
    // test would prove nothing.
    ASSERT_FALSE(clip.empty());
    AudioManager* audio = AudioManager::Instance();
    RectTransform* silent = Box("Silent", canvas, {100, 60}, {-200, 0});
    silent->gameObject()->AddComponent<ClickPlayAudio>();
    Tap(Centre(silent));
    // dics gains an entry under the clip's name when a sound is played, so it serves here as the
    // record of what was asked for.
    EXPECT_TRUE(audio->dics.empty()) << "no name, no sound";
    RectTransform* box = Box("Buy", canvas, {100, 60}, {200, 0});
    box->gameObject()->AddComponent<ClickPlayAudio>()->audioName = clip;
    Tap(Centre(box));
    EXPECT_TRUE(audio->dics.contains(clip));
    EXPECT_TRUE(audio->soundAudioSource->isPlaying());
    EXPECT_FALSE(audio->loopSoundAudioSource->isPlaying());

    // Emptied so that the entry found at the end can come only from the message, even if both
    // settings name the same clip.
    audio->dics.clear();
    GameObject* animated = GameObject::Create("Animated");
    animated->AddComponent<PlayAudioHandler>();
    const std::string other = ConfigManager::Instance()->globalConfig()->soundSetting.boxOpen;
    // The method is found by its name in a string, so renaming PlaySound would break this call
    // without a compile error.
    animated->SendMessage("PlaySound", MessageArg{other});  // as an animation event calls it
    EXPECT_TRUE(audio->dics.contains(other));
}

TEST_F(WidgetsTest, ClickAnalyticsNameComesFromTheAsset) {
    GameObject* go = GameObject::Create("Tracked");
    auto* named = go->AddComponent<UIClickEvent>();
    named->trackName = "";
    // Comparing with an optional that holds "" checks that the copy has a name which is empty. A
    // copy that turned it into no name would switch the click event off.
    EXPECT_EQ(GameObject::Instantiate(go)->GetComponent<UIClickEvent>()->trackName, std::optional<std::string>(""));
    named->trackName.reset();
    EXPECT_FALSE(GameObject::Instantiate(go)->GetComponent<UIClickEvent>()->trackName);
}

TEST_F(WidgetsTest, TextFormatedFillsItsFormat) {
    GameObject* go = GameObject::Create("Formatted");
    Text* text = go->AddComponent<Text>();
    auto* formatted = go->AddComponent<TextFormated>();
    formatted->SetText("{0} / {1} {0}", {"3", "10"});
    EXPECT_EQ(text->text(), "3 / 10 3");
    // The format from SetText is kept and only the parameters change. Placeholders are filled in
    // index order over the growing result: {0} becomes "{1}", giving "{1} / {1} {1}", and then {1}
    // becomes "x" everywhere, including in the text just inserted.
    formatted->SetParamOnly({"{1}", "x"});
    EXPECT_EQ(text->text(), "x / x x");

    // Without a Text beside it the widget logs an error and carries on. The exact comparison also
    // shows that the calls above logged none.
    GameObject::Create("Bare")->AddComponent<TextFormated>()->SetText("{0}", {"1"});
    EXPECT_EQ(errors, std::vector<std::string>{"TextMulityLanguage 没有组件Text!!!"});
}

TEST_F(WidgetsTest, UnderlineCountRoundsHalvesToEven) {
    // Ties go to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. The result never drops below
    // one: 0.5 would round to 0 and still gives 1.
    const std::pair<float, int> cases[] = {{3.5f, 4}, {2.5f, 2}, {2.4f, 2}, {1.5f, 2}, {0.5f, 1}, {0.0f, 1}, {7.6f, 8}};
    for (auto [ratio, want] : cases) {
        SCOPED_TRACE(ratio);
        // Multiplying these halves by 9 and dividing again is exact in float, so the ties really
        // reach the rounding as ties.
        EXPECT_EQ(TextUnderLine::UnderscoreCount(ratio * 9.0f, 9.0f), want);
    }
}

TEST_F(WidgetsTest, UnderlineMatchesTheTextAndIsRebuiltForNewText) {
    RectTransform* rt = MakeRect("Link", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {400, 40});
    Text* text = rt->gameObject()->AddComponent<Text>();
    text->fontSize = 24;
    text->color = Color{0.2f, 0.4f, 1.0f, 1.0f};
    // Text made of underscores is as wide as an underline of the same length, so the expected
    // string is the text itself, whatever the font's metrics.
    text->SetText("________");
    auto* underline = rt->gameObject()->AddComponent<TextUnderLine>();
    EngineLoop::Step(0.02f);  // first frame draws it
    ASSERT_TRUE(underline->underline);
    EXPECT_EQ(underline->underline->text(), "________");
    EXPECT_EQ(underline->underline->color, text->color);
    EXPECT_EQ(underline->underline->fontSize, 24);
    text->SetText("__");
    // The rebuild is asked for explicitly after the text has changed. It must replace the child
    // object, which the child count below confirms.
    underline->updateUnderLine();
    EXPECT_EQ(underline->underline->text(), "__");
    EXPECT_EQ(rt->childCount(), 1) << "the old underline is gone";
}

TEST_F(WidgetsTest, ScreenAdjustmentForVeryWideScreens) {
    // The limit is a ratio of width to height: 1920 x 1080 is about 1.78 and doesn't count, while
    // 2160 x 1080 is exactly 2 and does. Being wider than tall is not enough.
    const std::tuple<int, int, bool> cases[] = {
        {1920, 1080, false}, {2400, 1080, true}, {2160, 1080, true}, {1280, 720, false}, {720, 1280, false}};
    for (auto [w, h, want] : cases) EXPECT_EQ(ElementScreenAdjuest::IsLandscape(w, h), want) << w << "x" << h;

    GameObject* go = GameObject::Create("Edge", canvas);
    // Kept inactive while the fields are filled in, because the adjustment is applied on
    // activation.
    go->SetActive(false);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchoredPosition({5, 7});
    auto* adjust = go->AddComponent<ElementScreenAdjuest>();
    adjust->adjuestAnchoredPosX = true;
    adjust->adjuestAnchoredPosXNormal = 40;
    adjust->adjuestAnchoredPosXLandscape = 90;
    go->SetActive(true);  // 1280 x 720 without a window: not landscape
    // x takes the normal value 40 instead of the 90 for wide screens; y keeps its 7 because only
    // the x adjustment was switched on.
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{40, 7}));
}

// Takes clicks and notes them.
class ClickSink : public MonoBehaviour, public IPointerClickHandler {
public:
    // Notes the object's own name, so the trace shows which handler ran and in what order.
    void OnPointerClick(PointerEventData&) override { Trace().push_back("click " + gameObject()->name()); }
};

TEST_F(WidgetsTest, PointerEventsForwardPastTheRootToTheFirstHandler) {
    // All five boxes share one centre, and later siblings lie on top. From the top down the order
    // is Top, Overlay, Plain, Middle, Bottom.
    Box("Bottom", canvas, {300, 300})->gameObject()->AddComponent<ClickSink>();
    Box("Middle", canvas, {300, 300})->gameObject()->AddComponent<ClickSink>();
    Box("Plain", canvas, {300, 300});  // handles nothing: passed over
    GameObject* overlay = Box("Overlay", canvas, {300, 300})->gameObject();
    Box("Top", canvas, {300, 300})->gameObject()->AddComponent<ClickSink>();  // above the root: skipped
    // No frame runs in this test, so the canvases are brought up to date by hand before anything
    // is looked up by position.
    Canvas::ForceUpdateCanvases();
    PointerEventData data;
    data.position = {640, 360};
    GameObject* took = EntityExtensions::ForwardPointerEvent(overlay, data).To(&IPointerClickHandler::OnPointerClick);
    ASSERT_TRUE(took);
    EXPECT_EQ(took->name(), "Middle");
    // The filter turns Middle down, and the search goes on to the next handler below instead of
    // giving up.
    took = EntityExtensions::ForwardPointerEvent(overlay, data)
               .To(&IPointerClickHandler::OnPointerClick, [](GameObject* go) { return go->name() != "Middle"; });
    EXPECT_EQ(took->name(), "Bottom");
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"click Middle", "click Bottom"}));
    // A null root gives a null result, with no handler found.
    EXPECT_EQ(EntityExtensions::ForwardPointerEvent<PointerEventData>(nullptr, data)
                  .To(&IPointerClickHandler::OnPointerClick),
              nullptr);
}

TEST_F(WidgetsTest, PolygonHitAreaCatchesOnlyInsideItsPolygon) {
    RectTransform* rt = MakeRect("Spin", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200});
    // A triangle in the rectangle's lower-left half.
    auto* collider = rt->gameObject()->AddComponent<PolygonCollider2D>();
    // The points are relative to the rectangle's centre, and the long side runs along x + y = 0.
    // With the centre at (640, 360), screen point (600, 320) is (-40, -40), inside; (700, 420) is
    // (60, 60), beyond that side but still within the rectangle.
    collider->points = {{-100, -100}, {100, -100}, {-100, 100}};
    rt->gameObject()->AddComponent<UIPolygon>();
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(TopmostAt({600, 320}), "Spin");
    EXPECT_EQ(TopmostAt({700, 420}), "-") << "inside the rectangle, outside the triangle";
    // The point that hit before must now miss: a disabled collider does not fall back to the whole
    // rectangle.
    collider->SetEnabled(false);
    EXPECT_EQ(TopmostAt({600, 320}), "-");
}

TEST_F(WidgetsTest, AnimatorStateCallbacksFindTheirState) {
    std::string error;
    // Go leads from Idle to Start, and Start leaves for Stop by itself at exit time 1, the end of
    // its clip, so after 0.5 s. Behaviours are attached to states by class name.
    auto controller = AnimatorController::FromJson(nlohmann::json::parse(R"({
      "parameters": [{"name": "Go", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle", "clip": {"name": "idle", "length": 1, "wrapMode": "Loop"},
         "transitions": [{"to": "Start", "conditions": [{"parameter": "Go"}]}]},
        {"name": "Start", "behaviours": ["StartAnimationStateControl"], "clip": {"name": "start", "length": 0.5},
         "transitions": [{"to": "Stop", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Stop", "behaviours": ["StopAnimationStateControl"], "clip": {"name": "stop", "length": 0.5}}
      ]}]})"),
                                                   nullptr, &error);
    ASSERT_TRUE(controller) << error;
    Animator* animator = GameObject::Create("Ball")->AddComponent<Animator>();
    animator->runtimeAnimatorController = controller;
    auto* start = animator->GetBehaviour<StartAnimationStateControl>();
    auto* stop = animator->GetBehaviour<StopAnimationStateControl>();
    ASSERT_TRUE(start && stop);
    // Both are cast to their common base so that the pointers can be compared. They must be
    // separate objects, or one state's actions would fire for the other.
    EXPECT_NE(static_cast<AnimationStateControl*>(start), static_cast<AnimationStateControl*>(stop));
    // Start gets only an exit action and Stop only an enter action; the callbacks left unset must
    // be harmless when their moment comes.
    start->OnStateExitAction = [] { Trace().push_back("start ended"); };
    stop->OnStateEnterAction = [] { Trace().push_back("stopping"); };
    LogCapture log;
    animator->Play("Idle");
    animator->SetTrigger("Go");
    // The first call lets the trigger move Idle to Start; the second is long enough to play
    // Start's 0.5 s clip out and enter Stop.
    animator->Evaluate(0.1f);
    animator->Evaluate(0.5f);
    // The state being left reports its exit before the new one reports its entry.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"start ended", "stopping"}));
    // The logged name is the clip's, "start" in lower case, not the state's "Start".
    EXPECT_TRUE(log.AnyContains("OnStateEnter :start"));
    EXPECT_TRUE(log.AnyContains("OnStateExit :"));
}

}  // namespace
