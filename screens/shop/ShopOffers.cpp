/*
 * Draws the day's cue and fragment offers, keeps them in the daily record, and runs each offer
 * cell from display to purchase. ShopCueAndFragView::UpdateView takes the saved list, or has
 * DrawOffers make one, and ShowSlot hands each entry to a ShopItemNode. A click pays with items or
 * a video and ends in OnBuySuccess, which grants the item and writes the save id into the same
 * daily record that BoughtToday reads. The list order is part of the saved data: the cue entry
 * first, then the fragment slots.
 */
#include "screens/shop/ShopOffers.h"

#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/events/EventBus.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/items/ItemManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/EngineExten.h"
#include "framework/extensions/SystemExten.h"
#include "framework/localisation/TextMultipleLanguages.h"
#include "screens/kit/StoreActions.h"
#include "screens/shop/ShopModelViews.h"

REGISTER_COMPONENT(ShopItemNode);
REGISTER_COMPONENT(ShopCueAndFragView);

namespace shop {
Daily& Today() { return *PlayerDataManager::Instance()->PlayerDailyDataAccess()->saveData(); }
void SaveToday() { PlayerDataManager::Instance()->PlayerDailyDataAccess()->SaveToStorage(); }
}  // namespace shop

namespace {

void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

bool IsVideo(const ItemData& price) { return price.item == ItemKey::Video; }

// The list is created by the first purchase with a save id; until then nothing counts as bought.
bool BoughtToday(const std::string& saveID) {
    const auto& bought = shop::Today().shopCueFragBought;
    return bought && std::find(bought->begin(), bought->end(), saveID) != bought->end();
}

}  // namespace

// --- ShopItemNode ---

void ShopItemNode::OnEnable() {
    modelView = Ref<ShopPoolCueModelView>(gameObject()->GetComponentInChildren<ShopPoolCueModelView>(true));
    // The cue view is a card view too: the card view is the first that is not a cue view.
    cardView = {};
    for (ShopPoolCardModelView* view : gameObject()->GetComponentsInChildren<ShopPoolCardModelView>(true)) {
        if (!dynamic_cast<ShopPoolCueModelView*>(view)) {
            cardView = Ref<ShopPoolCardModelView>(view);
            break;
        }
    }
    // Runs after both lookups, because it places the item's model through the views found above.
    UpdateView();
}

// Only stores the offer; nothing is redrawn until UpdateView runs, which OnEnable does.
void ShopItemNode::SetData(const std::optional<ItemDataExten>& offer, const std::string& id) {
    data = offer;
    saveID = id;
}

void ShopItemNode::UpdateView() {
    if (!data) return;
    const std::string& id = data->item.item;
    if (const ItemConfigsData* row = ConfigManager::Instance()->FindConfigData<ItemConfigs>(id)) {
        if (icon) EngineExten::SetDynamicSprite(icon.get(), row->icon);
        if (nameTxt) nameTxt->SetText(row->name);
    }
    if (priceTxt) priceTxt->SetText(std::to_string(data->price.count));
    if (countTxt) countTxt->SetText(std::to_string(data->item.count));
    // The id alone picks the model: one containing "frag", as DrawOffers builds them, goes to the
    // card view, and other ids go to the cue view.
    if (id.find("frag") == std::string::npos) {
        if (modelView) modelView->SetPoolCueAsync(id);
    } else if (cardView) {
        cardView->SetPoolCueAsync(id);
    }

    if (saveID.empty())
        isBought = false;
    else if (BoughtToday(saveID))
        isBought = true;
    Show(bought, isBought);
    Show(priceBox, !isBought);

    // At most one of the two video marks shows, depending on whether a video is ready. Both are
    // off for a star price and once the offer is bought.
    const bool video = IsVideo(data->price);
    const bool ready = video && store::VideoReady();
    Show(adValid, video && ready && !isBought);
    Show(adInvilid, video && !ready && !isBought);
}

