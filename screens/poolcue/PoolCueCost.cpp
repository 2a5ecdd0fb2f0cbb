/*
 * Weighs a cue's upgrade cost against the player's items and, on request, spends it. A PoolCueCost
 * is a snapshot of the counts at the moment of Of, so Upgrade takes a new one instead of relying
 * on what a screen last drew.
 */
#include "screens/poolcue/PoolCueCost.h"

#include <algorithm>

#include "flow/cues/PoolCueManager.h"
#include "flow/items/ItemManager.h"
#include "framework/ui/UIManager.h"
#include "screens/kit/StoreActions.h"

std::optional<PoolCueCost> PoolCueCost::Of(const std::string& cueId) {
    std::optional<std::vector<ItemData>> list = PoolCueManager::Instance()->GetPoolCueUpgradeCost(cueId);
    if (!list || list->empty()) return std::nullopt;
    PoolCueCost cost;
    cost.items = *list;
    // With two or more entries position alone decides, whatever the items are; only a single entry
    // is told apart by its item.
    if (list->size() >= 2) {
        cost.stars = (*list)[0];
        cost.frags = (*list)[1];
    } else if (list->front().item == ItemKey::gold) {
        cost.stars = list->front();
    } else {
        cost.frags = list->front();
    }
    ItemManager* items = ItemManager::Instance();
    // A price that is not asked for counts as met.
    cost.starsOk = !cost.stars || items->GetItemCount(cost.stars->item) >= cost.stars->count;
    cost.haveFrags = cost.frags ? items->GetItemCount(cost.frags->item) : 0;
    cost.fragsOk = !cost.frags || cost.haveFrags >= cost.frags->count;
    return cost;
}

float PoolCueCost::FragFill() const {
    // Also keeps a zero count out of the division. 3 of 12 gives 0.25, and 15 of 12 is held at 1.
    if (!frags || frags->count <= 0) return 1.0f;
    return std::min(1.0f, static_cast<float>(haveFrags) / static_cast<float>(frags->count));
}

std::string PoolCueCost::FragText() const {
    return frags ? std::to_string(haveFrags) + "/" + std::to_string(frags->count) : std::string();
}

bool PoolCueCost::Upgrade(const std::string& cueId) {
    const std::optional<PoolCueCost> cost = Of(cueId);
    if (!cost) return false;
    if (!cost->starsOk) {
        store::ShowStarShortage();
        return false;
    }
    if (!cost->fragsOk) {
        UIManager::Instance()->ShowTipMessage("frag_not_enough");
        return false;
    }
    // Payment comes first: if the items cannot be taken, the cue's level is not raised.
    if (!ItemManager::Instance()->ReduceItemData(cost->items)) return false;
    PoolCueManager::Instance()->SetUpgrade(cueId);
    return true;
}
