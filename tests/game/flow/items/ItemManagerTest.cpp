// The inventory against a real save file: the arithmetic as a table of operations, the events
// each sends, and the item-list parsers.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/events/EventListener.h"
#include "engine/storage/SaveFile.h"
#include "engine/time/EngineLoop.h"
#include "flow/items/ItemManager.h"
#include "framework/events/EventCatalogue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"

namespace {

// Every inventory event as text, with the count the inventory showed and whether the record
// had reached storage when it arrived.
class ItemEvents : public EventListener {
    // All four events write into one list, so a test can check the order between different kinds,
    // such as an award before its change.
    EVENT_LISTENER(ItemEvents, EventListener) {
        bind.On(GameEventEnum::PlayerItemChange, &ItemEvents::OnChange);
        bind.On(GameEventEnum::PlayerItemAward, &ItemEvents::OnAward);
        bind.On(ItemEvent::SeptialItemAdd, &ItemEvents::OnSpecial);
        bind.On(ItemEvent::ItemChange, &ItemEvents::OnSet);
    }
    std::vector<std::string> seen;
    // The count is read from the inventory inside the handler. A text like "change gold 5 now 5"
    // therefore shows that the new count was in place before the event went out.
    void OnChange(std::string id, int change) {
        seen.push_back("change " + id + " " + std::to_string(change) + " now " +
                       std::to_string(ItemManager::Instance()->GetItemCount(id)) + Stored());
    }
    void OnAward(ItemData data) { seen.push_back("award " + data.item + " " + std::to_string(data.count) + Stored()); }
    void OnSpecial(std::string id, int count) { seen.push_back("special " + id + " " + std::to_string(count)); }
    void OnSet(std::string id, int count) { seen.push_back("set " + id + " " + std::to_string(count)); }
    // Tells whether a save exists at the moment the event arrives, not whether this very change is
    // in it. Only the change and award texts carry the mark.
    static std::string Stored() { return SaveFile::Exists(ItemManager::kSaveKey) ? " stored" : ""; }
};

using Counts = std::map<std::string, int>;

class Inventory : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLoop::Reset();
        // The listener belongs to its GameObject and goes with an engine reset, so this pointer
        // must be renewed after each one.
        events = GameObject::Create("ItemEvents")->AddComponent<ItemEvents>();
    }
    void TearDown() override { EngineLoop::Reset(); }

    static ItemManager* items() { return ItemManager::Instance(); }
    // Writes straight into the map, so the starting stock sends no events and saves nothing.
    static void Own(const Counts& counts) {
        for (const auto& [id, n] : counts) items()->items()[id] = ItemData(id, n);
    }
    static Counts Owned() {
        Counts out;
        for (const auto& [id, data] : items()->items()) {
            // The id is held twice, as the map key and inside the data, and the two must agree.
            // Entries with count 0 are copied as well, so a used-up item shows as 0 and not as
            // absent.
            EXPECT_EQ(id, data.item);
            out[id] = data.count;
        }
        return out;
    }
    // What storage holds, read back after a restart.
    Counts OwnedAfterRestart() {
        // The reset drops the inventory in memory, so what Owned then returns was read from
        // storage. The new listener starts with an empty list.
        EngineLoop::Reset();
        events = GameObject::Create("ItemEvents")->AddComponent<ItemEvents>();
        return Owned();
    }

    ScratchDataFolder folder;
    LogCapture log;
    ItemEvents* events = nullptr;
};

