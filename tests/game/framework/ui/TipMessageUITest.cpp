/*
 * Checks the short notices that float in, stay for a while and float out. A request waits in the
 * queue of the notice screen, which is opened if necessary; frames then start the waiting notices
 * one interval apart, and the screen closes once the last one has ended. The interval runs on the
 * wall clock and the animation on game time, so Frame() moves both. Most tests read the result
 * from the children of the screen or from its queue.
 */
#include <gtest/gtest.h>

#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/localisation/LanauageManager.h"
#include "framework/ui/TipMessageUI.h"
#include "tests/game/framework/ui/ScreenFixture.h"
#include "tests/support/ScratchDataFolder.h"

namespace {

class TipMessageUITest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // At least 1 s lies between two starts, while one notice lasts 0.3 + 1.2 + 0.3 = 1.8 s, so
        // two can be visible together. The refs are paths below the root object, and Started()
        // also looks for "Label" by name, so renaming a child means changing both.
        res.Write("UI/Common/TipMessageUI.prefab.json", R"({
          "name": "TipMessageUI",
          "components": [{"type": "RectTransform"},
            {"type": "TipMessageUI", "fields": {"panelGroup": "TipMessage", "tipItemTemplate": {"ref": "Item"},
              "minShowInterval": 1, "FadeInDuration": 0.3, "MoveInDuration": 0.3, "idleSec": 1.2,
              "FadeOutDuration": 0.3, "MoveOutDuration": 0.3, "MoveInHieght": 60, "MoveOutHieght": 60}}],
          "children": [{"name": "Item",
            "components": [{"type": "RectTransform"}, {"type": "CanvasGroup"},
              {"type": "TipMessageUIItem", "fields": {"canvasGroup": {"ref": "Item"}, "showMessageText": {"ref": "Item/Label"}}}],
            "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"},
              {"type": "TextMultipleLanguages"}]}]}]
        })");
        // The {0} is filled from the values of the request. Keys such as star_not_enough are
        // absent here, and the tests that use them count requests or notices instead of comparing
        // texts.
        res.Write("Configs/ExcelExport/LanguageMap.json", R"({"dataArray": [
          {"key": "level_lock", "English": "Pass the level before!", "German": "Erst das Level davor!"},
          {"key": "video_ad_invalid", "English": "No video"},
          {"key": "frag_not_enough", "English": "{0} fragments short"}]})");
        LanauageManager::Instance()->ChangeCurrentLanauage(LanguageType::English);
        clock = 638000000000000000;  // some day in 2022, in ticks
        // From here on the wall clock moves only when Frame() sets it, so the intervals do not
        // depend on how fast the test runs.
        DateTime::SetUtcNowOverride(clock);
    }
    void TearDown() override {
        // Both settings are global. They are undone here and not in the test bodies because gtest
        // runs TearDown even after a failed ASSERT has left the body early.
        DateTime::SetUtcNowOverride(std::nullopt);
        Time::SetTimeScale(1.0f);
        ScreenTest::TearDown();
    }
    // One frame of `dt` seconds on both clocks.
    void Frame(float dt = 0.1f) {
        // The wall clock is set before the step, so the frame already sees the new time. The time
        // scale affects neither clock nor t, which add up the plain dt.
        clock += static_cast<int64_t>(dt * DateTime::TicksPerSecond);
        DateTime::SetUtcNowOverride(clock);
        EngineLoop::Step(dt);
        t += dt;
    }
    // Texts of the notices started so far, in order.
    std::vector<std::string> Started() {
        std::vector<std::string> out;
        // Without an open screen the list is empty, which holds before the first request and again
        // after the screen has closed.
        TipMessageUI* tip = ui->GetPanel<TipMessageUI>();
        if (!tip) return out;
        // Child order is taken as start order. The template is a child too and has to be skipped.
        for (Transform* c : tip->transform()->children())
            if (c->gameObject() != tip->tipItemTemplate.get())
                out.push_back(c->Find("Label")->GetComponent<Text>()->text());
        return out;
    }
    int64_t clock = 0;
    float t = 0.0f;
    ScratchDataFolder data;
};

}  // namespace

TEST_F(TipMessageUITest, NoticesStartOneIntervalApartInRequestOrder) {
    ui->ShowTipMessage("level_lock");
    ui->ShowTipMessage("video_ad_invalid");
    ui->ShowTipMessage("frag_not_enough", {"3"});
    std::vector<std::pair<float, std::string>> starts;
    size_t seen = 0;
    // 40 frames of 0.1 s make 4 s, enough for three starts about 1 s apart.
    for (int i = 0; i < 40; ++i) {
        Frame();
        const std::vector<std::string> s = Started();
        // seen is an index into the list of children, so this relies on finished notices staying
        // in it: if one left, a new text could land below seen and be missed.
        for (; seen < s.size(); ++seen) starts.push_back({t, s[seen]});
    }
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_EQ(starts[0].second, "Pass the level before!");
    EXPECT_EQ(starts[1].second, "No video");
    EXPECT_EQ(starts[2].second, "3 fragments short");
    // t is a sum of float steps, so a gap of exactly 1 s can come out slightly shorter; the small
    // allowance covers that.
    EXPECT_GT(starts[1].first - starts[0].first, 1.0f - 1e-3f);
    EXPECT_GT(starts[2].first - starts[1].first, 1.0f - 1e-3f);
}

