/*
 * Checks how records are kept: DataManager writes encoded items by key, and StorageDataAccess
 * holds one record per key on top of it. An access loads its record, or makes a default, on the
 * first saveData() call and then hands out the same shared pointer. Changes made through that
 * pointer reach storage when SaveToStorage() runs, so the tests open a second access on the same
 * key to see what was really stored. Damaged files must end in a default record, one logged error
 * and a kept copy of the bad bytes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveFile.h"
#include "engine/time/EngineLoop.h"
#include "framework/config/ItemData.h"
#include "framework/storage/DataManager.h"
#include "framework/storage/SavePassword.h"
#include "framework/storage/StorageDataAccess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"

namespace {

// Shapes of the player record.
struct Progress {
    int64_t loginTick = 0;
    int bootTimes = 0;
    bool musicOn = true;
    std::string equipCue;
    std::map<std::string, int> playerLevelStars;
    std::vector<std::string> usedCueIDs;
    int loadedCalls = 0;  // not saved
    // Counts the calls the access makes after a load or a new default, so a test can tell one load
    // from two.
    void OnLoaded() { ++loadedCalls; }
};
// A key missing from the JSON takes its value from a default-constructed Progress. loadedCalls is
// left out of the list, so a record read back starts counting from 0.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Progress, loginTick, bootTimes, musicOn, equipCue, playerLevelStars,
                                                usedCueIDs)

// Shapes of the daily record: the shop's offers keep empty slots.
struct Daily {
    int64_t date = 0;
    // A null pointer marks an empty slot and has to keep its position through saving and loading.
    std::vector<std::shared_ptr<ItemDataExten>> shopCueFragSaveDatas;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Daily, date, shopCueFragSaveDatas)

using Inventory = std::map<std::string, ItemData>;

class StorageDataAccessTest : public ::testing::Test {
protected:
    void SetUp() override { EngineLoop::Reset(); }
    // The encryption switch and the password are static state of SaveFile, so without this they
    // would carry over into the tests that run next.
    void TearDown() override {
        EngineLoop::Reset();
        SaveFile::SetEncrypt(false);
        SaveFile::SetPassword("");
    }
    ScratchDataFolder folder;
    LogCapture log;
};

// The non-zero loginTick tells a record made by this factory from a plain Progress, whose
// loginTick is 0.
std::shared_ptr<Progress> FreshProgress() {
    auto p = std::make_shared<Progress>();
    p->loginTick = 638'000'000'000'000'000;
    return p;
}

TEST_F(StorageDataAccessTest, DataManagerEncodesWithTheBuildPassword) {
    // The instance is fetched first because the encryption check below relies on that call having
    // switched it on.
    DataManager* data = DataManager::Instance();
    EXPECT_TRUE(SaveFile::encrypt());
    data->SaveItem("recordVersion", 1);
    EXPECT_TRUE(data->HaveItem("recordVersion"));
    EXPECT_EQ(data->GetItem("recordVersion"), 1);
    // An unreadable file becomes an empty string here, which the BSAV check then rejects; the
    // password search alone would pass on it.
    const std::string bytes = ReadWholeFile(SaveFile::PathFor("recordVersion")).value_or("");
    EXPECT_TRUE(bytes.starts_with("BSAV"));
    EXPECT_EQ(bytes.find(SavePassword()), std::string::npos);

    // A second key, so that Clear() still has something to remove once recordVersion is deleted.
    data->SaveItem("lanauageSetting", Progress{});
    data->DeleteItem("recordVersion");
    EXPECT_FALSE(data->HaveItem("recordVersion"));
    // A missing number reads as 0, so HaveItem is what tells a stored 0 from no item.
    EXPECT_EQ(data->GetItem("recordVersion"), 0);
    data->Clear();
    EXPECT_FALSE(data->HaveItem("lanauageSetting"));
    EXPECT_FALSE(log.AnyContains(std::string(SavePassword())));
}

// First run: the default, nothing stored; after the save a later run reads it back.
template <class T>
void ExpectRoundTrip(const std::string& key, std::function<std::shared_ptr<T>()> factory,
                     std::function<void(T&)> change, std::function<bool(const T&, const T&)> same) {
    SCOPED_TRACE(key);
    StorageDataAccess<T> first(key, factory);
    std::shared_ptr<T> record = first.saveData();
    // A failed ASSERT returns from this helper, not from the calling test, so the remaining record
    // shapes are still tried.
    ASSERT_TRUE(record);
    EXPECT_FALSE(DataManager::Instance()->HaveItem(key)) << "a default is not written by reading it";
    change(*record);
    first.SaveToStorage();
    EXPECT_TRUE(DataManager::Instance()->HaveItem(key));

    // This access holds nothing yet, so it has to load from storage. The pointer check below makes
    // sure the comparison is not a record against itself.
    StorageDataAccess<T> later(key, factory);
    ASSERT_TRUE(later.saveData());
    EXPECT_NE(later.saveData(), record);
    EXPECT_TRUE(same(*record, *later.saveData()));
}

TEST_F(StorageDataAccessTest, EveryRecordShapeRoundTrips) {
    ExpectRoundTrip<Progress>(
        "playerData", FreshProgress,
        [](Progress& p) {
            p.bootTimes = 3;
            p.musicOn = false;
            p.equipCue = "cue_2";
            p.playerLevelStars = {{"1", 3}, {"2", 4}};
            p.usedCueIDs = {"cue_1", "cue_2"};
        },
        [](const Progress& a, const Progress& b) {
            return a.loginTick == b.loginTick && a.bootTimes == b.bootTimes && a.musicOn == b.musicOn &&
                   a.equipCue == b.equipCue && a.playerLevelStars == b.playerLevelStars && a.usedCueIDs == b.usedCueIDs;
        });
    // Neither this shape nor the map further down has an OnLoaded method, and no factory is given,
    // so the access has to work without both.
    ExpectRoundTrip<Daily>(
        "playerDailyData", nullptr,
        [](Daily& d) {
            // Too large for a double to hold exactly: passing through one would round it to
            // 640'000'000'000'000'000 and fail the comparison.
            d.date = 639'999'999'999'999'999;
            d.shopCueFragSaveDatas = {std::make_shared<ItemDataExten>("frag_cue_3", 2, 10, "gold"), nullptr,
                                      std::make_shared<ItemDataExten>("clearBallProp", 1, 1, "video")};
        },
        [](const Daily& a, const Daily& b) {
            if (a.date != b.date || a.shopCueFragSaveDatas.size() != b.shopCueFragSaveDatas.size()) return false;
            for (size_t i = 0; i < a.shopCueFragSaveDatas.size(); ++i) {
                const auto &x = a.shopCueFragSaveDatas[i], &y = b.shopCueFragSaveDatas[i];
                // The first half catches a slot that is empty on one side; the second compares
                // contents and dereferences only when both are set. Two empty slots count as
                // equal.
                if (!x != !y || (x && !(*x == *y))) return false;
            }
            return true;
        });
    // A bare map as the whole record; the entry with count 0 must come back rather than be
    // dropped.
    ExpectRoundTrip<Inventory>(
        "item_all", nullptr, [](Inventory& m) { m = {{"gold", {"gold", 25}}, {"moveStepProp", {"moveStepProp", 0}}}; },
        [](const Inventory& a, const Inventory& b) { return a == b; });
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(StorageDataAccessTest, ReadsOnceAndKeepsTheSameRecord) {
    StorageDataAccess<Progress> saved("playerData", FreshProgress);
    saved.saveData()->bootTimes = 5;
    saved.SaveToStorage();

    StorageDataAccess<Progress> access("playerData", FreshProgress);
    std::shared_ptr<Progress> first = access.saveData();
    EXPECT_EQ(first->bootTimes, 5);
    // The record that was saved had also counted one call. As the count is not stored, this one
    // shows 1 and not 2.
    EXPECT_EQ(first->loadedCalls, 1);
    // The temporary stream closes at the end of the statement, so the changed file is on disk
    // before the next read.
    std::ofstream(SaveFile::PathFor("playerData"), std::ios::trunc) << "changed behind its back";
    EXPECT_EQ(access.saveData(), first) << "the second read does not touch storage";
    EXPECT_EQ(first->loadedCalls, 1);
    EXPECT_TRUE(log.errors().empty());
}

TEST_F(StorageDataAccessTest, ClearGivesAFreshDefaultThatReachesStorageOnlyWhenSaved) {
    StorageDataAccess<Progress> access("playerData", FreshProgress);
    access.saveData()->bootTimes = 9;
    access.SaveToStorage();
    // Holding the old record keeps its address in use, so the new one cannot land on it and make
    // the pointer comparison below misleading.
    std::shared_ptr<Progress> old = access.saveData();

    access.clear();
    EXPECT_NE(access.saveData(), old);
    EXPECT_EQ(access.saveData()->bootTimes, 0);
    // A separate access sees what is on disk: clear() has dropped the held record but left the
    // stored 9 alone.
    EXPECT_EQ(StorageDataAccess<Progress>("playerData").saveData()->bootTimes, 9);
    // Saving after clear() writes the fresh default over the old record.
    access.SaveToStorage();
    EXPECT_EQ(StorageDataAccess<Progress>("playerData").saveData()->bootTimes, 0);
}

TEST_F(StorageDataAccessTest, DefaultsComeFromTheFactoryOrTheTypeAndHearOnLoaded) {
    int calls = 0;
    StorageDataAccess<Progress> withFactory("playerData", [&] {
        ++calls;
        return FreshProgress();
    });
    EXPECT_EQ(withFactory.saveData()->loginTick, 638'000'000'000'000'000);
    // A default counts as loaded too, and the repeated saveData() calls neither notify it again
    // nor run the factory again.
    EXPECT_EQ(withFactory.saveData()->loadedCalls, 1);
    EXPECT_EQ(calls, 1);

    StorageDataAccess<Progress> nullFactory("playerData", [] { return std::shared_ptr<Progress>(); });
    ASSERT_TRUE(nullFactory.saveData()) << "a factory that gives nothing falls back to a new record";
    // The tick of 0 shows that the fallback is a plain Progress and not one from FreshProgress.
    EXPECT_EQ(nullFactory.saveData()->loginTick, 0);
    EXPECT_FALSE(DataManager::Instance()->HaveItem("playerData"));
}

TEST_F(StorageDataAccessTest, UnreadableRecordsStartFromTheDefaultAndAreKeptAside) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> spoil;
    };
    // In each case the file is present but cannot be decoded: one bit flipped in the middle, the
    // last five bytes cut off, or nothing left in it.
    const Case cases[] = {
        {"tampered", [](std::string& b) { b[b.size() / 2] ^= 0x20; }},
        {"truncated", [](std::string& b) { b.resize(b.size() - 5); }},
        {"emptied", [](std::string& b) { b.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // From the second pass on, this access starts from the default again, because the pass
        // before ended with no stored item under the key.
        StorageDataAccess<Progress> saved("playerData", FreshProgress);
        saved.saveData()->bootTimes = 7;
        saved.SaveToStorage();
        std::string bytes = ReadWholeFile(SaveFile::PathFor("playerData")).value_or("");
        c.spoil(bytes);
        std::ofstream(SaveFile::PathFor("playerData"), std::ios::binary | std::ios::trunc) << bytes;
        // Emptied just before the load, so that the single error counted below belongs to it.
        log.Clear();

        StorageDataAccess<Progress> next("playerData", FreshProgress);
        // The first saveData() meets the bad file; the later calls return the default already
        // held, so the error count stays at one.
        ASSERT_TRUE(next.saveData());
        EXPECT_EQ(next.saveData()->bootTimes, 0);
        EXPECT_EQ(next.saveData()->loginTick, 638'000'000'000'000'000);
        EXPECT_EQ(log.errors().size(), 1u);
        // Compares an optional with a string, so a missing copy fails even in the emptied case.
        // The path is the same in each pass, so a new copy has to replace the previous one.
        EXPECT_EQ(ReadWholeFile(SaveFile::CorruptPathFor("playerData")), bytes);
        EXPECT_FALSE(DataManager::Instance()->HaveItem("playerData"));
    }
}

}  // namespace