void ShopItemNode::OnPointerClick(PointerEventData&) {
    if (isBought || !data) return;
    if (!IsVideo(data->price)) {
        // The result of taking the price decides the outcome, so the item is granted only after
        // the payment went through.
        if (ItemManager::Instance()->DescItemCount(data->price))
            OnBuySuccess();
        else
            store::ShowStarShortage();
        return;
    }
    const VideoEnum reason = data->item.item == ItemKey::gold ? VideoEnum::ShopPropsStar : VideoEnum::ShopPropsDoubleStar;
    // The callback can run after this cell is destroyed, so it holds a Ref and tests it instead of
    // capturing a bare pointer.
    store::WatchVideo(reason, [self = Ref<ShopItemNode>(this)] {
        if (self) self->OnBuySuccess();
    });
}

void ShopItemNode::OnBuySuccess() {
    if (!data) return;
    // Double stars are not added here: the event passes the count on to ShopPanelDoubleStarView,
    // which adds them as its stars land. Adding them here as well would count them twice.
    if (data->item.item == ItemKey::DoubleGold) {
        EventBus::Send(UIEvent::ShowAddDoubleStar, transform()->position(), data->item.count);
    } else {
        ItemManager::Instance()->AddItemCount(data->item, true);
        // The id has to be in the record before UpdateView below, which looks it up there to set
        // isBought.
        if (!saveID.empty()) {
            auto& bought = shop::Today().shopCueFragBought;
            if (!bought) bought.emplace();
            bought->push_back(saveID);
            shop::SaveToday();
            store::PlayBuySuccess();
        }
    }
    UpdateView();
}

void ShopItemNode::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("adValid", adValid);
    v.Field("adInvilid", adInvilid);
    v.Field("icon", icon);
    v.Field("nameTxt", nameTxt);
    v.Field("priceTxt", priceTxt);
    v.Field("countTxt", countTxt);
    v.Field("priceBox", priceBox);
    v.Field("bought", bought);
    // An offer set in the asset; an empty item id is none.
    ItemDataExten offer = data.value_or(ItemDataExten{});
    // The visitor works on a plain copy because data is optional; the copy is turned back into an
    // optional afterwards.
    v.Field("data", offer);
    data = offer.item.item.empty() ? std::nullopt : std::optional<ItemDataExten>(offer);
    v.Field("isBought", isBought);
    v.Field("saveID", saveID);
}

// --- ShopCueAndFragView ---

void ShopCueAndFragView::ShowSlot(ShopItemNode* node, const std::optional<ItemDataExten>& offer,
                                  const std::string& id) {
    if (!node) return;
    // The data goes in before the activation, because OnEnable draws the cell from it.
    if (offer) node->SetData(offer, id);
    node->gameObject()->SetActive(offer.has_value());
}

