/*
 * Gives UI tests a ready scene and steps it by hand, with no real input or clock. SetUp fixes the
 * screen size, then creates the event system and the root canvas that tests hang their rects on.
 * Frame feeds one pointer sample to that event system and moves the shared clock on, so a gesture
 * is a run of Frame calls in time order.
 */
#pragma once
// A canvas at the 1280 x 720 design size with an event system, and helpers to build rect trees and
// to drive the pointer frame by frame.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/EngineFixture.h"

class UITest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TweenManager::KillAll();
        // Set before MakeCanvas, whose forced update would otherwise lay the canvas out for
        // another screen size. The override is static and outlives the test, hence the call in
        // TearDown.
        Canvas::SetScreenSizeOverride({1280.0f, 720.0f});
        GameObject* es = GameObject::Create("EventSystem");
        events = es->AddComponent<EventSystem>();
        canvas = MakeCanvas("Canvas");
    }
    void TearDown() override {
        TweenManager::KillAll();
        Canvas::SetScreenSizeOverride({0.0f, 0.0f});
        EngineTest::TearDown();
    }

public:
    RectTransform* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* go = GameObject::Create(name);
        auto* rt = go->AddComponent<RectTransform>();
        go->AddComponent<CanvasScaler>();
        Canvas* c = go->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        go->AddComponent<GraphicRaycaster>();
        Canvas::ForceUpdateCanvases();
        return rt;
    }

    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 anchorMin,
                                   Vector2 anchorMax, Vector2 sizeDelta, Vector2 anchoredPosition = {0, 0},
                                   Vector2 pivot = {0.5f, 0.5f}) {
        GameObject* go = GameObject::Create(name, parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchorMin(anchorMin);
        rt->SetAnchorMax(anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(sizeDelta);
        rt->SetAnchoredPosition(anchoredPosition);
        return rt;
    }
    // A centred box of the given size with an image that catches the pointer.
    static RectTransform* Box(const std::string& name, Transform* parent, Vector2 size, Vector2 at = {0, 0}) {
        // Both anchors sit on the parent's centre, so the size delta is the box's whole size and
        // the position is an offset from that centre.
        RectTransform* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, size, at);
        rt->gameObject()->AddComponent<Image>();
        return rt;
    }

protected:
    // Screen points: the canvas centre is (640, 360).
    void Frame(Vector2 p, bool press = false, bool release = false) {
        PointerFrame f;
        f.position = p;
        f.pressedThisFrame = press;
        f.releasedThisFrame = release;
        // Time moves before the event system sees the sample, so the first frame of a test is at
        // 1/60 s, not 0.
        now += 1.0f / 60.0f;
        events->Process(f, now);
    }
    void Tap(Vector2 p) {
        // Hovers first, then presses and releases on frames of their own: three frames, about 0.05
        // s in all.
        Frame(p);
        Frame(p, true);
        Frame(p, false, true);
    }
    std::string TopmostAt(Vector2 p) {
        std::vector<RaycastResult> hits;
        EventSystem::RaycastAll(p, hits);
        // Relies on RaycastAll putting the front hit first; "-" stands for no hit, so a miss
        // compares as a plain string.
        return hits.empty() ? "-" : hits.front().gameObject->name();
    }

    EventSystem* events = nullptr;
    RectTransform* canvas = nullptr;
    float now = 0.0f;
};
