// The shipped shop screen, opened through the screen manager and bought from with the pointer:
// today's offers live in the daily record and are drawn again on a new day; prices, shortages,
// videos and the double stars' fly-in.
#include <optional>

#include "engine/render/Camera.h"
#include "engine/time/DateTime.h"
#include "engine/ui/RectTransform.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/items/ItemManager.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/localisation/LanauageManager.h"
#include "framework/sdk/HalverySDK.h"
#include "screens/shop/ShopDailyPicks.h"
#include "screens/shop/ShopOffers.h"
#include "screens/shop/ShopPanel.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

using Daily = PlayerDataManager::PlayerDailyData;

// Drives the shop as a player would: SetUp fixes the local clock, Open shows the panel, Part finds
// a piece of it by path, and Tap scrolls to that piece and clicks it. The results are then read
// from two places, the saved daily record through today() and the nodes on screen, so a test can
// tell whether both agree.
class ShopScreen : public ShippedScreenTest {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        // The offers belong to a calendar day, so the clock is fixed before the shop first opens;
        // otherwise a run across midnight could draw them twice.
        SetLocalNow(DateTime::FromDate(2025, 3, 10, 10, 0));
        // Rewarded videos are cut to a fifth of a second so that the short wait in WatchVideo is
        // enough.
        TarvoSdk::settings().adSeconds = 0.2f;
        HalverySDK::Instance()->Init();
        Frames(2);
    }
    void TearDown() override {
        // The panel is closed while the engine still runs, with two frames to finish, and only
        // then does the clock go back to real time and the base fixture shut down.
        UIManager::Instance()->Close<ShopPanel>(false, false);
        Frames(2);
        DateTime::SetUtcNowOverride(std::nullopt);
        ShippedScreenTest::TearDown();
    }
    static void SetLocalNow(DateTime local) {
        // The override takes UTC ticks, so the machine's offset is subtracted. With an offset of
        // 7200 seconds, local 10:00 is set as 08:00 UTC, and the test sees the same local day in
        // any time zone.
        DateTime::SetUtcNowOverride(local.Ticks - DateTime::LocalOffsetSeconds() * DateTime::TicksPerSecond);
    }
    static ItemManager* items() { return ItemManager::Instance(); }
    // A reference into the live record, not a copy: writing through it changes what the shop reads
    // next.
    static Daily& today() { return *PlayerDataManager::Instance()->PlayerDailyDataAccess()->saveData(); }
    static int gold() { return items()->GetItemCount(ItemKey::gold); }

    // Needs 40 frames before the content is looked at. The errors come from the whole captured
    // log, so one logged before the opening also fails the test unless the log was cleared.
    ShopPanel* Open() {
        UIManager::Instance()->Open<ShopPanel>();
        Frames(40);
        for (const std::string& e : log.errors()) {
            // The award and more-stars dialogs are part of the program only once they are built.
            if (e.find("ItemAwardPanel") == std::string::npos && e.find("MoreGoldPanel") == std::string::npos)
                ADD_FAILURE() << e;
        }
        return UIManager::Instance()->GetPanel<ShopPanel>();
    }
    void Reopen() {
        UIManager::Instance()->Close<ShopPanel>(false, false);
        Frames(3);
        // A fatal assertion leaves only this helper; the calling test carries on after it.
        ASSERT_NE(Open(), nullptr);
    }
    // The path is relative to the scrolling row. Gives null when the shop is not open, the path
    // does not exist or the object lacks the component, so callers can assert on the result.
    template <class T>
    T* Part(const std::string& path) const {
        ShopPanel* shop = UIManager::Instance()->GetPanel<ShopPanel>();
        Transform* t = shop ? shop->transform()->Find("Row/Content/" + path) : nullptr;
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    Camera* ModelCamera() const {
        // Unlike Part, this checks nothing for null, so the shop must be open.
        return UIManager::Instance()->GetPanel<ShopPanel>()->transform()->Find("ModelCamera")->gameObject()->GetComponent<Camera>();
    }
    ShopItemNode* CueNode() const { return Part<ShopItemNode>("CueAndFrag/Content/Cue"); }
    // Slots count from 1 and match the indexes of the saved offers, where index 0 is the whole
    // cue.
    ShopItemNode* FragNode(int slot) const { return Part<ShopItemNode>("CueAndFrag/Content/Frag" + std::to_string(slot)); }
    // Closes what the last tap opened, scrolls the row so that `part` shows, then taps it.
    void Tap(MonoBehaviour* part) {
        ASSERT_NE(part, nullptr);
        // A dialog left from the last tap would lie over the row and take the click.
        CloseStoreDialogs();
        auto* content = static_cast<RectTransform*>(UIManager::Instance()->GetPanel<ShopPanel>()->content.get());
        const float x = Centre(part->transform()).x;
        // A part whose centre is outside 80 to 1200 is brought to 640, the middle of the row. For
        // a centre at 1500 the content moves 860 to the left; parts already in view are not
        // scrolled.
        if (x > 1200 || x < 80) content->SetAnchoredPosition(content->anchoredPosition() - Vector2(x - 640, 0));
        Frames(2);
        ClickOn(part->transform());
    }
    // Looks at the whole parent chain, so an active object under a hidden parent counts as not
    // shown; a null reference does too.
    static bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
    // The more-stars dialog was asked for: open when the program has it, else the logged miss.
    bool MoreGoldAsked() const {
        // An old log entry would satisfy this as well, so the log must be cleared before the tap
        // being tested.
        return UIManager::Instance()->GetPanel("MoreGoldPanel") != nullptr || log.AnyContains("UI/MoreGoldPanel/MoreGoldPanel");
    }
    void WatchVideo() { Frames(30); }
};

