/*
 * Gives each test a reset engine, a set of small screen assets on disk and a text trace of what
 * the screens did. SetUp writes the assets and then fetches the manager; screens opened through it
 * append their hooks to the trace, and a listener adds the open and close events in between, so
 * the lines show the order of both. Take() returns the lines and empties the trace, so each
 * comparison covers what happened since the previous one.
 */
#pragma once
// Test screens (one per role the screen manager's rules need) and a scratch resource folder
// holding the shipped root canvas and their assets.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventBus.h"
#include "engine/time/EngineLoop.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/UIManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchResourceFolder.h"

// An inline function has one static for the whole program, so test files and fixture write to the
// same vector.
inline std::vector<std::string>& ScreenTrace() {
    static std::vector<std::string> t;
    return t;
}

// Records its hooks in the trace.
class TracedPanel : public UIPanel {
    EVENT_LISTENER(TracedPanel, UIPanel) {}

protected:
    // Each line is the name from the attribute, a space and the hook. The back key test cuts at
    // that space to learn which screen closed.
    void OnOpen() override { ScreenTrace().push_back(panelAttribute.panelName + " OnOpen"); }
    void OnOpenEnd() override { ScreenTrace().push_back(panelAttribute.panelName + " OnOpenEnd"); }
    void OnClose() override { ScreenTrace().push_back(panelAttribute.panelName + " OnClose"); }
    void OnCloseEnd() override { ScreenTrace().push_back(panelAttribute.panelName + " OnCloseEnd"); }
};

// Defines a screen whose attribute takes its name from the class, through #Name, and its folder
// from Dir. TEST_SCREEN(DialogA, "Dialogs") thus belongs to the asset UI/Dialogs/DialogA, the path
// under which SetUp writes it.
#define TEST_SCREEN(Name, Dir)                                            \
    class Name : public TracedPanel {                                     \
        EVENT_LISTENER(Name, TracedPanel) {}                              \
        static UIPanelAttribute PanelAttribute() { return {#Name, Dir}; } \
    }

TEST_SCREEN(MenuPanel, "");  // an empty folder: its asset is UI/MenuPanel
TEST_SCREEN(DialogA, "Dialogs");
TEST_SCREEN(DialogB, "Dialogs");
TEST_SCREEN(DialogC, "Dialogs");
TEST_SCREEN(ClipPanel, "ClipPanel");
// SetUp writes no asset for this one, so opening it takes the path of a failed load.
TEST_SCREEN(MissingPanel, "Nowhere");
// A screen class that forgot its attribute.
class BarePanel : public UIPanel {
    EVENT_LISTENER(BarePanel, UIPanel) {}
};

// Hears the screen events and notes whether the screen was registered at that moment.
class PanelEventLog : public EventListener {
    EVENT_LISTENER(PanelEventLog, EventListener) {
        bind.On(UIEvent::PanelOpen, &PanelEventLog::OnPanelOpen);
        bind.On(UIEvent::PanelClose, &PanelEventLog::OnPanelClose);
    }
    bool ListenOnlyActive() const override { return false; }
    void OnPanelOpen(std::type_index t) { ScreenTrace().push_back("PanelOpen " + Name(t)); }
    // A hide leaves the screen registered, while a close removes it before the event. The suffix
    // tells the two apart: "PanelClose DialogB Dialog registered" after a hide, "PanelClose
    // DialogA Dialog" after a close.
    void OnPanelClose(std::type_index t, UIPanelGroup g) {
        const bool registered = UIManager::Instance()->GetPanel(PanelTypes::Find(Name(t))) != nullptr;
        ScreenTrace().push_back("PanelClose " + Name(t) + " " + ToEnumStr(g) +
                                (registered ? " registered" : ""));
    }
    static std::string Name(std::type_index t) { return PanelClassName(t); }
};

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Leftovers of an earlier test go first; the trace is cleared after them, so lines written
        // during the reset do not reach the new test.
        EngineLoop::Reset();
        TweenManager::KillAll();
        ScreenTrace().clear();
        Canvas::SetScreenSizeOverride({1280, 720});
        std::ifstream canvas(std::string(BILLIARDS_SOURCE_RESOURCES) + "/UI/Root/Canvas.prefab.json");
        std::stringstream text;
        text << canvas.rdbuf();
        res.Write("UI/Root/Canvas.prefab.json", text.str());
        // The last number is the depth the screen takes up in its layer. 100, 50 and 10 differ, so
        // a sum shows which dialogs were counted.
        Screen("UI/MenuPanel.prefab.json", "MenuPanel", "Scene", 0);
        Screen("UI/Dialogs/DialogA.prefab.json", "DialogA", "Dialog", 100);
        Screen("UI/Dialogs/DialogB.prefab.json", "DialogB", "Dialog", 50);
        Screen("UI/Dialogs/DialogC.prefab.json", "DialogC", "Dialog", 10);
        Screen("UI/ClipPanel/ClipPanel.prefab.json", "ClipPanel", "TopDialog", 0, true);
        // Fades alpha from 1 to 0 in 0.5 s, which is 25 frames of 0.02 s.
        res.Write("Anim/Close.anim.json",
                  R"({"length": 0.5, "curves": [{"property": "alpha", "keys": [[0, 1], [0.5, 0]]}]})");
        GameObject::Create("Events")->AddComponent<PanelEventLog>();
        // Fetched last, when the canvas and the screen assets are already in place.
        ui = UIManager::Instance();
    }
    void TearDown() override {
        // Tweens are killed before the reset, so none keeps running on objects of the finished
        // test.
        TweenManager::KillAll();
        EngineLoop::Reset();
        Canvas::SetScreenSizeOverride({0, 0});
    }
    // Writes a minimal asset: a RectTransform and the screen component with its group and depth.
    // The JSON is pasted together without escaping, so the strings must not contain quotes or
    // backslashes. For DialogA the fields become "panelGroup": "Dialog", "renderModelDepth":
    // 100.000000.
    void Screen(const std::string& file, const std::string& type, const std::string& group, float depth,
                bool closeClip = false) {
        std::string fields =
            "\"panelGroup\": \"" + group + "\", \"renderModelDepth\": " + std::to_string(depth);
        // A close clip takes two parts, this field naming the clip without its file extension and
        // the Animation component added below.
        if (closeClip) fields += ", \"closeAnim\": \"Anim/Close\"";
        std::string components =
            R"([{"type": "RectTransform"}, {"type": ")" + type + R"(", "fields": {)" + fields + "}}";
        if (closeClip) components += R"(, {"type": "Animation"})";
        components += "]";
        res.Write(file, R"({"name": ")" + type + R"(", "components": )" + components + "}");
    }
    static std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(ScreenTrace());
        return out;
    }
    // Needs an open screen, as the pointer is not checked.
    static float Z(UIPanel* p) { return p->transform()->localPosition().z; }

    // gtest destroys the fixture after TearDown, so the folder is still there while the engine is
    // reset.
    ScratchResourceFolder res;
    UIManager* ui = nullptr;
};
