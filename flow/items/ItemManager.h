#pragma once
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/ItemData.h"
#include "framework/singletons/Singletons.h"
#include "framework/storage/StorageDataAccess.h"

// Everything countable the player owns: stars ("gold"), the double-star item, the props, each
// cue (owned while its count is above 0) and its fragments ("frag_" + cue id). Kept in the save
// record "item_all"; every change is announced on the bus (PlayerItemAward before
// PlayerItemChange, both before the save, so a handler that reads the count sees the new one).
class ItemManager : public PersistentSingleton<ItemManager> {
public:
    using Inventory = std::map<std::string, ItemData>;
    static constexpr const char* kSaveKey = "item_all";
    // Ids that start with this are rewards handed on as an event, never stored.
    static constexpr char kSpecialIdPrefix = '[';
    // A trial item's id is the item's own id with this suffix.
    static constexpr const char* kTrySuffix = "_try";

    Inventory& items() { return *items_.saveData(); }
    void SaveItemData() { items_.SaveToStorage(); }

    // Null when the player never had the item.
    ItemData* GetItemData(const std::string& id);
    int GetItemCount(const std::string& id);
    bool HaveItem(const std::string& id) { return GetItemCount(id) > 0; }
    // Every listed item is owned in at least the listed count.
    bool HaveItems(std::span<const ItemData> list);

    // A negative count subtracts, below 0 too; a "[" id is handed on as SeptialItemAdd instead.
    void AddItemCount(const std::string& id, int count, bool showAwardPanel = false, bool saveImmediate = true);
    // Always saves.
    void AddItemCount(const ItemData& data, bool showAwardPanel = false, bool saveImmediate = true);
    // Each entry without the award screen, then one save.
    void AddItemCounts(std::span<const ItemData> list, bool showAwardPanel = false);
    // Stars doubled while double-star items last; the currency is always "gold".
    void AddGoldCountWithDouble(const std::string& id, int count, bool showAwardPanel = false);

    // False, with nothing changed, when fewer are owned than asked for.
    bool ReduceItemCount(const std::string& id, int count, bool saveImmediate = true);
    bool DescItemCount(const ItemData& data, bool saveImmediate = true);
    bool ReduceItemData(const ItemData& data, bool saveImmediate = true);
    // All or nothing.
    bool ReduceItemData(std::span<const ItemData> list, bool saveImmediate = true);
    // Always saves.
    void SetItemCount(const std::string& id, int count, bool saveImmediate = true);

    // Trial items.
    bool CanUseItem(const std::string& id);
    void TryUseItem(const std::string& id);
    bool CanTryItem(const std::string& id) { return !HaveItem(id); }
    int GetItemTryCount(const std::string& id) { return GetItemCount(id + kTrySuffix); }
    bool ReduceTryItemCount(const std::string& id, int count) { return ReduceItemCount(id + kTrySuffix, count, true); }

    // Item lists as the tables write them: ids and counts alternating, separated by ",".
    // Deserialize skips a pair whose count is not an integer and a trailing id without a count.
    static std::vector<ItemData> Deserialize(std::string_view text);
    // The same, also skipping pairs with an empty id; a trailing id is logged.
    static std::vector<ItemData> Parse(std::string_view text);
    // Groups separated by "|", each read with Parse.
    static std::vector<std::vector<ItemData>> DeserializeMulti(std::string_view text);

private:
    ItemData& Entry(const std::string& id);

    StorageDataAccess<Inventory> items_{kSaveKey};
};