TEST_F(ShopScreen, TodaysOffersStayForTheDayAndRenewOnTheNext) {
    items()->AddItemCount("cue1", 1);
    // Enough for any one pack, since the dearest costs 15.
    items()->AddItemCount(ItemKey::gold, 100);
    ASSERT_NE(Open(), nullptr);

    ASSERT_TRUE(today().shopCueFragSaveDatas);
    // Copied, so the later comparisons are with the first draw even if the record is rewritten.
    const std::vector<std::optional<ItemDataExten>> offers = *today().shopCueFragSaveDatas;
    ASSERT_EQ(offers.size(), 4u);
    ASSERT_TRUE(offers[0]);
    const std::string cue = offers[0]->item.item;
    EXPECT_NE(cue, "cue1") << "an owned cue is never offered whole";
    EXPECT_EQ(offers[0]->price, ItemData(ItemKey::gold, PoolCueManager::Instance()->GetPoolCueBuyCost(cue)->count));
    // A set drops duplicates, so three entries after three packs prove that no cue came up twice.
    std::set<std::string> packCues;
    for (size_t i = 1; i < offers.size(); ++i) {
        ASSERT_TRUE(offers[i]);
        const int n = offers[i]->item.count;
        EXPECT_TRUE(n == 5 || n == 10 || n == 15) << n;
        EXPECT_EQ(offers[i]->price, ItemData(ItemKey::gold, n)) << "a pack costs a star per fragment";
        EXPECT_NE(offers[i]->item.item, "frag_" + cue);
        packCues.insert(offers[i]->item.item);
    }
    EXPECT_EQ(packCues.size(), 3u) << "three different cues";
    EXPECT_GT(today().shopDiscountItemCount, 0);
    EXPECT_NE(today().shopDiscountItemID, cue) << "the day's two whole cues differ";
    EXPECT_EQ(CueNode()->data, offers[0]);
    EXPECT_EQ(FragNode(2)->data, offers[2]);

    // A pack bought today stays bought today.
    const std::string frag = offers[1]->item.item;
    const int n = offers[1]->item.count;
    Tap(FragNode(1));
    EXPECT_EQ(items()->GetItemCount(frag), n);
    // The award panel is looked up by name, and this block is skipped when it is not registered or
    // did not open.
    if (PanelType award = PanelTypes::Find("ItemAwardPanel"); award && UIManager::Instance()->GetPanel(award)) {
        Frames(2);
        EXPECT_FALSE(ModelCamera()->enabled()) << "the offers' models do not show through the award";
        CloseStoreDialogs();
        EXPECT_TRUE(ModelCamera()->enabled());
    }
    EXPECT_EQ(gold(), 100 - n);
    EXPECT_TRUE(Shown(FragNode(1)->bought));
    EXPECT_FALSE(Shown(FragNode(1)->priceBox));
    Tap(FragNode(1));
    EXPECT_EQ(items()->GetItemCount(frag), n) << "bought once a day";

    const std::string discount = today().shopDiscountItemID;
    Reopen();
    EXPECT_EQ(*today().shopCueFragSaveDatas, offers);
    EXPECT_EQ(CueNode()->data, offers[0]);
    EXPECT_TRUE(Shown(FragNode(1)->bought));
    EXPECT_FALSE(Shown(FragNode(2)->bought));
    EXPECT_EQ(today().shopDiscountItemID, discount);

    // The next day everything is drawn again and nothing is bought.
    SetLocalNow(DateTime::FromDate(2025, 3, 11, 8, 0));
    // The date change takes effect on opening, so the shop is closed and opened again under the
    // new clock.
    Reopen();
    EXPECT_EQ(DateTime(today().date).Day(), 11);
    ASSERT_TRUE(today().shopCueFragSaveDatas);
    EXPECT_FALSE(today().shopCueFragBought);
    EXPECT_FALSE(Shown(FragNode(1)->bought));
    EXPECT_GT(today().shopDiscountItemCount, 0);
    EXPECT_EQ(FragNode(1)->data, (*today().shopCueFragSaveDatas)[1]);
}