TEST_F(Inventory, ArithmeticTable) {
    // The lambdas capture this by reference, so it has to outlive the loop that runs them.
    const std::vector<ItemData> costs = {{"gold", 2}, {"clearBallProp", 1}};
    struct Case {
        const char* name;
        Counts start;
        // Operations without a result of their own return true, so the result column says
        // something only for the reduce, trial and use calls.
        std::function<bool()> op;
        bool result;
        // For double gold, the smaller of doubles and stars is used up and added on top: 5 stars
        // with 3 doubles give 8 gold and leave 0 doubles, while 5 with 10 give 10 and leave 5. A
        // negative amount passes through undoubled, and the id passed in does not matter:
        // "ignored" still adds gold.
        Counts end;
        std::vector<std::string> events;
    } cases[] = {
        {"add creates the entry", {}, [] { items()->AddItemCount("gold", 5); return true; }, true, {{"gold", 5}},
         {"change gold 5 now 5"}},
        {"a negative add goes below 0", {{"gold", 1}}, [] { items()->AddItemCount("gold", -3); return true; }, true,
         {{"gold", -2}}, {"change gold -3 now -2"}},
        {"add with award: award first", {}, [] { items()->AddItemCount("cue2", 1, true); return true; }, true,
         {{"cue2", 1}}, {"award cue2 1", "change cue2 1 now 1"}},
        {"special id is handed on", {}, [] { items()->AddItemCount("[box]", 2, true); return true; }, true, {},
         {"special [box] 2"}},
        {"reduce", {{"gold", 3}}, [] { return items()->ReduceItemCount("gold", 2); }, true, {{"gold", 1}},
         {"change gold -2 now 1"}},
        {"reduce more than owned", {{"gold", 2}}, [] { return items()->ReduceItemCount("gold", 3); }, false,
         {{"gold", 2}}, {}},
        {"reduce nothing of nothing", {}, [] { return items()->ReduceItemCount("gold", 0); }, true, {}, {}},
        {"all or nothing: one short", {{"gold", 1}, {"clearBallProp", 1}},
         [&costs] { return items()->ReduceItemData(std::span<const ItemData>(costs)); }, false,
         {{"gold", 1}, {"clearBallProp", 1}}, {}},
        {"all or nothing: enough", {{"gold", 2}, {"clearBallProp", 1}},
         [&costs] { return items()->ReduceItemData(std::span<const ItemData>(costs)); }, true,
         {{"gold", 0}, {"clearBallProp", 0}}, {"change gold -2 now 0", "change clearBallProp -1 now 0 stored"}},
        {"all or nothing: an id listed twice counts twice", {{"gold", 3}},
         [] {
             // Each entry alone would fit, since 2 is not more than 3, but together they ask for
             // 4. The check has to add up the counts for each id before it takes anything.
             const std::vector<ItemData> twice = {{"gold", 2}, {"gold", 2}};
             return items()->ReduceItemData(std::span<const ItemData>(twice));
         },
         false, {{"gold", 3}}, {}},
        {"double gold: fewer doubles than stars", {{"doubleGold", 3}},
         [] { items()->AddGoldCountWithDouble("ignored", 5); return true; }, true, {{"doubleGold", 0}, {"gold", 8}},
         {"change doubleGold -3 now 0", "change gold 8 now 8 stored"}},
        {"double gold: more doubles than stars", {{"doubleGold", 10}},
         [] { items()->AddGoldCountWithDouble("ignored", 5); return true; }, true, {{"doubleGold", 5}, {"gold", 10}},
         {"change doubleGold -5 now 5", "change gold 10 now 10 stored"}},
        {"double gold: a loss is not doubled", {{"doubleGold", 3}, {"gold", 5}},
         [] { items()->AddGoldCountWithDouble("gold", -2); return true; }, true, {{"doubleGold", 3}, {"gold", 3}},
         {"change gold -2 now 3"}},
        {"double gold: none to double with", {}, [] { items()->AddGoldCountWithDouble("gold", 4); return true; },
         true, {{"gold", 4}}, {"change gold 4 now 4"}},
        {"set", {{"gold", 9}}, [] { items()->SetItemCount("gold", 2, false); return true; }, true, {{"gold", 2}},
         {"set gold 2"}},
        {"trial item", {}, [] { items()->TryUseItem("cue5"); return items()->CanUseItem("cue5"); }, true,
         {{"cue5_try", 1}}, {"change cue5_try 1 now 1"}},
        {"trial item used up", {{"cue5_try", 1}},
         [] { return items()->ReduceTryItemCount("cue5", 1) && !items()->CanUseItem("cue5"); }, true,
         {{"cue5_try", 0}}, {"change cue5_try -1 now 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineLoop::Reset();
        // A save left by the previous case would bring back its items and add " stored" to events
        // that expect none. It is deleted before the inventory is first used again.
        SaveFile::DeleteAll();
        events = GameObject::Create("ItemEvents")->AddComponent<ItemEvents>();
        Own(c.start);
        EXPECT_EQ(c.op(), c.result);
        EXPECT_EQ(Owned(), c.end);
        // The whole list is compared, so an extra event, a missing one or a changed order fails. A
        // refused reduce must send nothing at all.
        EXPECT_EQ(events->seen, c.events);
    }
}

TEST_F(Inventory, SavesOnlyWhenAskedAndSurvivesARestart) {
    // The third argument asks for the award event and the fourth for saving. With both false the
    // gold exists in memory only, and the restart below loses it.
    items()->AddItemCount("gold", 5, false, false);
    EXPECT_FALSE(SaveFile::Exists(ItemManager::kSaveKey));
    EXPECT_EQ(OwnedAfterRestart(), Counts{});

    items()->AddItemCount("gold", 5, false, false);
    items()->ReduceItemCount("gold", 1, false);
    // Saving writes the whole inventory, so this one call also stores the unsaved gold from the
    // two lines above: 5 - 1 = 4.
    items()->AddItemCount("cue3", 1, false, true);
    EXPECT_EQ(OwnedAfterRestart(), (Counts{{"gold", 4}, {"cue3", 1}}));

    // The ItemData form and the list form save whatever their flags say.
    items()->AddItemCount(ItemData("clearBallProp", 2), false, false);
    const std::vector<ItemData> box = {{"frag_cue2", 10}, {"gold", 10}};
    items()->AddItemCounts(std::span<const ItemData>(box), true);
    // The listener was renewed by the restart above, so it counts only what came since: one change
    // for clearBallProp and one for each of the two box entries.
    EXPECT_EQ(events->seen.size(), 3u);  // no award screen from the list form
    // Gold is the stored 4 plus 10 from the box.
    EXPECT_EQ(OwnedAfterRestart(), (Counts{{"gold", 14}, {"cue3", 1}, {"clearBallProp", 2}, {"frag_cue2", 10}}));
    EXPECT_TRUE(items()->HaveItems(box));
    // 14 are owned, one short of 15.
    EXPECT_FALSE(items()->HaveItems(std::vector<ItemData>{{"gold", 15}}));
    EXPECT_EQ(items()->GetItemData("nothing"), nullptr);
    // The capture lasts for the whole test, so the line from the cue3 add is still there after the
    // restarts.
    EXPECT_TRUE(log.AnyContains("AddItem : cue3 x 1"));
}

TEST_F(Inventory, ItemListParsers) {
    using List = std::vector<ItemData>;
    // Both readers go through the text in pairs of id and count. A pair whose count is no number
    // or does not fit an int is dropped, and reading goes on with the next pair. Blanks around a
    // number and negative counts are accepted. They differ on an empty id: Deserialize keeps it
    // and Parse drops it.
    struct Case {
        const char* text;
        List deserialized, parsed;
    } cases[] = {
        {"gold,5,lone", {{"gold", 5}}, {{"gold", 5}}},
        {"gold,x,doubleGold,2", {{"doubleGold", 2}}, {{"doubleGold", 2}}},
        {"", {}, {}},
        {",3,gold,-2", {{"", 3}, {"gold", -2}}, {{"gold", -2}}},
        {"frag_cue2,10,gold, 10 ", {{"frag_cue2", 10}, {"gold", 10}}, {{"frag_cue2", 10}, {"gold", 10}}},
        {"gold,99999999999", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ItemManager::Deserialize(c.text), c.deserialized);
        EXPECT_EQ(ItemManager::Parse(c.text), c.parsed);
    }
    EXPECT_TRUE(log.AnyContains("gold,5,lone"));  // Parse tells of the trailing id

    // The bar separates groups and the comma separates fields within one. The text after the last
    // bar is empty but still makes a group, so two bars give three groups.
    const std::vector<List> groups = ItemManager::DeserializeMulti("gold,1|cue2,1,frag_cue2,5|");
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0], (List{{"gold", 1}}));
    EXPECT_EQ(groups[1], (List{{"cue2", 1}, {"frag_cue2", 5}}));
    EXPECT_TRUE(groups[2].empty());
}

}  // namespace
