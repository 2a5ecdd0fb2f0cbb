/*
 * Saves records under string keys and checks that they come back unchanged, encoded and plain, and
 * that spoiled, older, interrupted or blocked files get the treatment each test names. The fixture
 * turns encoding on and sets the password before each test; both are static state of SaveFile, so
 * a test may change them freely but never inherits them from the one before. Tests go through Save
 * and Load, then use raw byte helpers that bypass SaveFile to inspect, damage or plant files in
 * the scratch folder. The captured log shows whether a failure was reported, and how many times.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"

namespace {

// FormatOneFile holds bytes sealed with exactly this text, so changing it breaks the older-format
// test. Other tests search files and log lines for it, so it must not be something that could turn
// up there by chance.
const std::string kPassword = "test-password-19chr";

struct Offer {
    std::string item;
    int count = 0;
    std::string priceItem;
    int price = 0;
    bool operator==(const Offer&) const = default;
};
// The generated conversions fill a field that is absent from the JSON from a default-constructed
// object. A field added to the struct but not to this list would be dropped on save without any
// error.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Offer, item, count, priceItem, price)

// Every shape the game's records use.
struct Record {
    int64_t loginTick = 0;
    int64_t offlineTime = 0;
    bool musicOn = true;
    float volume = 0.5f;
    std::string equipCue;
    std::map<std::string, int> levelStars;
    std::map<std::string, Offer> items;
    std::vector<std::string> usedCueIDs;
    // Entries may be null, and a null must come back as null at the same index.
    std::vector<std::shared_ptr<Offer>> offers;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Record, loginTick, offlineTime, musicOn, volume, equipCue, levelStars,
                                                items, usedCueIDs, offers)

bool SameOffers(const std::vector<std::shared_ptr<Offer>>& a, const std::vector<std::shared_ptr<Offer>>& b) {
    // Comparing the vectors with == would compare addresses, and a loaded record holds newly made
    // objects. So lengths, null positions and contents are compared instead.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The ! turns each pointer into a bool, so null against non-null fails here. Two nulls
        // count as equal, and the check on the next line skips the dereference for them.
        if (!a[i] != !b[i]) return false;
        if (a[i] && !(*a[i] == *b[i])) return false;
    }
    return true;
}

// Uses EXPECT and not ASSERT, so one run reports every field that differs. The float is compared
// exactly because the stored text must give back the same value. A new Record field needs a line
// here, or its loss goes unnoticed.
void ExpectSame(const Record& want, const Record& got) {
    EXPECT_EQ(want.loginTick, got.loginTick);
    EXPECT_EQ(want.offlineTime, got.offlineTime);
    EXPECT_EQ(want.musicOn, got.musicOn);
    EXPECT_EQ(want.volume, got.volume);
    EXPECT_EQ(want.equipCue, got.equipCue);
    EXPECT_EQ(want.levelStars, got.levelStars);
    EXPECT_EQ(want.items, got.items);
    EXPECT_EQ(want.usedCueIDs, got.usedCueIDs);
    EXPECT_TRUE(SameOffers(want.offers, got.offers));
}

// The price is fixed at 7 gold, which differs from the field defaults, so an offer that loses its
// price on the way through the file no longer compares equal.
std::shared_ptr<Offer> MakeOffer(std::string item, int count) {
    return std::make_shared<Offer>(Offer{std::move(item), count, "gold", 7});
}

// A missing file yields a marker text, so a comparison with expected bytes fails with a readable
// message and needs no separate check.
std::string ReadBytes(const std::string& path) { return ReadWholeFile(path).value_or("<missing>"); }

// Writes straight to the final path, with no temp file and no encoding. The stream is a temporary
// that closes at the end of the statement, so the bytes are in the file before the function
// returns.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Directory iteration has no defined order, hence the sort. Expected lists must therefore be
// written in byte order, with "item_all.sav" before "playerData.sav". Subfolders are listed by
// name too, but not entered.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        SaveFile::SetEncrypt(true);
        SaveFile::SetPassword(kPassword);
    }
    // Puts the static settings back to plain with no password, so later suites in the same process
    // don't start out encoding.
    void TearDown() override {
        SaveFile::SetEncrypt(false);
        SaveFile::SetPassword("");
    }
    // GoogleTest builds a new fixture object for each test, so each one begins with its own folder
    // and log capture.
    ScratchDataFolder folder;
    LogCapture log;
};

// Each case stresses one thing that JSON or the encoding could lose: integers too large for a
// double, negative numbers, false where the default is true, empty strings, non-ASCII text and
// null list entries.
TEST_F(SaveFileTest, RoundTripsEveryRecordShapeEncodedAndPlain) {
    struct Case {
        const char* name;
        Record record;
    };
    Record ticks;
    ticks.loginTick = 638400123456789012;  // a 2024 date: beyond double's exact integers
    ticks.offlineTime = std::numeric_limits<int64_t>::max();
    Record negative;
    negative.loginTick = std::numeric_limits<int64_t>::min();
    negative.volume = -0.1f;
    negative.musicOn = false;
    Record maps;
    // Covers an empty key, a zero and a negative value. The numeric-looking keys are strings and
    // must stay so: "10" sorts before "2".
    maps.levelStars = {{"1", 3}, {"2", 0}, {"10", 4}, {"", -1}};
    maps.items = {{"gold", {"gold", 120, "", 0}}, {"frag_cue3", {"frag_cue3", 2, "video", 1}}};
    Record lists;
    lists.usedCueIDs = {"cue1", "", "球杆 ☆", "كيو"};
    lists.equipCue = "cue1";
    Record nulls;
    // Nulls stand first, in the middle and last, so a loader that skipped them would change both
    // the length and the positions.
    nulls.offers = {nullptr, MakeOffer("extendLineProp", 2), nullptr, MakeOffer("cue5", 1), nullptr};
    Record allNull;
    allNull.offers = {nullptr, nullptr};
    const Case cases[] = {
        {"defaults", Record{}}, {"64-bit ticks", ticks}, {"negative and false", negative},
        {"maps to int and to records", maps}, {"lists of strings", lists},
        {"null entries inside a list", nulls}, {"a list of nulls only", allNull},
    };
    // Every case reuses the key "record", so each save replaces the previous case's file. The
    // first plain save also replaces an encoded file, which checks that the mode can change over
    // an existing record.
    for (bool encrypt : {true, false}) {
        SaveFile::SetEncrypt(encrypt);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (encrypt ? " (encoded)" : " (plain)"));
            ASSERT_TRUE(SaveFile::Save("record", c.record));
            std::optional<Record> back = SaveFile::Load<Record>("record");
            ASSERT_TRUE(back.has_value());
            ExpectSame(c.record, *back);
        }
    }
    EXPECT_TRUE(log.errors().empty());
}

// Write takes JSON directly, which lets the test store a record holding only one of the fields.
TEST_F(SaveFileTest, PlainValuesAndMissingFieldsKeepTheirDefaults) {
    ASSERT_TRUE(SaveFile::Save("recordVersion", 1));
    EXPECT_EQ(SaveFile::Load<int>("recordVersion"), 1);

    // A record written before a field existed reads with that field's default.
    ASSERT_TRUE(SaveFile::Write("record", nlohmann::json{{"musicOn", false}}));
    std::optional<Record> old = SaveFile::Load<Record>("record");
    ASSERT_TRUE(old.has_value());
    EXPECT_FALSE(old->musicOn);
    EXPECT_EQ(old->volume, 0.5f);
    EXPECT_TRUE(old->offers.empty());

    EXPECT_FALSE(SaveFile::Load<Record>("neverWritten").has_value());
    EXPECT_TRUE(log.lines().empty()) << "a missing record is not an error";
}

// Both saves use the same record, key and password, so the files can differ only through values
// drawn anew for each write. The final load reads the second file, which shows that such a value
// is recovered from the file itself.
TEST_F(SaveFileTest, EncodedFileHidesContentAndUsesAFreshNoncePerWrite) {
    Record r;
    r.equipCue = "PLAINTEXT_MARKER";
    ASSERT_TRUE(SaveFile::Save("record", r));
    const std::string first = ReadBytes(SaveFile::PathFor("record"));
    ASSERT_TRUE(SaveFile::Save("record", r));
    const std::string second = ReadBytes(SaveFile::PathFor("record"));

    EXPECT_EQ(first.substr(0, 4), "BSAV");
    EXPECT_EQ(first.find("PLAINTEXT_MARKER"), std::string::npos);
    EXPECT_EQ(first.find(kPassword), std::string::npos);
    EXPECT_NE(first, second);
    EXPECT_EQ(SaveFile::Load<Record>("record")->equipCue, "PLAINTEXT_MARKER");
}

// Each case saves a good record, damages its bytes in memory, plants them and loads. Every kind of
// damage must end the same way: no value, one error naming the key and the .corrupt copy, and the
// key free for a new save.
TEST_F(SaveFileTest, UndecodableFileIsMovedAsideAndReadsAsMissing) {
    struct Case {
        const char* name;
        bool encrypt;
        // Edits the bytes in place. The result is both what gets planted and what the .corrupt
        // copy must equal.
        std::function<void(std::string&)> spoil;
        // Defaults to the saving password, so only the wrong-password case has to give one.
        std::string readPassword = kPassword;
    };
    // The offsets follow the encoded layout: byte 4 is the format version, byte 7 lies in the
    // salt, byte 25 in the nonce and byte 40 in the ciphertext, with the tag at the end. A layout
    // change must move them, or a case would damage a different part than its name says. Setting
    // the version to 1 must not let a key-bound file pass as the older format.
    const Case cases[] = {
        {"ciphertext byte flipped", true, [](std::string& b) { b[40] ^= 0x01; }},
        {"tag byte flipped", true, [](std::string& b) { b.back() ^= 0x80; }},
        {"unknown format version", true, [](std::string& b) { b[4] = 3; }},
        {"format version set to the one that named no record", true, [](std::string& b) { b[4] = 1; }},
        {"salt changed", true, [](std::string& b) { b[7] ^= 0x10; }},
        {"nonce changed", true, [](std::string& b) { b[25] ^= 0x04; }},
        {"truncated to half", true, [](std::string& b) { b.resize(b.size() / 2); }},
        {"truncated inside the header", true, [](std::string& b) { b.resize(10); }},
        {"empty file", true, [](std::string& b) { b.clear(); }},
        {"plain JSON where an encoded file belongs", true, [](std::string& b) { b = R"({"musicOn":false})"; }},
        {"wrong password", true, [](std::string&) {}, "another-password-19"},
        {"another record's good file copied over it", true,
         [](std::string& b) {
             // This file is intact and sealed with the same password; only the key it was saved
             // under differs. A failed ASSERT here leaves just the lambda, not the whole test.
             ASSERT_TRUE(SaveFile::Save("playerDailyData", Record{}));
             b = ReadBytes(SaveFile::PathFor("playerDailyData"));
         }},
        {"bad JSON", false, [](std::string& b) { b.resize(b.size() - 3); }},
        {"JSON of another shape", false, [](std::string& b) { b = R"("just a text")"; }},
        {"list where a record belongs", false, [](std::string& b) { b = "[1,2,3]"; }},
    };
    Record original;
    original.equipCue = "cue3";
    original.offers = {nullptr, MakeOffer("gold", 5)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFile::SetEncrypt(c.encrypt);
        // Set again on every pass, because the wrong-password case leaves the other password in
        // force for the cases after it.
        SaveFile::SetPassword(kPassword);
        ASSERT_TRUE(SaveFile::Save("playerData", original));
        std::string bytes = ReadBytes(SaveFile::PathFor("playerData"));
        c.spoil(bytes);
        WriteBytes(SaveFile::PathFor("playerData"), bytes);
        // Switched only after the good file is written, so the password differs between saving and
        // loading and nowhere else.
        SaveFile::SetPassword(c.readPassword);
        // Clears whatever the setup logged, so the count below belongs to the one Load that
        // follows.
        log.Clear();

        EXPECT_FALSE(SaveFile::Load<Record>("playerData").has_value());
        // Must be an ASSERT, since the next lines index the first error.
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find("\"playerData\""), std::string::npos) << log.errors()[0];
        EXPECT_NE(log.errors()[0].find("playerData.corrupt"), std::string::npos) << log.errors()[0];
        EXPECT_FALSE(log.AnyContains(kPassword));
        EXPECT_FALSE(log.AnyContains(c.readPassword));
        EXPECT_FALSE(SaveFile::Exists("playerData"));
        EXPECT_EQ(ReadBytes(SaveFile::CorruptPathFor("playerData")), bytes);

        // The holder starts again from its default and can save over the bad file's place.
        EXPECT_FALSE(SaveFile::Load<Record>("playerData").has_value());
        // Runs under the case's reading password, so after the wrong-password case the new record
        // is both saved and loaded with that other password.
        ASSERT_TRUE(SaveFile::Save("playerData", original));
        ASSERT_TRUE(SaveFile::Load<Record>("playerData").has_value());
        ExpectSame(original, *SaveFile::Load<Record>("playerData"));
    }
}

// A record sealed by the format that did not name its key ({"equipCue":"cue7"}, password
// kPassword), as older builds wrote it.
std::string FormatOneFile() {
    const char* hex =
        "4253415601da7d0f1f941b7949d0e4a13960a202dddb6846afe49193079342423abd58b8df743a8fec939708bc1f597ee1b756c110583d"
        "8b93ae3ee9bdb0e45ed3f79b0c";
    std::string bytes;
    // Each pair of hex digits becomes one byte: "0a" gives 10. Testing p[0] before p[1] stops at
    // the terminator without reading past it, and an odd last digit would be ignored.
    for (const char* p = hex; p[0] && p[1]; p += 2) bytes += static_cast<char>(std::stoi(std::string(p, 2), nullptr, 16));
    return bytes;
}

// Loading a version 1 file also writes it back as version 2, so the file is read again after the
// load to see the new version byte. The upgrade is not an error and logs nothing.
TEST_F(SaveFileTest, OlderFormatIsReadOnceThenRewrittenBoundToItsKey) {
    WriteBytes(SaveFile::PathFor("playerData"), FormatOneFile());
    std::optional<Record> read = SaveFile::Load<Record>("playerData");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->equipCue, "cue7");
    EXPECT_TRUE(log.errors().empty());
    const std::string rewritten = ReadBytes(SaveFile::PathFor("playerData"));
    EXPECT_EQ(rewritten[4], 2) << "format version";
    EXPECT_EQ(SaveFile::Load<Record>("playerData")->equipCue, "cue7");

    // Now bound to its key: under another name it no longer opens.
    WriteBytes(SaveFile::PathFor("playerDailyData"), rewritten);
    // The same bytes opened under "playerData" just above, so the key name alone makes this load
    // fail.
    EXPECT_FALSE(SaveFile::Load<Record>("playerDailyData").has_value());
    EXPECT_EQ(log.errors().size(), 1u);
}

// Both bad files go to the same .corrupt path, so the second replaces the first and at most one
// copy per key is kept.
TEST_F(SaveFileTest, NewestCorruptCopyIsKept) {
    for (const std::string garbage : {"first bad bytes", "second bad bytes"}) {
        WriteBytes(SaveFile::PathFor("item_all"), garbage);
        EXPECT_FALSE(SaveFile::Read("item_all").has_value());
    }
    EXPECT_EQ(ReadBytes(SaveFile::CorruptPathFor("item_all")), "second bad bytes");
}

// With no password the file can't be judged, so it is not moved aside as a corrupt one would be.
// Save refuses as well, instead of writing plain text, which makes two errors. Once the password
// is back, the value is still 3.
TEST_F(SaveFileTest, EncodedFileWithoutPasswordStaysInPlace) {
    ASSERT_TRUE(SaveFile::Save("recordVersion", 3));
    SaveFile::SetPassword("");
    EXPECT_FALSE(SaveFile::Load<int>("recordVersion").has_value());
    EXPECT_FALSE(SaveFile::Save("recordVersion", 4));
    EXPECT_EQ(log.errors().size(), 2u);
    SaveFile::SetPassword(kPassword);
    EXPECT_EQ(SaveFile::Load<int>("recordVersion"), 3);
}

TEST_F(SaveFileTest, InterruptedWriteLeavesTheOldRecordReadable) {
    Record v1;
    v1.equipCue = "cue1";
    ASSERT_TRUE(SaveFile::Save("playerData", v1));
    EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"playerData.sav"}) << "no temp file after a write";

    // A crash between writing the temp file and the rename leaves a partial temp file.
    Record v2;
    v2.equipCue = "cue2";
    ASSERT_TRUE(SaveFile::Save("scratch", v2));
    // The first 30 bytes of a real encoded file stand in for a half-finished write. The scratch
    // record is then deleted, so that playerData is the only record left.
    const std::string partial = ReadBytes(SaveFile::PathFor("scratch")).substr(0, 30);
    ASSERT_TRUE(SaveFile::Delete("scratch"));
    WriteBytes(SaveFile::PathFor("playerData") + ".tmp-Xy12Zq", partial);

    // Load looks at the final path only, so the partial file beside it neither changes the result
    // nor causes an error.
    std::optional<Record> read = SaveFile::Load<Record>("playerData");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->equipCue, "cue1");
    EXPECT_TRUE(log.errors().empty());

    ASSERT_TRUE(SaveFile::Save("playerData", v2));
    EXPECT_EQ(SaveFile::Load<Record>("playerData")->equipCue, "cue2");
    SaveFile::DeleteAll();
    EXPECT_TRUE(FilesIn(folder.path()).empty()) << "wiping saves also sweeps leftover temp files";
}

// A write that fails after its temp file was made (here the rename: a folder stands where the
// record goes) reports the failure and leaves nothing of its own in the data folder.
TEST_F(SaveFileTest, FailedWriteLeavesNoTempFile) {
    std::filesystem::create_directories(SaveFile::PathFor("playerData") + "/inside");
    EXPECT_FALSE(SaveFile::Save("playerData", Record{}));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("rename failed"), std::string::npos) << log.errors()[0];
    // The one entry listed is the blocking folder itself, not a record, so the temp file is gone.
    EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"playerData.sav"});
}

// Writers killed between making their temp file and the rename leave it behind; the key's next
// write clears them. Other keys' leftovers wait for their own next write.
TEST_F(SaveFileTest, StaleTempFilesGoWithTheKeysNextWrite) {
    // Leftovers are matched by the key's file name followed by ".tmp-", so saving playerData
    // clears its two and leaves the one of item_all.
    for (const char* leftover : {"playerData.sav.tmp-Ab12Cd", "playerData.sav.tmp-Zz99Yy", "item_all.sav.tmp-Qq11Ww"})
        WriteBytes(folder.File(leftover), std::string(2048, 'x'));
    ASSERT_TRUE(SaveFile::Save("playerData", Record{}));
    EXPECT_EQ(FilesIn(folder.path()), (std::vector<std::string>{"item_all.sav.tmp-Qq11Ww", "playerData.sav"}));
    ASSERT_TRUE(SaveFile::Save("item_all", 1));
    EXPECT_EQ(FilesIn(folder.path()), (std::vector<std::string>{"item_all.sav", "playerData.sav"}));
    EXPECT_TRUE(log.errors().empty());
}

// A folder where a record's file belongs blocks every write of it: reported once, clearly, and
// writes work again once the folder is gone.
TEST_F(SaveFileTest, FolderInPlaceOfARecordIsReportedOnceAndWritesResumeWhenItGoes) {
    std::filesystem::create_directories(SaveFile::PathFor("playerData"));
    // All three saves return false but only the first logs, so callers must go by the return value
    // and not the log.
    for (int attempt = 0; attempt < 3; ++attempt) EXPECT_FALSE(SaveFile::Save("playerData", Record{}));
    ASSERT_EQ(log.errors().size(), 1u);
    EXPECT_NE(log.errors()[0].find("a folder stands at"), std::string::npos) << log.errors()[0];
    EXPECT_FALSE(SaveFile::Load<Record>("playerData").has_value());
    EXPECT_EQ(log.errors().size(), 1u);

    std::filesystem::remove(SaveFile::PathFor("playerData"));
    EXPECT_TRUE(SaveFile::Save("playerData", Record{}));
    EXPECT_TRUE(SaveFile::Load<Record>("playerData").has_value());
}

TEST_F(SaveFileTest, KeysThatAreNotPlainNamesAreRefused) {
    // Where "../escape" would land if the key were joined to the folder unchecked: one level above
    // it, with .sav added.
    const std::string outside = std::filesystem::path(folder.path()).parent_path() / "escape.sav";
    for (const char* key : {"", "../escape", "a/b", ".hidden", "with space", "name.sav", "tab\tkey"}) {
        SCOPED_TRACE(key);
        log.Clear();
        EXPECT_FALSE(SaveFile::Save(key, 1));
        EXPECT_FALSE(SaveFile::Exists(key));
        // Save and Exists both refuse the key, yet there is one error for the two calls.
        EXPECT_EQ(log.errors().size(), 1u);
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_TRUE(FilesIn(folder.path()).empty());
}

// Foreign files and an old .corrupt copy must survive DeleteAll. Delete returns true only when
// there was a record to remove, so the second call for item_all returns false.
TEST_F(SaveFileTest, DeleteAllRemovesSavesOnly) {
    ASSERT_TRUE(SaveFile::Save("playerData", Record{}));
    ASSERT_TRUE(SaveFile::Save("item_all", std::map<std::string, Offer>{}));
    WriteBytes(folder.File("prefs.json"), "{}");
    WriteBytes(folder.File("old.corrupt"), "x");
    WriteBytes(folder.File("analytics.jsonl"), "{}\n");

    EXPECT_TRUE(SaveFile::Exists("item_all"));
    EXPECT_TRUE(SaveFile::Delete("item_all"));
    EXPECT_FALSE(SaveFile::Exists("item_all"));
    EXPECT_FALSE(SaveFile::Delete("item_all"));
    SaveFile::DeleteAll();
    EXPECT_EQ(FilesIn(folder.path()), (std::vector<std::string>{"analytics.jsonl", "old.corrupt", "prefs.json"}));
}

}  // namespace
