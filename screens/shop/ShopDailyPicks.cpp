/*
 * Draws and sells the shop's daily offers: a discounted cue or fragment pack, one prop, and a
 * series of star picks. The three views share the day's record from shop::Today(), which holds
 * what was drawn and what has been bought, and they call SaveToday after changing it. Each
 * UpdateView reads that record into the fields the click handler relies on, so it has to run
 * before a tap can be handled properly. A purchase pays by stars, by video or not at all, then
 * grants the item, marks the record and redraws.
 */
#include "screens/shop/ShopDailyPicks.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/items/ItemManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/EngineExten.h"
#include "framework/extensions/SystemExten.h"
#include "framework/localisation/TextMultipleLanguages.h"
#include "framework/ui/UIManager.h"
#include "screens/kit/StoreActions.h"
#include "screens/shop/ShopModelViews.h"
#include "screens/shop/ShopOffers.h"

REGISTER_COMPONENT(ShopDiscountView);
REGISTER_COMPONENT(ShopPickPropView);
REGISTER_COMPONENT(ShopPickStarView);

namespace {

void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

const ItemConfigsData* ItemRow(const std::string& id) { return ConfigManager::Instance()->FindConfigData<ItemConfigs>(id); }

}  // namespace

// --- ShopDiscountView ---

int ShopDiscountView::DiscountPrice(float discount, int price) {
    // The discount is the share still to be paid, not the share taken off, and fractions round up:
    // 0.5 of 15 is 7.5 and costs 8.
    const float discounted = discount * static_cast<float>(price);
    return static_cast<int>(std::ceil(discounted));
}

void ShopDiscountView::Start() {
    // When there is nothing to offer, InitItem has already switched the object off and nothing is
    // drawn.
    if (InitItem()) UpdateView();
}

bool ShopDiscountView::InitItem() {
    shop::Daily& today = shop::Today();
    // A positive saved count means today's offer is already drawn, so reopening the shop keeps it.
    // The price is not saved and is worked out again from the config.
    if (today.shopDiscountItemCount > 0) {
        item = ItemData(today.shopDiscountItemID, today.shopDiscountItemCount);
        GetPrice();
        return true;
    }
    PoolCueManager* cues = PoolCueManager::Instance();
    ItemManager* items = ItemManager::Instance();
    // The id of the first cue-fragment offer of the day, if there is one; it is kept out of the
    // whole-cue draw below so that the same cue is not offered here as well.
    std::string wholeCue;
    if (today.shopCueFragSaveDatas && !today.shopCueFragSaveDatas->empty() && today.shopCueFragSaveDatas->front())
        wholeCue = today.shopCueFragSaveDatas->front()->item.item;

    std::vector<ItemData> candidates;
    const auto notOwned = cues->GetPoolCueBaseConfigDatas(
        [&](const PoolCueLevelConfigsData& row) { return items->GetItemCount(row.cueid) <= 0 && row.cueid != wholeCue; });
    // At most one cue enters the draw however many are not owned. Beside three fragment packs it
    // is one candidate in four.
    if (!notOwned.empty()) candidates.emplace_back(SystemExten::GetRandomOne(notOwned)->cueid, 1);
    auto upgradable = cues->GetPoolCueBaseConfigDatas(
        [&](const PoolCueLevelConfigsData& row) { return cues->GetPoolCueLevel(row.cueid) < cues->GetPoolCueMaxLevel(row.cueid); });
    if (!upgradable.empty()) {
        const std::vector<int> counts(std::begin(kFragCounts), std::end(kFragCounts));
        // Packs are drawn only for cues below their top level. The "frag_" prefix turns the cue id
        // into the item id of its fragments, and each pack draws its own size from kFragCounts.
        for (const PoolCueLevelConfigsData* row : SystemExten::GetRandomItems(upgradable, 3, true))
            candidates.emplace_back("frag_" + row->cueid, SystemExten::GetRandomOne(counts));
    }
    // Reached when no cue is left to buy and none can be upgraded. The day's record stays
    // untouched, so the next start tries again.
    if (candidates.empty()) {
        gameObject()->SetActive(false);
        return false;
    }
    item = SystemExten::GetRandomOne(candidates);
    GetPrice();
    // Count and id are stored together, since the count is the test for a saved offer and the id
    // is needed to rebuild it.
    today.shopDiscountItemCount = item.count;
    today.shopDiscountItemID = item.item;
    shop::SaveToday();
    return true;
}