TEST_F(TipMessageUITest, EqualWaitingRequestsAreDroppedOthersQueue) {
    ui->ShowTipMessage("star_not_enough", {"5"});
    TipMessageUI* tip = ui->GetPanel<TipMessageUI>();
    ui->ShowTipMessage("star_not_enough", {"5"});  // still waiting: dropped
    ui->ShowTipMessage("star_not_enough", {"6"});  // other values: queued
    ui->ShowTipMessage("star_not_enough", {"5", "x"});
    // Waiting are {5}, {6} and {5, x}. The key alone does not make two requests equal; the whole
    // list of values has to match.
    EXPECT_EQ(tip->queueMessage.size(), 3u);
    Frame();                                       // the first one starts...
    ui->ShowTipMessage("star_not_enough", {"5"});  // ...so the same request shows again
    // The start took one request out and left two, and the repeated one makes three again.
    EXPECT_EQ(tip->queueMessage.size(), 3u);
}

TEST_F(TipMessageUITest, ClosesTheFrameAfterTheLastNoticeEnds) {
    ui->ShowTipMessage("level_lock");
    Frame();  // starts; its sequence lasts 0.3 + 1.2 + 0.3 s
    ASSERT_EQ(Started().size(), 1u);
    TipMessageUI* tip = ui->GetPanel<TipMessageUI>();
    // Counting starts at 1 because the starting frame already moved the sequence by 0.1 s. The
    // limit of 100 ends the loop if the sequence never completes.
    int frames = 1;
    while (!tip->tweenMessage.empty() && frames < 100) {
        Frame();
        ++frames;
    }
    // One frame of slack either way: 17, 18 or 19 frames pass.
    EXPECT_NEAR(frames * 0.1f, 1.8f, 0.1f + 1e-3f);
    EXPECT_EQ(ui->GetPanel<TipMessageUI>(), tip) << "the frame its sequence completed";
    Frame();
    EXPECT_EQ(ui->GetPanel<TipMessageUI>(), nullptr) << "closed on the next one";
    ui->ShowTipMessage("level_lock");
    EXPECT_TRUE(ui->GetPanel<TipMessageUI>()) << "a later request opens a fresh screen";
}

TEST_F(TipMessageUITest, TheIntervalRunsOnTheWallClock) {
    // With game time stopped the first notice cannot end, so the screen stays open for the whole
    // test.
    Time::SetTimeScale(0.0f);
    ui->ShowTipMessage("a");
    ui->ShowTipMessage("b");
    // 12 frames move the wall clock by 1.2 s, past the interval of 1 s.
    for (int i = 0; i < 12; ++i) Frame();
    EXPECT_EQ(Started().size(), 2u) << "game time stood still, the wall clock did not";
}

TEST_F(TipMessageUITest, FirstRequestOpensTheScreenWithItsParameters) {
    LogCapture log;
    ui->ShowTipMessage("level_lock", {"3"});
    TipMessageUI* tip = ui->GetPanel<TipMessageUI>();
    ASSERT_TRUE(tip);
    // The types must be the ones passed on opening, a string for the key and a vector of strings
    // for the values; Arg gives an empty value for another type.
    EXPECT_EQ(tip->Arg<std::string>(0), "level_lock");
    EXPECT_EQ(tip->Arg<std::vector<std::string>>(1), std::vector<std::string>{"3"});
    EXPECT_EQ(log.Messages(LogType::Log).front(), "level_lock") << "every request is logged first";
    EXPECT_FALSE(tip->tipItemTemplate->activeSelf()) << "the template itself never shows";
    tip->OnButtonBackClicked();  // the back key never closes the notices
    EXPECT_EQ(ui->GetPanel<TipMessageUI>(), tip);
}

TEST_F(TipMessageUITest, NoticeFloatsInStaysAndFloatsOut) {
    ui->ShowTipMessage("video_ad_invalid");
    Frame(0.3f);  // started, and moved by the same frame: faded in
    TipMessageUI* tip = ui->GetPanel<TipMessageUI>();
    ASSERT_EQ(Started().size(), 1u);
    // The newest child is the notice that has just started; the template came with the asset and
    // stands before it.
    Transform* notice = tip->transform()->children().back();
    auto* group = notice->GetComponent<CanvasGroup>();
    struct Step {
        float alpha, y;
    };
    // At 0.3 s in, held until 1.5 s, then 0.3 s out to 60 above its rest.
    const Step after[] = {{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 60}};
    // Entry f is compared at 0.3 * (f + 1) s: entries 0 to 4 cover 0.3 s to 1.5 s, and entry 5 is
    // the end at 1.8 s.
    for (size_t f = 0; f < std::size(after); ++f) {
        SCOPED_TRACE(f);
        EXPECT_NEAR(group->alpha, after[f].alpha, 1e-3f);
        EXPECT_NEAR(notice->localPosition().y, after[f].y, 1e-2f);
        // No frame follows the last entry: the screen closes on the frame after the end, and
        // notice and group are plain pointers into it.
        if (f + 1 < std::size(after)) Frame(0.3f);
    }
}