TEST_F(ShopScreen, EveryCueOwnedLeavesFragmentsOnlyAndNoPacksWithEveryCueAtItsTop) {
    PoolCueManager* cues = PoolCueManager::Instance();
    // With each cue owned there is nothing left to offer whole: slot 0 stays in the list but
    // empty, and the discount falls back to fragments.
    for (const PoolCueLevelConfigsData* row : cues->GetPoolCueBaseConfigDatas()) items()->AddItemCount(row->cueid, 1);
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE((*today().shopCueFragSaveDatas)[0]);
    EXPECT_FALSE(CueNode()->gameObject()->activeSelf());
    EXPECT_TRUE(today().shopDiscountItemID.starts_with("frag_")) << today().shopDiscountItemID;

    // Every cue at its top: nothing to draw, the section and the discount hide.
    UIManager::Instance()->Close<ShopPanel>(false, false);
    Frames(3);
    // A new day is needed here, because the offers drawn on the 10th would otherwise be kept.
    SetLocalNow(DateTime::FromDate(2025, 3, 12, 8, 0));
    auto& levels = PlayerDataManager::Instance()->PlayerDataAccess()->saveData()->cueLevels;
    // Starts from an empty map, then puts each cue at its own maximum, so no fragments are of use.
    levels.emplace();
    for (const PoolCueLevelConfigsData* row : cues->GetPoolCueBaseConfigDatas())
        (*levels)[row->cueid] = cues->GetPoolCueMaxLevel(row->cueid);
    ASSERT_NE(Open(), nullptr);
    for (const auto& offer : *today().shopCueFragSaveDatas) EXPECT_FALSE(offer);
    EXPECT_FALSE(Part<ShopCueAndFragView>("CueAndFrag")->gameObject()->activeSelf());
    EXPECT_FALSE(Part<ShopDiscountView>("Discount/Offer")->gameObject()->activeSelf());
    EXPECT_EQ(today().shopDiscountItemCount, 0) << "nothing stored: tried again next time";
}

// The product is rounded up: 0.7 x 15 = 10.5 gives 11, and 0.7 x 37 = 25.9 gives 26. The cases 10,
// 20 and 100 come out whole and guard against a float error pushing 7 up to 8. A price of 0 stays
// 0.
TEST(ShopDiscount, PriceIsSeventyPercentRoundedUp) {
    const struct {
        float discount;
        int price, expected;
    } cases[] = {{0.7f, 5, 4}, {0.7f, 10, 7}, {0.7f, 15, 11}, {0.7f, 20, 14}, {0.7f, 100, 70},
                 {0.7f, 1, 1}, {0.7f, 0, 0},  {0.5f, 5, 3},   {0.7f, 37, 26}};
    for (const auto& c : cases)
        EXPECT_EQ(ShopDiscountView::DiscountPrice(c.discount, c.price), c.expected) << c.discount << " x " << c.price;
}