// Needs item to be set first. An id found among the base cue rows is a whole cue, priced at its
// buy cost or 0 if it has none; other ids are priced as fragments.
void ShopDiscountView::GetPrice() {
    PoolCueManager* cues = PoolCueManager::Instance();
    if (cues->GetPoolCueBaseConfigData(item.item)) {
        const std::optional<ItemData> cost = cues->GetPoolCueBuyCost(item.item);
        price = cost ? cost->count : 0;
    } else {
        price = item.count;  // one star per fragment
    }
    discountPrice = DiscountPrice(discount, price);
}

void ShopDiscountView::UpdateView() {
    valid = !shop::Today().isShopBuyDiscount;
    Show(boughtObj, !valid);
    Show(priceBox, valid);
    if (priceTxt) priceTxt->SetText(std::to_string(price));
    if (discountPriceTxt) discountPriceTxt->SetText(std::to_string(discountPrice));
    const ItemConfigsData* row = ItemRow(item.item);
    // Type 2 is a whole cue, shown with its name and model. Everything else, including an id
    // without a config row, takes the fragment layout.
    if (row && row->type == 2) {
        if (nameTxt) {
            nameTxt->gameObject()->SetActive(true);
            nameTxt->SetText(row->name);
        }
        Show(fragBox, false);
        if (modelView) modelView->SetPoolCueAsync(item.item);
    } else {
        if (nameTxt) nameTxt->gameObject()->SetActive(false);
        if (clipNum) clipNum->SetText("x" + std::to_string(item.count));
        if (fragIcon && row) EngineExten::SetDynamicSprite(fragIcon.get(), row->icon);
        Show(fragBox, true);
        if (cardView) cardView->SetPoolCueAsync(item.item);
    }
}

void ShopDiscountView::OnPointerClick(PointerEventData&) {
    if (!valid) return;
    ItemManager* items = ItemManager::Instance();
    // Checks and pays in one call, so nothing is granted when it fails. The dialog then receives
    // the shortfall: a price of 30 with 12 stars in hand passes 18.
    if (!items->ReduceItemCount(ItemKey::gold, discountPrice)) {
        UIManager::Instance()->Open("MoreGoldPanel", OpenParams{discountPrice - items->GetItemCount(ItemKey::gold)});
        return;
    }
    items->AddItemCount(item, true);
    // Must be set before UpdateView, which derives valid from it; that is what turns away a second
    // tap.
    shop::Today().isShopBuyDiscount = true;
    shop::SaveToday();
    UpdateView();
    store::PlayBuySuccess();
}

void ShopDiscountView::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("priceBox", priceBox);
    v.Field("fragBox", fragBox);
    v.Field("boughtObj", boughtObj);
    v.Field("priceTxt", priceTxt);
    v.Field("discountPriceTxt", discountPriceTxt);
    v.Field("nameTxt", nameTxt);
    v.Field("clipNum", clipNum);
    v.Field("fragIcon", fragIcon);
    v.Field("discount", discount);
    v.Field("modelView", modelView);
    v.Field("cardView", cardView);
    v.Field("resetOnOpen", resetOnOpen);
}

// --- ShopPickPropView ---

void ShopPickPropView::UpdateView() {
    if (items.empty()) return;
    shop::Daily& today = shop::Today();
    const int count = static_cast<int>(items.size());
    // The saved pick counts from 1, so a value below 1 or beyond the list is drawn anew, which
    // also covers a list that has become shorter. The upper bound of Range is exclusive: with four
    // items it yields 1 to 4, and the index below subtracts one.
    if (today.shopPropPickItemID < 1 || today.shopPropPickItemID > count) {
        today.shopPropPickItemID = Random::Range(1, count + 1);
        shop::SaveToday();
    }
    item = items[static_cast<size_t>(today.shopPropPickItemID - 1)];
    isBought = today.isShopPropPickBought;
    Show(bought, isBought);
    if (const ItemConfigsData* row = ItemRow(item->item.item)) {
        if (icon) EngineExten::SetDynamicSprite(icon.get(), row->icon);
        if (nameTxt) nameTxt->SetText(row->name);
    }
    if (countTxt) countTxt->SetText("x" + std::to_string(item->item.count));
    // For a video price one of the two ad markers shows, depending on whether a video is ready,
    // and the star price is hidden. Once the prop is bought, both markers and the price go.
    if (item->price.item == ItemKey::Video) {
        const bool ready = store::VideoReady();
        Show(adValid, ready && !isBought);
        Show(adInvilid, !ready && !isBought);
        Show(priceBox, false);
    } else {
        Show(adValid, false);
        Show(adInvilid, false);
        if (priceTxt) priceTxt->SetText(std::to_string(item->price.count));
        Show(priceBox, !isBought);
    }
}

