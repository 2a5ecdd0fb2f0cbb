/*
 * Checks the platform layer's static Application calls against a controlled process environment.
 * Language mapping is tested first as a pure function of language and country codes, then through
 * the locale variables. The data folder test walks the order of precedence and redirects each
 * source into a scratch folder. The URL tests put a fake xdg-open on PATH and learn what was
 * launched from the file that script writes. Environment and data path are process-wide state, so
 * each test sets what it depends on through scoped objects.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/storage/AtomicFile.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"
#include "tests/support/ScopedEnv.h"

namespace {

TEST(SystemLanguageTest, MapsLocaleCodes) {
    struct Case {
        const char* language;
        const char* country;
        SystemLanguage want;
    };
    // Codes match in either case ("hk", "EN"), and Indonesian answers to both "in" and "id".
    // Chinese alone depends on the country here: without one it stays the generic Chinese value. A
    // language outside the supported set, such as "it", gives Unknown.
    const Case cases[] = {
        {"zh", "CN", SystemLanguage::ChineseSimplified}, {"zh", "SG", SystemLanguage::ChineseSimplified},
        {"zh", "TW", SystemLanguage::ChineseTraditional}, {"zh", "hk", SystemLanguage::ChineseTraditional},
        {"zh", "MO", SystemLanguage::ChineseTraditional}, {"zh", "", SystemLanguage::Chinese},
        {"ar", "EG", SystemLanguage::Arabic},             {"be", "BY", SystemLanguage::Belarusian},
        {"ru", "RU", SystemLanguage::Russian},            {"EN", "US", SystemLanguage::English},
        {"pt", "BR", SystemLanguage::Portuguese},         {"in", "ID", SystemLanguage::Indonesian},
        {"id", "", SystemLanguage::Indonesian},           {"vi", "VN", SystemLanguage::Vietnamese},
        {"it", "IT", SystemLanguage::Unknown},            {"C", "", SystemLanguage::Unknown},
        {"", "", SystemLanguage::Unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + "_" + c.country);
        EXPECT_EQ(SystemLanguageFromLocale(c.language, c.country), c.want);
    }
}

TEST(SystemLanguageTest, ComesFromTheSessionLocale) {
    // These three take precedence over LANG in the usual locale lookup, so a value inherited from
    // the developer's session would mask the one under test.
    ScopedEnv language("LANGUAGE", std::nullopt);
    ScopedEnv all("LC_ALL", std::nullopt);
    ScopedEnv messages("LC_MESSAGES", std::nullopt);
    for (auto [lang, want] : {std::pair{"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
                              std::pair{"tr_TR.UTF-8", SystemLanguage::Turkish}}) {
        ScopedEnv env("LANG", lang);
        EXPECT_EQ(Application::systemLanguage(), want) << lang;
    }
}

TEST(ApplicationTest, DataFolderPrefersOverrideThenEnvironmentThenUserFolder) {
    ScratchDataFolder base;  // also the override while it lives; cleared below per case
    const std::string fromSetter = base.path() + "/set/deeper";
    const std::string fromEnv = base.path() + "/env";
    struct Case {
        const char* name;
        std::string setter;
        std::optional<std::string> env;
        std::string want;
    };
    const Case cases[] = {
        {"setter wins", fromSetter, fromEnv, fromSetter + "/"},
        {"environment next", "", fromEnv, fromEnv + "/"},
        {"empty environment ignored", "", "", base.path() + "/xdg/billiards/"},
        {"user folder last", "", std::nullopt, base.path() + "/xdg/billiards/"},
    };
    // Points the last fallback into the scratch folder, so the test neither reads nor creates
    // anything in the real user's data folder.
    ScopedEnv xdg("XDG_DATA_HOME", base.path() + "/xdg");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedEnv env("BILLIARDS_DATA_DIR", c.env);
        // Set in every case, because the override is static and would otherwise carry over from
        // the case before.
        Application::SetPersistentDataPath(c.setter);
        EXPECT_EQ(Application::persistentDataPath(), c.want);
        // For the first case this needs nested creation: neither "set" nor "set/deeper" is made by
        // the test itself.
        EXPECT_TRUE(std::filesystem::is_directory(c.want)) << "created on first use";
    }
}

class OpenUrlTest : public ::testing::Test {
protected:
    // A stand-in xdg-open first on PATH that records the argument it was given.
    void SetUp() override {
        std::filesystem::create_directories(bin());
        std::ofstream script(bin() + "/xdg-open");
        // Records the argument count, a bar, then the first argument. Writing to a ".part" file
        // and renaming it means a polling reader sees either no record or a complete one.
        script << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << record() << ".part\" && mv \"" << record()
               << ".part\" \"" << record() << "\"\n";
        // Must be closed before it is run: the text has to be flushed, and Linux refuses to
        // execute a file that is still open for writing.
        script.close();
        std::filesystem::permissions(bin() + "/xdg-open", std::filesystem::perms::owner_all);
        // The old PATH stays behind the scratch folder because the script itself needs to find mv.
        path_.emplace("PATH", bin() + ":" + (std::getenv("PATH") ? std::getenv("PATH") : ""));
    }
    std::string bin() const { return folder.path() + "/bin"; }
    std::string record() const { return folder.path() + "/opened"; }
    // Polls for up to about five seconds (500 waits of 10 ms), since the script runs in another
    // process and may finish after OpenURL has returned.
    std::optional<std::string> WaitForRecord() const {
        for (int i = 0; i < 500; ++i) {
            if (auto r = ReadWholeFile(record())) return r;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }
    ScratchDataFolder folder;
    // Optional because its value needs the folder's path in SetUp. Declared after folder, it is
    // destroyed first.
    std::optional<ScopedEnv> path_;
};

TEST_F(OpenUrlTest, HandsWebAddressesToXdgOpenWithoutAShell) {
    // Shell syntax in the address reaches xdg-open untouched, as one argument.
    const std::string url = "https://example.com/privacy?a=1&b=$(touch${IFS}pwned);c='x'`id`";
    ASSERT_TRUE(Application::OpenURL(url));
    EXPECT_EQ(WaitForRecord(), "1|" + url);
    // A shell would have expanded the $(...) part and created this file in the working directory.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(OpenUrlTest, RefusesEverythingButHttpAndHttps) {
    LogCapture log;
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", "ftp://example.com", "http://",
                            "https://exa mple.com", "https://example.com/\nrm", "-h", "httpx://example.com",
                            "mailto:someone@example.com"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(Application::OpenURL(url));
    }
    // One warning per refused address; the count must follow the list above.
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 10u);
    EXPECT_TRUE(Application::IsOpenableURL("HTTP://Example.com"));
    // Gives a wrongly started script time to write its record; checking at once could pass too
    // early.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(std::filesystem::exists(record()));
}

}  // namespace