// Fills and shows the slots while building the list. The cue entry is added even when no cue
// qualifies, because UpdateView calls front() on the result and reads the fragments from index 1.
std::vector<std::optional<ItemDataExten>> ShopCueAndFragView::DrawOffers() {
    PoolCueManager* cues = PoolCueManager::Instance();
    ItemManager* items = ItemManager::Instance();
    std::vector<std::optional<ItemDataExten>> offers;

    const std::string discounted = shop::Today().shopDiscountItemID;
    // Leaves out the cue already recorded as today's discount, so it is not offered here at a
    // second price.
    std::vector<PoolCueLevelConfigsData*> notOwned = cues->GetPoolCueBaseConfigDatas(
        [&](const PoolCueLevelConfigsData& row) { return items->GetItemCount(row.cueid) <= 0 && row.cueid != discounted; });
    std::string offeredCue;
    if (notOwned.empty()) {
        offers.emplace_back();
    } else {
        const PoolCueLevelConfigsData* pick = SystemExten::GetRandomOne(notOwned);
        offeredCue = pick->cueid;
        const std::optional<ItemData> price = cues->GetPoolCueBuyCost(offeredCue);
        offers.emplace_back(ItemDataExten(offeredCue, 1, price ? price->count : 0, ItemKey::gold));
    }
    ShowSlot(cueNode.get(), offers.front(), "cue");

    // The cue offered above is skipped, and so are cues at their top level.
    std::vector<PoolCueLevelConfigsData*> upgradable = cues->GetPoolCueBaseConfigDatas([&](const PoolCueLevelConfigsData& row) {
        return row.cueid != offeredCue && cues->GetPoolCueLevel(row.cueid) < cues->GetPoolCueMaxLevel(row.cueid);
    });
    const std::vector<PoolCueLevelConfigsData*> picks = SystemExten::GetRandomItems(upgradable, 3, false);
    const std::vector<int> sizes(std::begin(kFragPackSizes), std::end(kFragPackSizes));
    // With two picks and three slots, the third entry stays empty: its cell is hidden, but the
    // entry is still stored so that list positions keep matching slots.
    for (size_t i = 0; i < fragNode.size(); ++i) {
        std::optional<ItemDataExten> offer;
        if (i < picks.size()) {
            const int n = SystemExten::GetRandomOne(sizes);
            // A pack costs as much gold as it holds fragments: a draw of 10 gives 10 fragments for
            // 10 gold.
            offer = ItemDataExten("frag_" + picks[i]->cueid, n, n, ItemKey::gold);
        }
        ShowSlot(fragNode[i].get(), offer, "frag_" + std::to_string(i + 1));
        offers.push_back(offer);
    }
    return offers;
}

void ShopCueAndFragView::UpdateView() {
    shop::Daily& today = shop::Today();
    if (today.shopCueFragSaveDatas) {
        const auto& saved = *today.shopCueFragSaveDatas;
        cueItem = saved.empty() ? std::nullopt : saved.front();
        ShowSlot(cueNode.get(), cueItem, "cue");
        // Slot i reads saved[i + 1], since index 0 is the cue; a shorter list hides the remaining
        // slots. The save ids name slots, not items ("frag_1" for slot 0), and must match those in
        // DrawOffers or bought marks would be lost.
        for (size_t i = 0; i < fragNode.size(); ++i)
            ShowSlot(fragNode[i].get(), i + 1 < saved.size() ? saved[i + 1] : std::nullopt, "frag_" + std::to_string(i + 1));
    } else {
        today.shopCueFragSaveDatas = DrawOffers();
        cueItem = today.shopCueFragSaveDatas->front();
        shop::SaveToday();
    }
    cueSaveDatas = today.shopCueFragSaveDatas;
    // Comes after the slots are switched on or off, as only active cells are measured.
    UpdateWidth();
}

void ShopCueAndFragView::UpdateWidth() {
    auto* self = dynamic_cast<RectTransform*>(transform());
    float width = 0;
    int shown = 0;
    if (content) {
        for (Transform* child : content->children()) {
            // This tests the whole hierarchy, so the sum needs the section and its parents to be
            // active.
            if (!child->gameObject()->activeInHierarchy()) continue;
            if (auto* rt = dynamic_cast<RectTransform*>(child)) width += rt->rect().width;
            ++shown;
        }
    }
    if (cueSaveDatas && shown > 0 && self) {
        const auto* layout = content->GetComponent<HorizontalLayoutGroup>();
        const float spacing = layout ? layout->spacing : 0.0f;
        // Gaps lie only between cells, and the offsets add the content's side margins. Three cells
        // of 200 with spacing 10 and offsets 15 and -15 give 600 + 20 + 30 = 650.
        width += spacing * static_cast<float>(shown - 1) + content->offsetMin().x - content->offsetMax().x;
        self->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, width);
        gameObject()->SetActive(true);
    } else {
        gameObject()->SetActive(false);
    }
    // Sent last and in both cases, because ShopPanel adds up the section widths and hiding this
    // section changes the row too.
    EventBus::Send(UIEvent::UpdateShopPanelWidth);
}

void ShopCueAndFragView::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("cueNode", cueNode);
    v.Field("fragNode", fragNode);
    v.Field("resetOnOpen", resetOnOpen);
    v.Field("content", content);
}
