/*
 * Keeps the player's item counts and reads the item lists of the tables. Adding and reducing end
 * in the id-and-count overloads, which change the entry, send the events and then save; the
 * overloads taking ItemData or a list build on them. SetItemCount goes its own way with a
 * different event. The static readers share ReadPairs and touch no inventory.
 */
#include "flow/items/ItemManager.h"

#include <algorithm>
#include <map>

#include "engine/events/EventBus.h"
#include "engine/log/Debug.h"
#include "framework/events/EventCatalogue.h"
#include "framework/extensions/TextParse.h"

REGISTER_COMPONENT(ItemManager);

namespace {

// The id/count pairs of an item list; `keepEmptyIds` false drops pairs without an id.
std::vector<ItemData> ReadPairs(std::string_view text, bool keepEmptyIds, bool logTrailingId) {
    std::vector<ItemData> list;
    if (text.empty()) return list;
    const std::vector<std::string> parts = TextParse::Split(text, ',');
    // Steps over whole pairs: five parts give pairs at 0 and 2, and the fifth part is the trailing
    // id. Testing i + 1 keeps the count inside the list and also holds for an empty one.
    for (size_t i = 0; i + 1 < parts.size(); i += 2) {
        int count = 0;
        if (!TextParse::TryParseInt(parts[i + 1], count)) continue;
        if (!keepEmptyIds && parts[i].empty()) continue;
        list.emplace_back(parts[i], count);
    }
    if (parts.size() % 2 == 1 && logTrailingId) {
        Debug::LogWarning("Item list \"" + std::string(text) + "\" ends with an id without a count");
    }
    return list;
}

}  // namespace

ItemData& ItemManager::Entry(const std::string& id) {
    // An existing entry is left as it is; a new one starts at 0 under its id, so callers can add
    // to the result directly.
    auto [it, added] = items().try_emplace(id, id, 0);
    return it->second;
}

ItemData* ItemManager::GetItemData(const std::string& id) {
    auto it = items().find(id);
    return it == items().end() ? nullptr : &it->second;
}

int ItemManager::GetItemCount(const std::string& id) {
    const ItemData* data = GetItemData(id);
    return data ? data->count : 0;
}

bool ItemManager::HaveItems(std::span<const ItemData> list) {
    // An empty list counts as owned. Entries are tested one by one, without adding up repeated
    // ids; the list form of ReduceItemData does that.
    return std::all_of(list.begin(), list.end(),
                       [this](const ItemData& d) { return GetItemCount(d.item) >= d.count; });
}

void ItemManager::AddItemCount(const std::string& id, int count, bool showAwardPanel, bool saveImmediate) {
    Debug::Log("AddItem : " + id + " x " + std::to_string(count));
    // These ids leave before the inventory is touched, so they cause no award event, no item
    // change and no save.
    if (!id.empty() && id.front() == kSpecialIdPrefix) {
        EventBus::Send(ItemEvent::SeptialItemAdd, id, count);
        return;
    }
    Entry(id).count += count;
    if (showAwardPanel) EventBus::Send(GameEventEnum::PlayerItemAward, ItemData(id, count));
    EventBus::Send(GameEventEnum::PlayerItemChange, id, count);
    if (saveImmediate) SaveItemData();
}

void ItemManager::AddItemCount(const ItemData& data, bool showAwardPanel, bool /*saveImmediate*/) {
    AddItemCount(data.item, data.count, showAwardPanel, true);
}

void ItemManager::AddItemCounts(std::span<const ItemData> list, bool /*showAwardPanel*/) {
    for (const ItemData& data : list) AddItemCount(data, false, true);
    SaveItemData();
}

void ItemManager::AddGoldCountWithDouble(const std::string& /*id*/, int count, bool showAwardPanel) {
    const int doubles = GetItemCount(ItemKey::DoubleGold);
    // Only a gain is doubled: a negative count would otherwise give double-star items back.
    if (count > 0 && doubles > 0) {
        // One double-star item doubles one star. A gain of 10 with 3 such items spends 3 and adds
        // 13; a gain of 3 with 5 spends 3 and adds 6.
        const int doubled = std::min(count, doubles);
        ReduceItemCount(ItemKey::DoubleGold, doubled, true);
        count += doubled;
    }
    AddItemCount(ItemKey::gold, count, showAwardPanel, true);
}

bool ItemManager::ReduceItemCount(const std::string& id, int count, bool saveImmediate) {
    // Taking nothing succeeds even for an item never owned, and sends no event.
    if (count == 0) return true;
    if (GetItemCount(id) < count) return false;
    Entry(id).count -= count;
    // The event carries the change, not the new total, so a reduction of 2 is sent as -2.
    EventBus::Send(GameEventEnum::PlayerItemChange, id, -count);
    if (saveImmediate) SaveItemData();
    return true;
}

bool ItemManager::DescItemCount(const ItemData& data, bool saveImmediate) {
    return ReduceItemCount(data.item, data.count, saveImmediate);
}

bool ItemManager::ReduceItemData(const ItemData& data, bool saveImmediate) {
    return ReduceItemCount(data.item, data.count, saveImmediate);
}

bool ItemManager::ReduceItemData(std::span<const ItemData> list, bool /*saveImmediate*/) {
    // An id listed twice is checked against its total, or the second reduction could fail after
    // the first had been taken.
    std::map<std::string, int> wanted;
    for (const ItemData& data : list) wanted[data.item] += data.count;
    // With 3 owned and the same id listed as 2 and 2, the total of 4 refuses the list before
    // anything is taken.
    for (const auto& [id, count] : wanted) {
        if (GetItemCount(id) < count) return false;
    }
    // Each entry is announced and saved separately, so a handler can run while later entries are
    // still to be taken.
    for (const ItemData& data : list) ReduceItemCount(data.item, data.count, true);
    return true;
}

void ItemManager::SetItemCount(const std::string& id, int count, bool /*saveImmediate*/) {
    Entry(id).count = count;
    // Unlike adding and reducing, this sends ItemChange with the new total, not PlayerItemChange
    // with the difference.
    EventBus::Send(ItemEvent::ItemChange, id, count);
    SaveItemData();
}

bool ItemManager::CanUseItem(const std::string& id) { return HaveItem(id) || HaveItem(id + kTrySuffix); }

// Grants one trial and uses none up; trials are spent through ReduceTryItemCount. The trial of
// "cue2" is stored apart as "cue2_try", so it does not make the cue itself owned.
void ItemManager::TryUseItem(const std::string& id) { AddItemCount(id + kTrySuffix, 1, false, true); }

std::vector<ItemData> ItemManager::Deserialize(std::string_view text) { return ReadPairs(text, true, false); }

std::vector<ItemData> ItemManager::Parse(std::string_view text) { return ReadPairs(text, false, true); }

std::vector<std::vector<ItemData>> ItemManager::DeserializeMulti(std::string_view text) {
    std::vector<std::vector<ItemData>> groups;
    // A group without a readable pair stays as an empty list, so the positions of the other groups
    // do not shift.
    for (const std::string& group : TextParse::Split(text, '|')) groups.push_back(Parse(group));
    return groups;
}