TEST_F(ShopScreen, TooFewStarsSpendsNothing) {
    items()->AddItemCount(ItemKey::gold, 3);
    ASSERT_NE(Open(), nullptr);
    ShopItemNode* cue = CueNode();
    ASSERT_TRUE(cue->data);
    // The test means something only if the cue costs more than the 3 stars held.
    ASSERT_GT(cue->data->price.count, 3);
    log.Clear();
    Tap(cue);
    EXPECT_TRUE(log.AnyContains("star_not_enough"));
    EXPECT_TRUE(MoreGoldAsked());
    EXPECT_EQ(gold(), 3);
    EXPECT_FALSE(items()->HaveItem(cue->data->item.item));
    EXPECT_FALSE(Shown(cue->bought));

    // The discount asks for the missing stars, without the notice.
    auto* discount = Part<ShopDiscountView>("Discount/Offer");
    ASSERT_GT(discount->discountPrice, 3);
    // Removes the notice and dialog request caused by the cue, so the checks below see only the
    // discount's tap.
    log.Clear();
    Tap(discount);
    EXPECT_FALSE(log.AnyContains("star_not_enough"));
    EXPECT_TRUE(MoreGoldAsked());
    if (UIPanel* more = UIManager::Instance()->GetPanel("MoreGoldPanel")) {
        // The dialog's first argument is the shortage: a discount price of 11 with 3 stars held
        // asks for 8.
        EXPECT_EQ(more->Arg<int>(0), discount->discountPrice - 3);
    }
    EXPECT_EQ(gold(), 3);
    EXPECT_FALSE(today().isShopBuyDiscount);

    // Enough stars: the discount sells once.
    items()->AddItemCount(ItemKey::gold, 100);
    const int before = gold();
    Tap(discount);
    EXPECT_EQ(gold(), before - discount->discountPrice);
    EXPECT_EQ(items()->GetItemCount(discount->item.item), discount->item.count);
    EXPECT_TRUE(today().isShopBuyDiscount);
    EXPECT_TRUE(Shown(discount->boughtObj));
    // The second tap must leave the balance as it was after the first sale.
    Tap(discount);
    EXPECT_EQ(gold(), before - discount->discountPrice);
}

TEST_F(ShopScreen, StarPicksOneFreeThenOneVideoEach) {
    ASSERT_NE(Open(), nullptr);
    auto* picks = Part<ShopPickStarView>("StarPick/Offer");
    ASSERT_NE(picks, nullptr);
    EXPECT_TRUE(Shown(picks->free));
    Tap(picks);
    EXPECT_EQ(gold(), 2) << "the first pick is free";
    EXPECT_FALSE(Shown(picks->free));
    EXPECT_TRUE(Shown(picks->adValid));
    // Running totals, not rewards: after the free 2 stars the three videos add 3, 4 and 5.
    const int expected[] = {5, 9, 14};
    for (int total : expected) {
        Tap(picks);
        WatchVideo();
        EXPECT_EQ(gold(), total);
    }
    // The free pick counts too, so one free and three videos make 4.
    EXPECT_EQ(today().shopStarPickBuyCount, 4);
    EXPECT_TRUE(Shown(picks->bought));
    Tap(picks);
    WatchVideo();
    EXPECT_EQ(gold(), 14) << "four picks a day";
}

TEST_F(ShopScreen, NoVideoNoReward) {
    // Marks the free pick as used, so the next one needs a video.
    today().shopStarPickBuyCount = 1;
    TarvoSdk::settings().rewarded = TarvoSdk::AdState::Unavailable;
    ASSERT_NE(Open(), nullptr);
    auto* picks = Part<ShopPickStarView>("StarPick/Offer");
    EXPECT_TRUE(Shown(picks->adInvilid));
    log.Clear();
    Tap(picks);
    WatchVideo();
    EXPECT_TRUE(log.AnyContains("video_ad_invalid"));
    EXPECT_EQ(gold(), 0);
    // A failed video must not use up one of the day's picks.
    EXPECT_EQ(today().shopStarPickBuyCount, 1);
}

