/*
 * Checks how the manager opens, hides, closes and reopens screens, and how it handles layer depth,
 * the back key, input locks and open parameters. The screens come from the scratch assets of the
 * fixture, and several tests compare the trace between two actions, so the order of hooks and
 * events counts as much as the result. Time passes when a test steps the loop, mostly in frames of
 * 0.02 s measured against the 0.5 s close clip of ClipPanel. Registered, active and destroyed are
 * separate states, and the checks keep them apart.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/TipMessageUI.h"
#include "tests/game/framework/ui/ScreenFixture.h"

// The assets name their screen component by these class names. The registrations stand here and
// not in the fixture header, which several test files include.
REGISTER_COMPONENT(MenuPanel);
REGISTER_COMPONENT(DialogA);
REGISTER_COMPONENT(DialogB);
REGISTER_COMPONENT(DialogC);
REGISTER_COMPONENT(ClipPanel);
// Opening by name and the lookup in PanelEventLog go from a class name to the class, which needs
// this registration.
REGISTER_PANEL(MenuPanel);
REGISTER_PANEL(DialogA);
REGISTER_PANEL(DialogB);
REGISTER_PANEL(DialogC);
REGISTER_PANEL(ClipPanel);

using UIManagerTest = ScreenTest;

TEST_F(UIManagerTest, AttributePathsCollapseDoubledSlashes) {
    struct Case {
        UIPanelAttribute att;
        const char* path;
    };
    // In the last case, joining UI, the folder and the name with slashes gives UI//a//b//X, which
    // has to come out as UI/a/b/X. An empty folder leaves a doubled slash in the same way.
    const Case cases[] = {{{"HomePanel", ""}, "UI/HomePanel"},
                          {{"TipMessageUI", "Common"}, "UI/Common/TipMessageUI"},
                          {{"GamePanel", "GamePanel"}, "UI/GamePanel/GamePanel"},
                          {{"X", "/a//b/"}, "UI/a/b/X"}};
    for (const Case& c : cases) EXPECT_EQ(c.att.fullPath(), c.path);
}

TEST_F(UIManagerTest, OpeningTwiceReusesTheInstanceAndRunsTheSequenceTwice) {
    std::vector<std::string> callbacks;
    // The arguments are the callback for opening, the callback for closing and the parameters.
    ui->Open<MenuPanel>([&] { callbacks.push_back("opened"); }, nullptr, {1});
    MenuPanel* first = ui->GetPanel<MenuPanel>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform()->parent()->name(), "ScenePanel");
    // The open screen is used again, but its parameters are replaced: the first one is now 2
    // instead of 1.
    ui->Open<MenuPanel>(OpenParams{2});
    EXPECT_EQ(ui->GetPanel<MenuPanel>(), first);
    EXPECT_EQ(first->args().at(0).As<int>(), 2);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"MenuPanel OnOpen", "MenuPanel OnOpenEnd", "PanelOpen MenuPanel",
                                        "MenuPanel OnOpen", "MenuPanel OnOpenEnd", "PanelOpen MenuPanel"}));
    EXPECT_EQ(callbacks.size(), 1u) << "the second open passed no callback";
    EXPECT_EQ(ui->GetPanel("MenuPanel"), first);
    // A screen's own object counts as its root, so the search upwards must stop there and not go
    // on to the layer.
    EXPECT_EQ(UIManager::GetRootNode(first->gameObject()), first->gameObject());
}

TEST_F(UIManagerTest, LayerDepthSumsTheScreensRegisteredBefore) {
    ui->Open<DialogA>();  // depth 100
    ui->Open<DialogB>();  // depth 50
    ui->Open<DialogC>();
    // z is minus the sum of the depths registered earlier in the layer: nothing for A, 100 for B,
    // 100 + 50 = 150 for C.
    EXPECT_FLOAT_EQ(Z(ui->GetPanel<DialogA>()), 0.0f);
    EXPECT_FLOAT_EQ(Z(ui->GetPanel<DialogB>()), -100.0f);
    EXPECT_FLOAT_EQ(Z(ui->GetPanel<DialogC>()), -150.0f);
    // The first flag puts the screen on the stack from which it can be reopened, the second plays
    // the close clip. With both false the screen just goes.
    ui->Close<DialogC>(false, false);
    ui->Close<DialogA>(false, false);
    ui->Open<DialogC>();
    EXPECT_FLOAT_EQ(Z(ui->GetPanel<DialogC>()), -50.0f) << "only B is left before it";
    EXPECT_FLOAT_EQ(Z(ui->GetPanel<DialogB>()), -100.0f) << "placed screens keep their z";
}

TEST_F(UIManagerTest, HideKeepsTheScreenAndCloseDropsItBeforeItsEvent) {
    ui->Open<DialogA>();
    DialogA* a = ui->GetPanel<DialogA>();
    ui->Open<DialogB>();
    // B lies behind A, at -100. Opening it again after the hide must give the same z, as a hidden
    // screen keeps its place.
    const float z = Z(ui->GetPanel<DialogB>());
    Take();
    ui->Hide<DialogB>();
    EXPECT_FALSE(ui->GetPanel<DialogB>()->gameObject()->activeSelf());
    EXPECT_TRUE(ui->GetIsDialogOpened<DialogB>(UIPanelGroup::Dialog));
    ui->Open<DialogB>();
    EXPECT_FLOAT_EQ(Z(ui->GetPanel<DialogB>()), z);
    ui->Close<DialogA>(false, false);
    // The two orders differ. A hide runs both hooks and then sends the event with B still
    // registered; a close sends the event between the hooks, when A is already gone from the
    // manager.
    EXPECT_EQ(Take(), (std::vector<std::string>{"DialogB OnClose", "DialogB OnCloseEnd",
                                                "PanelClose DialogB Dialog registered", "DialogB OnOpen",
                                                "DialogB OnOpenEnd", "PanelOpen DialogB", "DialogA OnClose",
                                                "PanelClose DialogA Dialog", "DialogA OnCloseEnd"}));
    EXPECT_EQ(ui->GetPanel<DialogA>(), nullptr);
    // a is a plain pointer that is still valid here, because the object of a closed screen is
    // destroyed only in the next step. The Ref is there to see that happen.
    Ref<GameObject> gone = a->gameObject();
    EngineLoop::Step(0.016f);
    EXPECT_FALSE(gone);
}

TEST_F(UIManagerTest, AnyDialogOpenedCountsOnlyActiveDialogs) {
    EXPECT_FALSE(ui->AnyDialogOpened());
    ui->Open<DialogA>();
    EXPECT_TRUE(ui->AnyDialogOpened());
    ui->Hide<DialogA>();
    EXPECT_FALSE(ui->AnyDialogOpened());
    // Unlike AnyDialogOpened, this asks whether the screen is registered in the given group, so a
    // hidden one still counts, and the wrong group gives false.
    EXPECT_TRUE(ui->GetIsDialogOpened<DialogA>(UIPanelGroup::Dialog));
    EXPECT_FALSE(ui->GetIsDialogOpened<DialogA>(UIPanelGroup::Scene));
    ui->Open<MenuPanel>();
    EXPECT_FALSE(ui->AnyDialogOpened()) << "a scene screen is no dialog";
}

TEST_F(UIManagerTest, MissingAssetOrAttributeOpensNothing) {
    LogCapture log;
    bool opened = false;
    ui->Open<MissingPanel>([&] { opened = true; }, nullptr, {});
    ui->Open<BarePanel>();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(log.AnyContains("没有找到界面预制UI/Nowhere/MissingPanel"));
    EXPECT_TRUE(log.AnyContains("UIPanelAttribute"));
    // Neither attempt may leave a trace: no hook has run and no open event was sent.
    EXPECT_EQ(Take(), std::vector<std::string>{});
    ui->Close<DialogA>();  // not registered: nothing
    ui->Hide<DialogA>();
    EXPECT_EQ(ui->GetPanel<DialogA>(), nullptr);
}

TEST_F(UIManagerTest, QueuedOpensWaitForTheDialogsAndTheCloseStackReopens) {
    LogCapture log;
    ui->Open<DialogA>();
    ui->OpenQueued<DialogB>();
    ui->OpenQueued<DialogC>();
    ui->UpdateQueuedPanel();
    EXPECT_EQ(ui->GetPanel<DialogB>(), nullptr) << "a dialog is open";
    ui->Close<DialogA>(true, false);
    // No dialog is open any more, so this update takes B from the queue. C stays there, since B is
    // now the open dialog.
    ui->UpdateQueuedPanel();
    EXPECT_TRUE(ui->GetPanel<DialogB>());
    EXPECT_EQ(ui->GetPanel<DialogC>(), nullptr) << "one per update";
    ui->Close<DialogB>(false, false);
    // B was closed without being pushed, so A is the one entry on the stack.
    ui->OpenStackedPanel(UIPanelGroup::Dialog);
    EXPECT_TRUE(ui->GetPanel<DialogA>()) << "A was pushed by its close";
    ui->OpenStackedPanel(UIPanelGroup::TopSDK);
    EXPECT_TRUE(log.AnyContains("OpenStackedPanelError: group none stacked panel TopSDK"));
}

TEST_F(UIManagerTest, BackKeyWalksFromTheTopLayerDown) {
    auto script = std::make_shared<ScriptedInputSource>();
    Input::SetSource(script);
    // The home screen (Scene layer, below) and two dialogs, B registered last.
    auto setUp = [&](UIPanelBackHandle b) {
        ui->Close<DialogA>(false, false);
        ui->Close<DialogB>(false, false);
        ui->Open<MenuPanel>();
        ui->Open<DialogA>();
        ui->Open<DialogB>();
        ui->GetPanel<DialogB>()->backHandleMode = b;
        EngineLoop::Step(0.016f);
        Take();
    };
    // Returns the name of the screen that closed, the part of the first trace line before the
    // space: "DialogB OnClose" gives "DialogB". An empty trace gives "-".
    auto pressBack = [&] {
        script->PressBack();
        Input::Update();
        ui->UpdateKeyBack();
        const std::vector<std::string> t = Take();
        return t.empty() ? std::string("-") : t.front().substr(0, t.front().find(' '));
    };
    struct Case {
        UIPanelBackHandle b;
        const char* closed;  // the screen the back key closes, or "-"
    };
    // Trigger closes B itself, Ignore hands the key on to A below it, and Block ends the walk with
    // nothing closed.
    const Case cases[] = {{UIPanelBackHandle::Trigger, "DialogB"},
                          {UIPanelBackHandle::Ignore, "DialogA"},
                          {UIPanelBackHandle::Block, "-"}};
    for (const Case& c : cases) {
        setUp(c.b);
        EXPECT_EQ(pressBack(), c.closed) << static_cast<int>(c.b);
    }
    // A locked screen takes the key without acting on it.
    setUp(UIPanelBackHandle::Trigger);
    ui->GetPanel<DialogB>()->SetInteractable(false, UIPanel::InteractableMask::Guide);
    EXPECT_EQ(pressBack(), "-");
    // No key, no walk.
    Input::Update();
    ui->UpdateKeyBack();
    EXPECT_TRUE(ui->GetPanel<DialogB>());
    // The input source is global, so the scripted one must not stay for the next test.
    Input::SetSource(nullptr);
}

TEST_F(UIManagerTest, InputLockBitsMustAllBeSetAgain) {
    ui->Open<DialogA>();
    UIPanel* p = ui->GetPanel<DialogA>();
    CanvasGroup* g = p->canvasGroup();
    // Each reason for a lock has its own bit, and input is allowed only while all bits are set.
    // Guide and PanelOperation0 are both cleared, so giving back Guide alone leaves the screen
    // locked.
    p->SetInteractable(false, UIPanel::InteractableMask::Guide);
    p->SetInteractable(false, UIPanel::InteractableMask::PanelOperation0);
    p->SetInteractable(true, UIPanel::InteractableMask::Guide);
    EXPECT_FALSE(g->interactable);
    p->SetInteractable(true, UIPanel::InteractableMask::PanelOperation0);
    EXPECT_TRUE(g->interactable);
    EXPECT_EQ(p->interactableMask(), UIPanel::kAllInteractable);
    // 35 % 32 is 3, so the lock made with 35 is released below with 3.
    p->SetInteractable(false, 35);  // taken modulo 32: bit 3
    EXPECT_FALSE(g->interactable);
    p->SetInteractable(true, 3);
    EXPECT_TRUE(g->interactable);
}

TEST_F(UIManagerTest, AnimatedCloseLocksInputUntilTheClipHasPlayed) {
    int closeCallbacks = 0;
    ui->Open<ClipPanel>(nullptr, [&] { ++closeCallbacks; }, {});
    ClipPanel* p = ui->GetPanel<ClipPanel>();
    // Tells when the object is destroyed; p is used only while this Ref still holds.
    Ref<GameObject> go = p->gameObject();
    p->SubscribeCloseAction([] { ScreenTrace().push_back("CloseAction"); });
    Take();
    ui->Close<ClipPanel>();
    EXPECT_FALSE(p->canvasGroup()->interactable);
    EXPECT_EQ(ui->GetPanel<ClipPanel>(), nullptr) << "unregistered at once";
    // 20 frames are still short of the 0.5 s clip; the 10 frames further down bring the total to
    // 0.6 s, past its end.
    EngineLoop::RunFrames(20, 0.02f);  // 0.4 s
    EXPECT_TRUE(go);
    EXPECT_FALSE(p->canvasGroup()->interactable);
    EXPECT_EQ(closeCallbacks, 0);
    EngineLoop::RunFrames(10, 0.02f);
    EXPECT_FALSE(go) << "destroyed after its 0.5 s clip";
    EXPECT_EQ(closeCallbacks, 1);
    // The first three lines belong to the call to Close, and OnCloseEnd follows after the clip.
    // The event has no "registered" suffix, as the screen had left the manager by then.
    EXPECT_EQ(Take(), (std::vector<std::string>{"ClipPanel OnClose", "CloseAction",
                                                "PanelClose ClipPanel TopDialog", "ClipPanel OnCloseEnd"}));
}

TEST_F(UIManagerTest, DelayOpenWaitsGameTime) {
    ui->DelayOpen<DialogA>(0.5f);
    // 0.4 s is less than the delay of 0.5 s; the next 10 frames reach 0.6 s.
    EngineLoop::RunFrames(20, 0.02f);
    EXPECT_EQ(ui->GetPanel<DialogA>(), nullptr);
    EngineLoop::RunFrames(10, 0.02f);
    EXPECT_TRUE(ui->GetPanel<DialogA>());
}

TEST_F(UIManagerTest, ShowTipMessageOpensTheToastOrQueuesOnIt) {
    res.Write("UI/Common/TipMessageUI.prefab.json",
              R"({"name": "TipMessageUI", "components": [{"type": "RectTransform"},
                  {"type": "TipMessageUI", "fields": {"panelGroup": "TipMessage"}}]})");
    ui->ShowTipMessage("level_lock", {"3"});
    TipMessageUI* tip = ui->GetPanel<TipMessageUI>();
    ASSERT_TRUE(tip);
    // The request that opens the screen waits in the queue like later ones. No frame runs in this
    // test, so nothing is taken out and the second request makes two.
    ASSERT_EQ(tip->queueMessage.size(), 1u);
    EXPECT_EQ(tip->queueMessage[0].key, "level_lock");
    EXPECT_EQ(tip->queueMessage[0].replaces, std::vector<std::string>{"3"});
    ui->ShowTipMessage("star_not_enough");
    EXPECT_EQ(ui->GetPanel<TipMessageUI>(), tip);
    EXPECT_EQ(tip->queueMessage.size(), 2u);
}

TEST_F(UIManagerTest, HideRacesWithTheCloseClip) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas below cannot capture and get the manager as an
        // argument.
        void (*during)(UIManager*);  // while the hide clip plays
        bool registered, active;
    };
    const Case cases[] = {
        {"nothing", [](UIManager*) {}, true, false},
        {"opened again", [](UIManager* m) { m->Open<ClipPanel>(); }, true, true},
        {"closed", [](UIManager* m) { m->Close<ClipPanel>(); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui->Open<ClipPanel>();
        Ref<ClipPanel> panel = ui->GetPanel<ClipPanel>();
        ui->Hide<ClipPanel>();
        EXPECT_TRUE(panel->gameObject()->activeSelf()) << "until the clip has played";
        // 0.2 s into the 0.5 s clip, so the action falls in the middle of it. The 60 frames that
        // follow, 1.2 s, are enough for either clip to end.
        EngineLoop::RunFrames(10, 0.02f);
        c.during(ui);
        EngineLoop::RunFrames(60, 0.02f);
        EXPECT_EQ(ui->GetPanel<ClipPanel>() != nullptr, c.registered);
        // After a close the object is gone, so the Ref has to be tested before it is used.
        EXPECT_EQ(panel && panel->gameObject()->activeSelf(), c.active);
        // The clip locks input while it plays. A screen that stays registered must get it back,
        // whether it ended up hidden or open.
        if (c.registered) {
            EXPECT_TRUE(panel->canvasGroup()->interactable);
        }
        // Clears the screen away for the next case. When the case has closed it already, this call
        // finds nothing registered and does nothing.
        ui->Close<ClipPanel>(false, false);
        EngineLoop::Step(0.02f);
        EXPECT_FALSE(panel);
    }
}

TEST_F(UIManagerTest, ClosingAHiddenScreenDestroysIt) {
    LogCapture log;
    int closeCallbacks = 0;
    ui->Open<ClipPanel>(nullptr, [&] { ++closeCallbacks; }, {});
    Ref<ClipPanel> panel = ui->GetPanel<ClipPanel>();
    ui->Hide<ClipPanel>();
    // 0.6 s, so the hide clip has ended and the screen is inactive.
    EngineLoop::RunFrames(30, 0.02f);
    ASSERT_FALSE(panel->gameObject()->activeSelf());
    Take();
    ui->Close<ClipPanel>();  // animated, but a hidden screen has nothing to play
    // All three lines are there without a frame in between: OnCloseEnd does not wait for a clip.
    EXPECT_EQ(Take(), (std::vector<std::string>{"ClipPanel OnClose", "PanelClose ClipPanel TopDialog",
                                                "ClipPanel OnCloseEnd"}));
    EXPECT_EQ(closeCallbacks, 2) << "once for the hide, once for the close";
    EngineLoop::Step(0.02f);
    EXPECT_FALSE(panel);
    // gtest evaluates the streamed message only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

TEST_F(UIManagerTest, AClosingInstanceCannotCloseItsSuccessor) {
    ui->Open<ClipPanel>();
    Ref<ClipPanel> old = ui->GetPanel<ClipPanel>();
    ui->Close<ClipPanel>();  // its 0.5 s clip starts
    // The closing instance is no longer registered, so this makes a second one while the first
    // still plays its clip.
    ui->Open<ClipPanel>();
    ClipPanel* fresh = ui->GetPanel<ClipPanel>();
    ASSERT_NE(fresh, old.get());
    // The old instance closes itself here although the manager now knows another one of the same
    // class. Going by class alone would take down the new screen.
    old->ClosePanel();
    EXPECT_EQ(ui->GetPanel<ClipPanel>(), fresh);
    EngineLoop::RunFrames(30, 0.02f);
    EXPECT_FALSE(old);
    EXPECT_EQ(ui->GetPanel<ClipPanel>(), fresh);
    fresh->ClosePanel();
    EXPECT_EQ(ui->GetPanel<ClipPanel>(), nullptr);
}

TEST_F(UIManagerTest, CloseStackReopensInReverseOrder) {
    LogCapture log;
    ui->Open<DialogA>();
    ui->Open<DialogB>();
    // A is pushed first and B second, so B comes back first and A after it.
    ui->Close<DialogA>(true, false);
    ui->Close<DialogB>(true, false);
    ui->Open<MenuPanel>();
    ui->Close<MenuPanel>(false, false);  // not pushed
    ui->OpenStackedPanel(UIPanelGroup::Dialog);
    EXPECT_TRUE(ui->GetPanel<DialogB>());
    EXPECT_EQ(ui->GetPanel<DialogA>(), nullptr);
    // A reopened screen gets the parameters of this call, here a single 1.
    ui->OpenStackedPanel(UIPanelGroup::Dialog, nullptr, {1});
    ASSERT_TRUE(ui->GetPanel<DialogA>());
    EXPECT_EQ(ui->GetPanel<DialogA>()->Arg<int>(0), 1);
    // Both entries of the dialog stack have been used up, and MenuPanel was closed without being
    // pushed, so each group must give exactly one error line. The log is cleared for each group to
    // keep the counts apart.
    for (UIPanelGroup group : {UIPanelGroup::Dialog, UIPanelGroup::Scene}) {
        log.Clear();
        ui->OpenStackedPanel(group);
        EXPECT_EQ(log.errors(), std::vector<std::string>{"OpenStackedPanelError: group none stacked panel " +
                                                         ToEnumStr(group)});
    }
    EXPECT_EQ(ui->GetPanel<MenuPanel>(), nullptr);
}

TEST_F(UIManagerTest, OpenParametersReadByPosition) {
    LogCapture log;
    ui->Open<DialogA>(OpenParams{7, std::string("x"), std::vector<std::string>{"a", "b"}});
    DialogA* a = ui->GetPanel<DialogA>();
    EXPECT_EQ(a->Arg<int>(0), 7);
    EXPECT_EQ(a->Arg<std::string>(1), "x");
    EXPECT_EQ(a->Arg<std::vector<std::string>>(2), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(log.errors().empty());
    // Reading past the end is allowed and logs nothing, so optional parameters can be left out.
    // Only a value of another type, as at position 1 below, costs an error line.
    EXPECT_EQ(a->Arg<int>(5), 0) << "missing: empty";
    EXPECT_TRUE(log.errors().empty());
    EXPECT_EQ(a->Arg<int>(1), 0) << "of another type: empty, with an error line";
    EXPECT_EQ(log.errors().size(), 1u);
}

TEST_F(UIManagerTest, OpenByNameNeedsARegisteredClass) {
    LogCapture log;
    EXPECT_TRUE(ui->Open("DialogA", {true}));
    EXPECT_TRUE(ui->GetPanel<DialogA>());
    // No class of this name is registered here. The error line shows the path, in which the name
    // serves as both folder and asset.
    EXPECT_FALSE(ui->Open("ResetPanel", {true}));
    EXPECT_EQ(log.errors(), std::vector<std::string>{"没有找到界面预制UI/ResetPanel/ResetPanel"});
    ui->DelayOpen("DialogB", 0.1f);
    // 10 frames make 0.2 s, past the delay of 0.1 s.
    EngineLoop::RunFrames(10, 0.02f);
    EXPECT_TRUE(ui->GetPanel<DialogB>());
}

TEST_F(UIManagerTest, ItemAwardEventReachesTheManager) {
    LogCapture log;
    // The log is checked with no frame in between, so the manager has to react while the event is
    // being sent.
    EventBus::Send(GameEventEnum::PlayerItemAward, std::string("gold"));
    // The award screen belongs to the game's screens; without it the manager says so.
    EXPECT_TRUE(log.AnyContains("ItemAwardPanel"));
}