void ShopPickPropView::OnPointerClick(PointerEventData&) {
    if (isBought || !item) return;
    if (item->price.item != ItemKey::Video) {
        // The stars are taken before the prop is granted; a failed payment only reports the
        // shortage.
        if (ItemManager::Instance()->ReduceItemData(item->price))
            onBuySuccess();
        else
            store::ShowStarShortage();
        return;
    }
    // The view may be gone by the time the video ends, so the callback holds a Ref and tests it
    // before using the view.
    store::WatchVideo(VideoEnum::ShopPropPick, [self = Ref<ShopPickPropView>(this)] {
        if (self) self->onBuySuccess();
    });
}

void ShopPickPropView::onBuySuccess() {
    if (!item) return;
    ItemManager::Instance()->AddItemCount(item->item, true);
    // UpdateView copies this flag into isBought, which blocks further taps, so it is set before
    // the redraw.
    shop::Today().isShopPropPickBought = true;
    shop::SaveToday();
    UpdateView();
    store::PlayBuySuccess();
}

void ShopPickPropView::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("adValid", adValid);
    v.Field("adInvilid", adInvilid);
    v.Field("bought", bought);
    v.Field("icon", icon);
    v.Field("nameTxt", nameTxt);
    v.Field("countTxt", countTxt);
    v.Field("priceTxt", priceTxt);
    v.Field("priceBox", priceBox);
    v.Field("items", items);
}

// --- ShopPickStarView ---

void ShopPickStarView::UpdateView() {
    // All stars go off first, so at most the current pick's star is lit afterwards.
    for (const Ref<GameObject>& star : stars) Show(star, false);
    const int c = shop::Today().shopStarPickBuyCount;
    const int picks = static_cast<int>(startNums.size());
    if (picks == 0) return;
    // The number of picks taken is also the index of the next one. With three amounts, 0 to 2 show
    // that pick, and 3 stays on the last one, now marked as bought.
    const int shown = c < picks ? c : picks - 1;
    starNum = startNums[static_cast<size_t>(shown)];
    isBought = c >= picks;
    // The star objects and the amounts are separate lists, so the index is checked again for this
    // one.
    if (shown < static_cast<int>(stars.size())) Show(stars[static_cast<size_t>(shown)], true);

    // The first pick of the day costs nothing; the later ones need a video.
    isFree = c == 0;
    if (nameTxt) {
        if (const ItemConfigsData* row = ItemRow(ItemKey::gold)) nameTxt->SetText(row->name);
    }
    rewardAdValid = store::VideoReady();
    Show(adValid, !isBought && !isFree && rewardAdValid);
    Show(adInvilid, !isBought && !isFree && !rewardAdValid);
    Show(free, isFree);
    Show(bought, isBought);
    Show(priceBox, !isBought);
}

void ShopPickStarView::OnPointerClick(PointerEventData&) {
    if (isBought) return;
    if (isFree) {
        TakePick();
        return;
    }
    // Only the video's callback takes the pick, so the count does not move when the tap alone is
    // made.
    store::WatchVideo(VideoEnum::ShopStarPick, [self = Ref<ShopPickStarView>(this)] {
        if (self) self->TakePick();
    });
}

void ShopPickStarView::TakePick() {
    // The amount granted is the starNum set by the last UpdateView. The redraw must come after the
    // grant, as it already loads the next pick's amount.
    ++shop::Today().shopStarPickBuyCount;
    shop::SaveToday();
    ItemManager::Instance()->AddItemCount(ItemKey::gold, starNum, true);
    UpdateView();
    store::PlayBuySuccess();
}

void ShopPickStarView::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("adValid", adValid);
    v.Field("adInvilid", adInvilid);
    v.Field("bought", bought);
    v.Field("free", free);
    v.Field("nameTxt", nameTxt);
    v.Field("priceBox", priceBox);
    v.Field("stars", stars);
    v.Field("startNums", startNums);
}
