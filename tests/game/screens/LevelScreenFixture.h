#pragma once
// A level of the shipped game scene with its screens from the assembled resources, on an
// offscreen 1280 x 720 renderer, driven by a scripted pointer and photographed. Videos end by
// themselves after a tenth of a second.
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "flow/game/GameManager.h"
#include "framework/sdk/HalverySDK.h"
#include "tests/game/screens/ScreenFixture.h"
#include "tests/game/support/GameSceneFixture.h"

class LevelScreenTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        TweenManager::KillAll();
        TarvoSdk::Reset();
        TarvoSdk::settings().adSeconds = 0.1f;
        TarvoSdk::settings().interstitialSeconds = 0.1f;
        HalverySDK::Instance()->Init();
        display = Display::OpenOffscreen(1280, 720);
        ASSERT_NE(display, nullptr);
        script = std::make_shared<ScriptedInputSource>();
        Input::SetSource(script);
    }
    void TearDown() override {
        Input::SetSource(nullptr);
        Input::Reset();
        TarvoSdk::Reset();
        TextRunCache::ForgetRenderer(display->renderer());
        GameSceneTest::TearDown();
        display.reset();
    }

    static Billiard::GameManager* game() { return Billiard::GameManager::Instance(); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) EngineLoop::Step(1.0f / 60.0f);
    }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // Starts level `id` and lets its first round begin.
    void Play(const std::string& id) {
        GlobalValue::SetCurLevelID(id);
        scene()->StartGame();
        Frames(2);
    }
    template <class T>
    static T* Panel() {
        return UIManager::Instance()->GetPanel<T>();
    }
    // The object at `path` below screen T; null when either is missing.
    template <class T>
    static Transform* Part(const std::string& path) {
        T* panel = Panel<T>();
        return panel ? panel->transform()->Find(path) : nullptr;
    }
    void Click(Vector2 at) {
        script->Hover(at);
        script->Touch(at);
        script->Release();
        Frames(3);
    }
    void ClickOn(Transform* t) {
        ASSERT_NE(t, nullptr);
        Vector3 c[4];
        static_cast<RectTransform*>(t)->GetWorldCorners(c);
        Click({(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f});
    }
    // Over the cloth's green, so the dialogs show as they do over a table.
    bool Photograph(const std::string& name) { return PhotographScreens(display->renderer(), name, {20, 40, 30, 255}); }
    static int Tracked(const std::string& category) {
        int n = 0;
        for (const auto& e : TarvoSdk::trackedEvents()) n += e.category == category;
        return n;
    }

    std::unique_ptr<Display> display;
    std::shared_ptr<ScriptedInputSource> script;
};
