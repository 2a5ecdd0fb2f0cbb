/*
 * Taps, submits and moves over a small canvas check that buttons, toggles and navigation change
 * state and report it. Input goes through the fixture's Tap and event system, and results come
 * back by two routes: C++ listeners that write to locals, and method names sent to a script that
 * writes to the shared trace. TakeTrace is called where a test compares the trace.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

// A screen script that assets bind buttons to by method name.
class ScreenScript : public MonoBehaviour {
public:
    // Returning true marks the message as handled, and other names go on to the base class. The
    // toggle's new state arrives as an int, where nonzero means on.
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override {
        if (method == "OnPlayClick") {
            Trace().push_back("OnPlayClick");
            return true;
        }
        if (method == "OnMusicToggle") {
            Trace().push_back(std::string("OnMusicToggle ") + (std::get<int>(arg) ? "on" : "off"));
            return true;
        }
        return MonoBehaviour::ReceiveMessage(method, arg);
    }
};

}  // namespace

using ControlsTest = UITest;

TEST_F(ControlsTest, ButtonClicksReachCodeAndBoundMethods) {
    RectTransform* rt = Box("Play", canvas, {200, 80});
    Button* button = rt->gameObject()->AddComponent<Button>();
    auto* script = canvas->gameObject()->AddComponent<ScreenScript>();
    // This binding names an object and a method, and the click finds the script through
    // ReceiveMessage. It works beside the listener added below, so one tap must reach both.
    button->onClick.calls.push_back({script->gameObject(), "OnPlayClick"});
    int clicks = 0;
    const int id = button->onClick.AddListener([&] { ++clicks; });
    Tap({640, 360});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"OnPlayClick"});
    // Selected by the press: submit clicks it too.
    EXPECT_EQ(events->currentSelectedGameObject(), rt->gameObject());
    events->SendSubmit();
    EXPECT_EQ(clicks, 2);
    // The id from AddListener is what identifies the lambda for removal. The count staying at 2
    // after the next tap shows that it is gone.
    button->onClick.RemoveListener(id);
    Tap({640, 360});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, InteractableFlagsAndCanvasGroupsLockControls) {
    RectTransform* dialog = MakeRect("Dialog", canvas, {0, 0}, {1, 1}, {0, 0});
    CanvasGroup* group = dialog->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* rt = Box("Ok", dialog, {200, 80});
    Button* button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = rt->GetComponent<Image>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    struct Case {
        bool buttonOn, groupOn;
        int clicks;
        Selectable::SelectionState state;
    };
    // Either flag alone is enough to lock the button: in the last row its own flag is on and the
    // group above it still disables it.
    const Case cases[] = {
        {true, true, 1, Selectable::SelectionState::Selected},
        {false, true, 0, Selectable::SelectionState::Disabled},
        {true, false, 0, Selectable::SelectionState::Disabled},
    };
    for (const Case& c : cases) {
        clicks = 0;
        // The first row's tap leaves the button selected, so the selection is cleared to keep one
        // row's outcome out of the next.
        events->SetSelectedGameObject(nullptr);
        button->SetInteractable(c.buttonOn);
        group->interactable = c.groupOn;
        Tap({640, 360});
        EXPECT_EQ(clicks, c.clicks) << c.buttonOn << c.groupOn;
        EXPECT_EQ(button->currentSelectionState(), c.state) << c.buttonOn << c.groupOn;
    }
    // The disabled tint is shown on the target graphic without changing its own colour.
    EXPECT_EQ(rt->GetComponent<Image>()->color, Color::white);
    // The last row left the button locked, so the disabled tint is the one showing.
    EXPECT_FLOAT_EQ(rt->GetComponent<Image>()->tint.a, button->colors.disabledColor.a);
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOnAndReportsChanges) {
    ToggleGroup* group = canvas->gameObject()->AddComponent<ToggleGroup>();
    auto* script = canvas->gameObject()->AddComponent<ScreenScript>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
    for (int i = 0; i < 3; ++i) {
        // The x offsets are -200, 0 and 200 from the centre at 640, which puts the third toggle at
        // 840.
        RectTransform* rt = Box("T" + std::to_string(i), canvas, {100, 100}, {-200.0f + 200.0f * i, 0});
        RectTransform* check = Box("Check", rt, {50, 50});
        Toggle* t = rt->gameObject()->AddComponent<Toggle>();
        t->graphic = check->GetComponent<Image>();
        // The starting state is set before the listener exists and without notice, so the log
        // holds nothing but changes caused by taps.
        t->SetIsOnWithoutNotify(i == 0);
        t->SetGroup(group);
        t->onValueChanged.AddListener(
            [&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    toggles[2]->onValueChanged.calls.push_back({script, "OnMusicToggle"});
    Tap({840, 360});  // the third
    // The old toggle reports off before the new one reports on. Just the third has the bound
    // method, so the trace gets a single line.
    EXPECT_EQ(log, (std::vector<std::string>{"0-", "2+"}));
    EXPECT_EQ(TakeTrace(), std::vector<std::string>{"OnMusicToggle on"});
    EXPECT_FLOAT_EQ(toggles[0]->graphic->tint.a, 0.0f);
    EXPECT_FLOAT_EQ(toggles[2]->graphic->tint.a, 1.0f);
    log.clear();
    Tap({840, 360});  // the only one on cannot switch off
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_TRUE(log.empty());
    group->allowSwitchOff = true;
    Tap({840, 360});
    EXPECT_EQ(log, std::vector<std::string>{"2-"});
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, ExplicitNavigationMovesTheSelection) {
    std::vector<Button*> b;
    for (int i = 0; i < 3; ++i)
        b.push_back(Box("B" + std::to_string(i), canvas, {100, 50}, {0, 100.0f - 100.0f * i})
                        ->gameObject()
                        ->AddComponent<Button>());
    // Each direction is its own link: setting down on the first does not give the second a way up,
    // so that is set too.
    b[0]->navigation.selectOnDown = b[1];
    b[1]->navigation.selectOnUp = b[0];
    b[1]->navigation.selectOnDown = b[2];
    b[2]->SetInteractable(false);
    b[0]->Select();
    EXPECT_TRUE(events->SendMove(MoveDirection::Down));
    EXPECT_EQ(events->currentSelectedGameObject(), b[1]->gameObject());
    events->SendMove(MoveDirection::Down);  // the next one is not interactable: stay
    EXPECT_EQ(events->currentSelectedGameObject(), b[1]->gameObject());
    events->SendMove(MoveDirection::Up);
    EXPECT_EQ(events->currentSelectedGameObject(), b[0]->gameObject());
    EXPECT_EQ(b[0]->currentSelectionState(), Selectable::SelectionState::Selected);
    EXPECT_EQ(b[1]->currentSelectionState(), Selectable::SelectionState::Normal);
}