TEST_F(ShopScreen, PropPickSellsTodaysPropOnce) {
    items()->AddItemCount(ItemKey::gold, 50);
    ASSERT_NE(Open(), nullptr);
    auto* pick = Part<ShopPickPropView>("PropPick/Offer");
    ASSERT_TRUE(pick->item);
    EXPECT_GE(today().shopPropPickItemID, 1);
    // The stored id counts from 1, so the valid range is 1 to the size of the list, and 0 is not a
    // pick.
    EXPECT_LE(today().shopPropPickItemID, static_cast<int>(pick->items.size()));
    // Copied before the tap, so the checks do not depend on what the view holds after the sale.
    const ItemDataExten offer = *pick->item;
    Tap(pick);
    // The day's prop may be priced in stars or in a video. A price of 5 stars leaves 45 of the 50,
    // while a video leaves all 50.
    if (offer.price.item == ItemKey::Video) WatchVideo();
    EXPECT_EQ(items()->GetItemCount(offer.item.item), offer.item.count);
    EXPECT_EQ(gold(), offer.price.item == ItemKey::gold ? 50 - offer.price.count : 50);
    EXPECT_TRUE(today().isShopPropPickBought);
    Tap(pick);
    WatchVideo();
    EXPECT_EQ(items()->GetItemCount(offer.item.item), offer.item.count);

    // A stored pick outside the list is drawn again.
    today().shopPropPickItemID = 99;
    // The view is refreshed directly, without reopening, and must replace the 99 in the record
    // itself.
    pick->UpdateView();
    EXPECT_GE(today().shopPropPickItemID, 1);
    EXPECT_LE(today().shopPropPickItemID, static_cast<int>(pick->items.size()));
}

TEST(ShopDoubleStars, EveryBoughtStarFliesIn) {
    const struct {
        int count;
        std::vector<int> chunks;
    } cases[] = {{12, {5, 5, 2}}, {10, {5, 5}}, {3, {1, 1, 1}}, {5, {5}}, {0, {}}};
    // The chunks add up to the count: 12 flies in as 5, 5 and 2, but 3 as three single stars.
    // Nothing bought gives no chunks.
    for (const auto& c : cases) EXPECT_EQ(ShopPanelDoubleStarView::StarChunks(c.count), c.chunks) << c.count;
}

TEST_F(ShopScreen, VideoOffersGrantAllTheirDoubleStarsAndStars) {
    ASSERT_NE(Open(), nullptr);
    Tap(Part<ShopItemNode>("VideoOffers/Content/DoubleStars"));
    WatchVideo();
    Frames(150);  // the counter slides in, the stars fly
    EXPECT_EQ(items()->GetItemCount(ItemKey::DoubleGold), 12);
    ShopItemNode* stars = Part<ShopItemNode>("VideoOffers/Content/Stars");
    Tap(stars);
    WatchVideo();
    // The same offer is tapped again, and both videos pay out 5 stars, hence the 10 below.
    Tap(stars);
    WatchVideo();
    EXPECT_EQ(gold(), 10) << "offers without a save id sell again";
    EXPECT_FALSE(Shown(stars->bought));
    EXPECT_TRUE(PhotographWithModels("screen_shop_bought"));
}

TEST_F(ShopScreen, ClosingShowsTheInterstitialOnlyWhenSwitchedOn) {
    // Off comes first and on second, each pass with its own config file, so the same closing is
    // seen both ways.
    for (bool on : {false, true}) {
        const std::string folderFile = data.File("remote_config.json");
        std::FILE* f = std::fopen(folderFile.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fprintf(f, R"({"inter_shop_close": %s, "inter_interval": 0})", on ? "true" : "false");
        std::fclose(f);
        // Run again after the file is written, so that this pass works with the new settings.
        TarvoSdk::Init();
        Frames(2);
        ASSERT_NE(Open(), nullptr);
        // Only what closing logs may count, not what starting up or opening logged.
        log.Clear();
        UIManager::Instance()->GetPanel<ShopPanel>()->ClosePanel();
        Frames(30);
        EXPECT_EQ(log.AnyContains("ShowInterstitialAd"), on) << on;
        // Lets the closing and a shown ad finish before the next pass opens the shop again.
        Frames(200);
    }
}

TEST_F(ShopScreen, LooksInThreeLanguages) {
    items()->AddItemCount(ItemKey::gold, 40);
    for (LanguageType language : {LanguageType::English, LanguageType::German, LanguageType::Arabic}) {
        LanauageManager::Instance()->ChangeCurrentLanauage(language);
        // The language is changed first and the shop then opened afresh, so the picture shows a
        // panel opened in that language. On the first pass there is no open shop to close.
        Reopen();
        EXPECT_TRUE(PhotographWithModels("screen_shop_" + std::string(ToEnumStr(language))));
    }
    // The language manager is shared, so English is put back for the tests that follow.
    LanauageManager::Instance()->ChangeCurrentLanauage(LanguageType::English);
}

}  // namespace
