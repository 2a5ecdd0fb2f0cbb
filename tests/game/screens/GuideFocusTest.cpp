// The tutorial's focus overlay over a screen's controls: where its click area, frame and finger
// land for controls pinned by any corner, how the frame closes in, and where a tap goes.
#include "engine/ui/Image.h"
#include "framework/state/GlobalValue.h"
#include "screens/guide/GuideFoucsPanel.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

// A control that counts the overlay's taps; with `next` set, its tap highlights that control, as a
// tutorial step that leads on to the next one does.
class GuideClickProbe : public MonoBehaviour {
public:
    // Raised only by the OnGuideClick message, so an ordinary pointer click that reached the
    // control would not count.
    int clicks = 0;
    Ref<GameObject> next;
    bool ReceiveMessage(std::string_view m, const MessageArg& a) override {
        if (m == "OnGuideClick") {
            ++clicks;
            // The next highlight is requested from inside the handling of the current tap, before
            // the overlay that sent it has finished with that tap.
            if (next) UIManager::Instance()->ShowGuideFoucsMask(next.get());
            return true;
        }
        return MonoBehaviour::ReceiveMessage(m, a);
    }
};

class GuideFocus : public ShippedScreenTest {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        // The canvas size is fixed before the canvas root is ensured and the controls are placed,
        // since the positions and frame sizes in these tests assume 1280 x 720.
        Canvas::SetScreenSizeOverride({1280, 720});
        GlobalValue::RefreshScreenMetrics();
        UIManager::Instance()->EnsureCanvasRoot();
        // A screen of our own holding the controls, filling the canvas as every screen does.
        Transform* layer = UIManager::Instance()->canvasRoot()->transform()->Find("ScenePanel");
        ASSERT_NE(layer, nullptr);
        host = GameObject::Create("Host", layer);
        auto* rt = host->AddComponent<RectTransform>();
        // Anchors on opposite corners with a zero size delta make the host exactly as large as its
        // parent layer.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        host->AddComponent<UIPanel>();
    }
    void TearDown() override {
        // The override is static state on Canvas, so left in place it would carry over into later
        // tests.
        Canvas::SetScreenSizeOverride({0, 0});
        ShippedScreenTest::TearDown();
    }
    // A 120 x 80 control anchored at the host's lower-left corner with `pivot`, its middle at (900, 200).
    RectTransform* Control(const std::string& name, Vector2 pivot) {
        GameObject* go = GameObject::Create(name, host->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot(pivot);
        rt->SetSizeDelta({120, 80});
        // The anchored position places the pivot, so the pivot's distance from the middle is
        // added. With pivot (1, 1) that is (60, 40), giving (960, 240): the control spans 840 to
        // 960 by 160 to 240, and its middle stays at (900, 200).
        rt->SetAnchoredPosition(Vector2(900, 200) + Vector2((pivot.x - 0.5f) * 120, (pivot.y - 0.5f) * 80));
        go->AddComponent<Image>()->raycastTarget = true;
        go->AddComponent<GuideClickProbe>();
        return rt;
    }
    // The parameters are the control to highlight and, optionally, a flag for showing the finger
    // alone. One frame has already run when this returns, which the timing in the tests below
    // includes.
    GuideFoucsPanel* Open(OpenParams params) {
        UIManager::Instance()->Open<GuideFoucsPanel>(std::move(params));
        Frame();
        return UIManager::Instance()->GetPanel<GuideFoucsPanel>();
    }
    // Taken from the bounds and not from the transform's position, which would shift with the
    // pivot and hide the very error the pivot test looks for.
    static Vector2 Middle(const RectTransform* rt) {
        const Rect b = rt->WorldBounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    static int Clicks(RectTransform* control) { return control->GetComponent<GuideClickProbe>()->clicks; }

    GameObject* host = nullptr;
};

}  // namespace


TEST_F(GuideFocus, TheClickAreaFrameAndFingerLandOnTheControlWhateverItsPivot) {
    // Two opposite corners, the centre, a third corner and the middle of an edge, so an offset
    // wrong on just one axis shows up too.
    const Vector2 pivots[] = {{0, 0}, {0.5f, 0.5f}, {1, 1}, {0, 1}, {1, 0.5f}};
    for (const Vector2& pivot : pivots) {
        SCOPED_TRACE(std::to_string(pivot.x) + "," + std::to_string(pivot.y));
        RectTransform* control = Control("Control", pivot);
        GuideFoucsPanel* panel = Open({control->gameObject()});
        ASSERT_NE(panel, nullptr);
        Frames(70);  // the frame has closed in
        const Vector2 centre = Middle(control);
        EXPECT_NEAR((Middle(panel->maskRect.get()) - centre).magnitude(), 0.0f, 0.5f);
        // The click area matches the control exactly, while the frame is 70 larger on each axis:
        // 120 + 70 = 190 and 80 + 70 = 150, or 35 on every side when centred.
        EXPECT_EQ(panel->maskRect->sizeDelta(), Vector2(120, 80));
        EXPECT_NEAR((Middle(panel->foucsRect.get()) - centre).magnitude(), 0.0f, 0.5f);
        EXPECT_NEAR(panel->foucsRect->sizeDelta().x, 190.0f, 0.01f);
        EXPECT_NEAR(panel->foucsRect->sizeDelta().y, 150.0f, 0.01f);
        ASSERT_TRUE(panel->finger->activeSelf());
        EXPECT_NEAR((Middle(panel->finger->GetComponent<RectTransform>()) - centre).magnitude(), 0.0f, 0.5f);
        // The overlay is closed before the control it points at is destroyed, and two frames pass
        // before the next round builds another control of the same name.
        UIManager::Instance()->Close<GuideFoucsPanel>(false, false);
        GameObject::DestroyImmediate(control->gameObject());
        Frames(2);
    }
}

