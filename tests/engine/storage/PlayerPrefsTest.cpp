/*
 * Tests PlayerPrefs as a store held in memory and backed by prefs.json, which changes on disk only
 * through Save. Values are checked both through the getters and by parsing the file itself, each
 * time in a scratch data folder. Missing or mistyped keys fall back to the caller's default, and a
 * file that can't be used is set aside so that saving can start afresh.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/Json.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"

namespace {

// A missing or unparsable file becomes a marker string, which equals none of the objects the tests
// expect, so the comparison fails with a readable value instead of an exception.
nlohmann::json FileContent(const std::string& path) {
    return Json::Parse(ReadWholeFile(path).value_or("")).value_or(nlohmann::json("<unreadable>"));
}

TEST(PlayerPrefsTest, ValuesReachTheFileOnlyOnSave) {
    ScratchDataFolder folder;
    PlayerPrefs::SetInt("clearVersion", 1);
    PlayerPrefs::SetString("version", "1.0.3");
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath()));
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(FileContent(folder.File("prefs.json")), (nlohmann::json{{"clearVersion", 1}, {"version", "1.0.3"}}));

    PlayerPrefs::DeleteKey("version");
    EXPECT_FALSE(PlayerPrefs::HasKey("version"));
    // DeleteKey has changed only the values in memory; the key stays on disk because no Save
    // followed.
    EXPECT_TRUE(FileContent(folder.File("prefs.json")).contains("version"));
}

TEST(PlayerPrefsTest, ReadsAStoredFileWithDefaultsForMissingOrMistypedKeys) {
    ScratchDataFolder folder;
    std::ofstream(folder.File("prefs.json")) << R"({"clearVersion": 1, "version": "2.1", "big": 99999999999, "n": "7"})";
    struct Case {
        const char* key;
        int wantInt;
        std::string wantString;
    };
    // -5 and "dflt" occur nowhere in the stored file, so getting them back proves that the default
    // was used. The types are strict both ways: the number 1 is no string, and "7" is not
    // converted to an int.
    const Case cases[] = {
        {"clearVersion", 1, "dflt"},
        {"version", -5, "2.1"},
        {"big", -5, "dflt"},  // out of int range
        {"n", -5, "7"},       // a string is not an int
        {"missing", -5, "dflt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -5), c.wantInt);
        EXPECT_EQ(PlayerPrefs::GetString(c.key, "dflt"), c.wantString);
    }
    EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("clearVersion"));
}

TEST(PlayerPrefsTest, UnreadableFileIsMovedAsideAndReadsAsEmpty) {
    // The last is valid JSON, but a store that deep would crash the next Save.
    const std::string deep = R"({"clearVersion": 1, "x": )" + std::string(100000, '[') + std::string(100000, ']') + "}";
    // A truncated object, valid JSON whose root is an array, bytes that aren't JSON, and nesting
    // beyond the parser's limit.
    const std::string cases[] = {"{\"clearVersion\": 1", "[1, 2]", "\x01\x02", deep};
    for (const std::string& bad : cases) {
        SCOPED_TRACE(bad.substr(0, 40));
        // A new folder per pass keeps the prefs.corrupt of one case from being mistaken for that
        // of the next.
        ScratchDataFolder folder;
        std::ofstream(folder.File("prefs.json")) << bad;
        LogCapture log;
        // This read makes the store load the file, so the log capture has to exist already.
        EXPECT_EQ(PlayerPrefs::GetInt("clearVersion", 0), 0);
        EXPECT_EQ(log.errors().size(), 1u);
        // The bad content is kept byte for byte under the new name.
        EXPECT_EQ(ReadWholeFile(folder.File("prefs.corrupt")), bad);
        PlayerPrefs::SetInt("clearVersion", 1);
        ASSERT_TRUE(PlayerPrefs::Save());
        // Only the newly set key is present: nothing from the bad file finds its way into the new
        // one.
        EXPECT_EQ(FileContent(folder.File("prefs.json")), (nlohmann::json{{"clearVersion", 1}}));
    }
}

}  // namespace
