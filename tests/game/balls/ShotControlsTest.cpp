// The shot controls of the game screen, built from their assets over a running level and driven
// through scripted pointer input: which control acts when, and how each one measures the pointer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "balls/controls/AimingControls.h"
#include "balls/controls/GameKickForceView.h"
#include "balls/controls/SpinPicker.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/events/EventListener.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/widgets/UIPolygon.h"
#include "physics/geometry/ScreenMath.h"
#include "tests/game/support/AimFixture.h"
#include "tests/game/support/DesignCanvasPointer.h"

using namespace Billiard;

namespace {

class ControlEvents : public EventListener {
    EVENT_LISTENER(ControlEvents, EventListener) {
        bind.On(GamePanelEventEnum::KickBall, &ControlEvents::OnKick);
        bind.On(GamePanelEventEnum::ScrollDirection, &ControlEvents::OnScroll);
        bind.On(GamePanelEventEnum::KickPointChange, &ControlEvents::OnKickPoint);
        bind.On(UIEvent::PointerUpKickForceView, &ControlEvents::OnForceUp);
        bind.On(GameEventEnum::ClickCushion, &ControlEvents::OnClick);
        bind.On(GameEventEnum::DragCushion, &ControlEvents::OnDrag);
        bind.On(GameEventEnum::SelectBall, &ControlEvents::OnSelect);
    }
    int kicks = 0, forceUps = 0, clicks = 0, drags = 0, selects = 0, kickPoints = 0;
    std::vector<float> scrolls;
    void OnKick() { ++kicks; }
    void OnScroll(float s) { scrolls.push_back(s); }
    void OnKickPoint() { ++kickPoints; }
    void OnForceUp() { ++forceUps; }
    void OnClick() { ++clicks; }
    void OnDrag() { ++drags; }
    void OnSelect() { ++selects; }
};

class ShotControls : public AimTest {
protected:
    void SetUp() override {
        AimTest::SetUp();
        input = DesignCanvasPointer::Begin();
        events = GameObject::Create("ControlEvents")->AddComponent<ControlEvents>();
        scene.AddBall(0, Vector3(-0.6f, 0, 0));
        target = scene.AddBall(1, Vector3(0.2f, 0, 0.2f));
        StartWithCue(Vector3(0, 0, 1));
        UIManager::Instance()->EnsureCanvasRoot();
        // The handlers are called directly: the event system would route the same presses again.
        UIManager::Instance()->canvasRoot()->GetComponent<EventSystem>()->SetEnabled(false);
        force = Control<GameKickForceView>("ForceBar");
        wheel = Control<GameScrollDirView>("AimWheel");
        touches = Control<GamePanelPoolCueDirection>("TableTouch");
        slider = Control<GameKickDirectionView>("SideAngleSlider");
        spin = Control<GameKickPointView>("SpinIndicator");
        shoot = Control<GameKickBallButton>("ShootButton");
        Frame();
    }
    void TearDown() override {
        TweenManager::KillAll();
        DesignCanvasPointer::End();
        AimTest::TearDown();
    }
    template <class T>
    T* Control(const std::string& name) {
        Transform* layer = UIManager::Instance()->canvasRoot()->transform()->Find("ScenePanel");
        GameObject* go = GameObject::Instantiate(Resources::Load<GameObject>("UI/ShotControls/" + name).get(), layer);
        return go->GetComponent<T>();
    }
    // The pointer at a screen point, pressed or not, for the frame that follows.
    void Pointer(Vector2 p, bool down) {
        if (down) {
            input->Touch(p);
        } else {
            input->Hover(p);
        }
        Input::Update();
    }
    static Vector2 Centre(const Component* c) {
        const Rect r = dynamic_cast<const RectTransform*>(c->transform())->WorldBounds();
        return Vector2(r.x + r.width / 2, r.y + r.height / 2);
    }
    static void SetFlow(GameState state, bool removalPending) {
        game()->SetState(state);
        GlobalValue::WaitClearBall = removalPending ? 1 : 0;
    }

    std::shared_ptr<ScriptedInputSource> input;
    ControlEvents* events = nullptr;
    Ball* target = nullptr;
    GameKickForceView* force = nullptr;
    GameScrollDirView* wheel = nullptr;
    GamePanelPoolCueDirection* touches = nullptr;
    GameKickDirectionView* slider = nullptr;
    GameKickPointView* spin = nullptr;
    GameKickBallButton* shoot = nullptr;
    PointerEventData data;
};

}  // namespace