TEST_F(GuideFocus, TheFrameClosesInFromBeyondTheCanvasAndOnlyThenShowsTheFinger) {
    RectTransform* control = Control("Cue", {0.5f, 0.5f});
    GuideFoucsPanel* panel = Open({control->gameObject()});
    ASSERT_NE(panel, nullptr);
    // Still at least 1370 x 810 after the frame that Open ran, so the closing starts with the
    // frame's edges outside the canvas.
    EXPECT_GE(panel->foucsRect->sizeDelta().x, 1280.0f + 90.0f);
    EXPECT_GE(panel->foucsRect->sizeDelta().y, 720.0f + 90.0f);
    EXPECT_FALSE(panel->finger->activeSelf());
    EXPECT_TRUE(panel->back->gameObject()->activeSelf());
    EXPECT_TRUE(Photograph("screen_guide_focus_closing"));
    // At 60 frames a second this stops just short of one second, with the frame still shrinking;
    // the 8 frames further down carry it past that mark, when the finger appears.
    Frames(54);  // 0.9 s
    EXPECT_FALSE(panel->finger->activeSelf()) << "the finger waits for the frame";
    EXPECT_GT(panel->foucsRect->sizeDelta().x, 190.0f);
    Frames(8);
    EXPECT_TRUE(panel->finger->activeSelf());
    EXPECT_NEAR(panel->back->color.a, 0.6f, 0.01f);
    EXPECT_TRUE(Photograph("screen_guide_focus"));
}

TEST_F(GuideFocus, ATapOnTheHighlightReachesTheControlAndATapBesideItGoesNowhere) {
    RectTransform* control = Control("Cue", {0, 0});
    RectTransform* other = Control("Other", {0.5f, 0.5f});
    // Moved well away from the highlight: the frame around the first control ends at 805 to 995 by
    // 125 to 275, so a tap at (300, 500) lands in the dark.
    other->SetAnchoredPosition({300, 500});
    Open({control->gameObject()});
    Frames(70);
    Click(Middle(other));
    EXPECT_EQ(Clicks(other), 0) << "the darkness takes the tap";
    EXPECT_EQ(Clicks(control), 0);
    // A tap in the dark must leave the overlay open, otherwise the tap on the highlight below
    // would prove nothing.
    ASSERT_NE(UIManager::Instance()->GetPanel<GuideFoucsPanel>(), nullptr);

    Click(Middle(control));
    EXPECT_EQ(Clicks(control), 1);
    EXPECT_EQ(Clicks(other), 0);
    // Gives the overlay time to finish closing before the test looks for it.
    Frames(30);
    EXPECT_EQ(UIManager::Instance()->GetPanel<GuideFoucsPanel>(), nullptr) << "the tap closes the overlay";
    Click(Middle(control));
    EXPECT_EQ(Clicks(control), 1) << "once closed it passes nothing on";
}

TEST_F(GuideFocus, ATapThatLeadsToTheNextStepHighlightsTheNextControl) {
    RectTransform* first = Control("Cue", {0.5f, 0.5f});
    RectTransform* second = Control("Equip", {0.5f, 0.5f});
    // Control puts everything at the same middle, so without this move both taps would land on one
    // spot and could not tell the two steps apart.
    second->SetAnchoredPosition({300, 500});
    first->GetComponent<GuideClickProbe>()->next = second->gameObject();
    Open({first->gameObject()});
    Frames(70);
    Click(Middle(first));
    // Long enough for the first overlay to finish closing as well as for the new frame to close
    // in; a late close that took the new highlight down would show here.
    Frames(70);
    auto* panel = UIManager::Instance()->GetPanel<GuideFoucsPanel>();
    ASSERT_NE(panel, nullptr) << "the next step's overlay is up";
    EXPECT_EQ(panel->foucsTarget.get(), second);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    Click(Middle(second));
    EXPECT_EQ(Clicks(second), 1);
    // The first control stays at one click, so the second tap was not also sent to the previous
    // target.
    EXPECT_EQ(Clicks(first), 1);
}

TEST_F(GuideFocus, OnlyTheFingerLeavesTheScreenLitAndItsClickAreaPassesTheTapOn) {
    RectTransform* control = Control("Back", {1, 1});
    // The second parameter asks for the finger alone. With no frame to wait for, the finger is
    // expected after the single frame that Open runs.
    GuideFoucsPanel* panel = Open({control->gameObject(), true});
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->finger->activeSelf()) << "at once";
    EXPECT_FALSE(panel->foucsRect->gameObject()->activeSelf());
    EXPECT_FALSE(panel->back->gameObject()->activeSelf());
    EXPECT_NEAR((Middle(panel->finger->GetComponent<RectTransform>()) - Middle(control)).magnitude(), 0.0f, 0.5f);
    Click(Middle(control));
    EXPECT_EQ(Clicks(control), 1);
}

TEST_F(GuideFocus, WithoutATargetNeitherFrameNorClickAreaShows) {
    // Empty parameters still open the panel, but the parts that need a target stay hidden.
    GuideFoucsPanel* panel = Open({});
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->foucsRect->gameObject()->activeSelf());
    EXPECT_FALSE(panel->maskRect->gameObject()->activeSelf());
    EXPECT_FALSE(panel->finger->activeSelf());
}