// Only while aiming with no ball-removal prop pending do the force bar, the spin indicator, the
// table and the shoot button act; the wheel only needs no pending removal to be held, but turns
// the cue only while aiming; the slider always answers.
TEST_F(ShotControls, WhichControlActsInWhichState) {
    struct Case {
        const char* name;
        GameState state;
        bool removal;
        bool force, spin, table, wheel, shoot, slider;
    } cases[] = {
        {"aiming", GameState::AimBall, false, true, true, true, true, true, true},
        {"aiming_with_a_removal_pending", GameState::AimBall, true, false, false, false, false, false, true},
        {"balls_rolling", GameState::UpdateBallAfterKick, false, false, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetFlow(c.state, c.removal);
        events->kicks = 0;

        Pointer(Centre(force) + Vector2(0, 150), true);
        force->OnPointerDown(data);
        EXPECT_EQ(force->isPress, c.force);
        force->isPress = false;

        spin->OnPointerClick(data);
        EXPECT_EQ(UIManager::Instance()->GetPanel<KickPointPanel>() != nullptr, c.spin);
        UIManager::Instance()->Close<KickPointPanel>(false, false);
        game()->Run();

        const Vector2 cloth = Screen(Vector3(0.3f, 0, -0.3f));
        float yaw = Yaw(cue());
        Pointer(cloth, true);
        touches->OnPointerDown(data);
        Pointer(cloth + Vector2(0, 40), true);
        Frame();
        touches->OnPointerUp(data);
        EXPECT_EQ(Yaw(cue()) != yaw, c.table);

        yaw = Yaw(cue());
        Pointer(Centre(wheel), true);
        wheel->OnPointerDown(data);
        Pointer(Centre(wheel) + Vector2(0, 10), true);
        Frame();
        wheel->OnPointerUp(data);
        EXPECT_EQ(Yaw(cue()) != yaw, c.wheel);

        shoot->OnPointerClick(data);
        EXPECT_EQ(events->kicks, c.shoot ? 1 : 0);

        GlobalValue::BallKickAngle = 99;
        Pointer(Centre(slider), true);
        slider->OnPointerDown(data);
        slider->OnPointerUp(data);
        EXPECT_EQ(GlobalValue::BallKickAngle != 99, c.slider);
    }
}

TEST_F(ShotControls, ForceBarMeasuresThePullFromThePressAndFiresAboveTheMinimum) {
    const float fillHeight = dynamic_cast<RectTransform*>(force->pro->transform())->rect().height;
    const Vector2 head = Centre(force->head.get());
    // Pressing on the head and pulling down a tenth of the bar gives a tenth of the force range.
    Pointer(head, true);
    force->OnPointerDown(data);
    EXPECT_NEAR(GlobalValue::PoolCueForcePercent, 0.0f, 1e-3f);
    Pointer(head - Vector2(0, fillHeight * 0.1f), true);
    Frame();
    EXPECT_NEAR(GlobalValue::PoolCueForcePercent, 0.1f, 1e-3f);
    EXPECT_NEAR(GlobalValue::PoolCueForce, force->minForce + 0.1f * (force->maxForce - force->minForce), 1e-3f);
    EXPECT_NEAR(force->pro->fillAmount, 0.1f, 1e-3f);
    // Back at the press point: no force, and a release there does not shoot.
    Pointer(head, true);
    Frame();
    force->OnPointerUp(data);
    EXPECT_EQ(events->kicks, 0);
    EXPECT_EQ(events->forceUps, 1);

    // A press far down the bar counts from just under the head.
    const Vector2 low = head - Vector2(0, fillHeight * 0.5f);
    Pointer(low, true);
    force->OnPointerDown(data);
    const float headHeight = force->head->rect().height;
    EXPECT_NEAR(GlobalValue::PoolCueForcePercent, (fillHeight * 0.5f - 0.8f * headHeight) / fillHeight, 0.02f);
    force->OnPointerUp(data);
    EXPECT_EQ(events->kicks, 1);
    EXPECT_EQ(events->forceUps, 1);
}

TEST_F(ShotControls, AFreeForceBarDrainsAtOneBarASecond) {
    force->UpdateForceView(0.6f);
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_NEAR(GlobalValue::PoolCueForcePercent, 0.3f, 0.021f);
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_NEAR(GlobalValue::PoolCueForcePercent, 0.0f, 1e-5f);
    EXPECT_NEAR(GlobalValue::PoolCueForce, force->minForce, 1e-5f);
    // During the strike (and while the balls roll) the bar neither drains nor samples.
    force->UpdateForceView(0.6f);
    game()->SetState(GameState::PoolCueMove);
    Frame();
    EXPECT_FLOAT_EQ(GlobalValue::PoolCueForcePercent, 0.6f);
}

TEST_F(ShotControls, ShootButtonShowsOnceABallIsTapped) {
    EXPECT_FALSE(shoot->gameObject()->activeSelf());
    for (int i = 0; i < 15; ++i) Frame();  // the clock well past a tap's length
    Pointer(Screen(target->position()), true);
    touches->OnPointerDown(data);
    EXPECT_EQ(events->selects, 1);
    EXPECT_TRUE(shoot->gameObject()->activeSelf());
    // The press picked a ball: it is never a tap on the cloth.
    touches->OnPointerUp(data);
    EXPECT_EQ(events->clicks, 0);
}

TEST_F(ShotControls, TableTouchesTellTapsFromDrags) {
    const Vector2 cloth = Screen(Vector3(0.3f, 0, -0.3f));
    struct Case {
        const char* name;
        int framesHeld;
        Vector2 move;
        int clicks, drags;
    } cases[] = {
        {"quick_tap", 3, {0, 0}, 1, 0},
        {"held_past_the_tap_time", 11, {0, 0}, 0, 0},
        {"one_pixel_is_no_drag", 2, {1, 0}, 1, 0},
        {"a_diagonal_pixel_drags", 2, {1, 1}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events->clicks = events->drags = 0;
        Pointer(cloth, true);
        touches->OnPointerDown(data);
        Pointer(cloth + c.move, true);
        for (int i = 0; i < c.framesHeld; ++i) Frame();
        touches->OnPointerUp(data);
        EXPECT_EQ(events->clicks, c.clicks);
        EXPECT_EQ(events->drags, c.drags);
    }
}

TEST_F(ShotControls, WheelTurnsByItsSpeedAndItsItemsWrap) {
    Pointer(Centre(wheel), true);
    wheel->OnPointerDown(data);
    Pointer(Centre(wheel) + Vector2(0, 10), true);
    Frame();
    ASSERT_EQ(events->scrolls.size(), 1u);
    EXPECT_FLOAT_EQ(events->scrolls[0], -10 * wheel->speedDamp);
    wheel->OnPointerUp(data);

    // Items wrap round a band of three item heights.
    RectTransform* item = wheel->items[0].get();
    const float h = wheel->itemHeight;
    item->SetAnchoredPosition(Vector2(0, 0.9f * h));
    wheel->UpdateItems(0.2f * h);
    EXPECT_NEAR(item->anchoredPosition().y, -1.9f * h, 1e-3f);
    wheel->UpdateItems(-0.2f * h);
    EXPECT_NEAR(item->anchoredPosition().y, 0.9f * h, 1e-3f);
    // A table drag that turns the cue by 8 degrees rolls the wheel along.
    item->SetAnchoredPosition(Vector2(0, -h));
    EventBus::Send(GameEventEnum::GameDragPoolCueAngle, 8.0f);
    EXPECT_NEAR(item->anchoredPosition().y, -h + 8.0f / wheel->speedDamp * 0.8f, 1e-3f);
}

// The shipped wheel's window is covered by its three items however far it rolls, either way.
TEST_F(ShotControls, TheWheelShowsNoGapAsItRolls) {
    const float h = wheel->itemHeight, window = wheel->containerHeight;
    ASSERT_GT(h, 0);
    for (float step : {0.13f * h, -0.17f * h}) {
        for (int i = 0; i < 40; ++i) {
            wheel->UpdateItems(step);
            float top = -1e9f, bottom = 1e9f;
            for (const Ref<RectTransform>& item : wheel->items) {
                top = std::max(top, item->anchoredPosition().y);
                bottom = std::min(bottom, item->anchoredPosition().y - h);
            }
            ASSERT_GE(top, 0.0f) << "a gap at the top after " << i << " steps of " << step;
            ASSERT_LE(bottom, -window) << "a gap at the bottom after " << i << " steps of " << step;
        }
    }
}

TEST_F(ShotControls, SliderSpansFortyFiveDegreesEachWay) {
    const Vector2 centre = Centre(slider);
    const struct {
        float x, angle;
    } cases[] = {{-slider->width / 2 - 30, 45.0f}, {0, 0.0f}, {slider->width / 4, -22.5f}, {slider->width / 2 + 30, -45.0f}};
    for (const auto& c : cases) {
        Pointer(centre + Vector2(c.x, 0), true);
        slider->OnPointerDown(data);
        EXPECT_NEAR(GlobalValue::BallKickAngle, c.angle, 1e-3f) << c.x;
    }
}

// The picker built from its asset: the marker, the kick point, the impact point and the areas.
TEST_F(ShotControls, SpinPickerMapsTheMarkerToKickPointImpactAndArea) {
    UIManager::Instance()->Open<KickPointPanel>();
    for (int i = 0; i < 15; ++i) Frame();  // opened
    EXPECT_FALSE(game()->IsRunning);
    KickPointPanelBall* disc = GameObject::FindObjectOfType<KickPointPanelBall>();
    ASSERT_TRUE(disc);
    const float r = disc->radius;
    struct Case {
        const char* name;
        Vector2 canvas;  // the pointer, canvas units from the centre
        Vector2 kick;
        Vector3 impact;
        int area;
    } cases[] = {
        {"centre", {0, 0}, {0, 0}, {0, 0, 0}, 2},
        {"half_right", {0.5f * r, 0}, {0.5f, 0}, {0.5f, 0, 0}, 6},
        {"past_the_rim_is_clamped", {2.4f * r, 0}, {1, 0}, {1, 0, 0}, 6},
        {"a_hair_right_rounds_to_zero", {0.04f * r, 0}, {0.04f, 0}, {0, 0, 0}, 2},
        {"top", {0, 0.7f * r}, {0, 0.7f}, {0, 0.7f, 0}, 1},
        {"left", {-0.6f * r, 0}, {-0.6f, 0}, {-0.6f, 0, 0}, 5},
        {"low", {0, -0.5f * r}, {0, -0.5f}, {0, -0.5f, 0}, 3},
        {"bottom", {0, -0.9f * r}, {0, -0.9f}, {0, -0.9f, 0}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pointer(ScreenMath::CanvasToScreenPosition(c.canvas), true);
        disc->OnPointerDown(data);
        disc->OnPointerUp(data);
        EXPECT_NEAR(GlobalValue::BallKickPoint.x, c.kick.x, 1e-4f);
        EXPECT_NEAR(GlobalValue::BallKickPoint.y, c.kick.y, 1e-4f);
        EXPECT_TRUE(Near(GlobalValue::PoolCueImpactBallPoint, c.impact, 1e-5f));
        EXPECT_EQ(static_cast<int>(GlobalValue::BallKickArea), c.area);
        for (size_t i = 0; i < disc->selectedImgs.size(); ++i) {
            EXPECT_EQ(disc->selectedImgs[i]->activeSelf(), static_cast<int>(i) + 1 == c.area) << i;
        }
    }
    // The indicator's dot follows the kick point.
    EXPECT_TRUE(Near(Vector3(spin->point->anchoredPosition().x, spin->point->anchoredPosition().y, 0),
                     Vector3(GlobalValue::BallKickPoint.x * spin->radius, GlobalValue::BallKickPoint.y * spin->radius, 0),
                     1e-4f));
    // A marker in no area stores area 0 and shows no highlight.
    for (const Ref<UIPolygon>& p : disc->areaPolygons) p->gameObject()->SetActive(false);
    disc->areaPolygons.clear();
    disc->UpdatePointArea();
    EXPECT_EQ(static_cast<int>(GlobalValue::BallKickArea), 0);
    for (const Ref<GameObject>& img : disc->selectedImgs) EXPECT_FALSE(img->activeSelf());
}

TEST_F(ShotControls, SpinPickerClosesOnABackgroundTapAndNotOnADrag) {
    UIManager::Instance()->Open<KickPointPanel>();
    Frame();
    KickPointPanelBack* back = GameObject::FindObjectOfType<KickPointPanelBack>();
    KickPointPanelBall* disc = GameObject::FindObjectOfType<KickPointPanelBall>();
    ASSERT_TRUE(back && disc);
    const Vector2 corner(60, 60);
    // A drag on the background moves the marker by the drag and keeps the picker open.
    Pointer(corner, true);
    data.position = corner;
    back->OnPointerDown(data);
    Pointer(corner + Vector2(30, 0), true);
    Frame();
    back->OnPointerUp(data);
    EXPECT_TRUE(UIManager::Instance()->GetPanel<KickPointPanel>());
    EXPECT_NEAR(disc->point->localPosition().x, 30.0f, 1e-3f);
    // A tap closes it with the close sound, and the game goes on; closing tells the line.
    events->kickPoints = 0;
    Pointer(corner, true);
    back->OnPointerDown(data);
    Frame();
    back->OnPointerUp(data);
    EXPECT_TRUE(AudioManager::Instance()->dics.contains("ButtonClose"));
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_FALSE(UIManager::Instance()->GetPanel<KickPointPanel>());
    EXPECT_TRUE(game()->IsRunning);
    EXPECT_GE(events->kickPoints, 1);
}
