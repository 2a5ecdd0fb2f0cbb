/*
 * Checks which lines reach log callbacks under the severity filter and the on/off switch, and what
 * happens when a callback removes itself. The fixture registers a callback that copies message and
 * type into lines, and the tests write through Debug and inspect that list. Debug's settings are
 * static, so teardown has to restore them for later tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Debug.h"

namespace {

struct Captured {
    std::string message;
    LogType type;
};

class DebugLog : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEchoToStderr(false);
        id = Debug::AddLogCallback([this](const std::string& m, const std::string&, LogType t) {
            lines.push_back({m, t});
        });
    }
    void TearDown() override {
        // The callback captures this, so it must be gone before the fixture is destroyed, or later
        // log lines would write into a dead object.
        Debug::RemoveLogCallback(id);
        Debug::SetEnabled(true);
        Debug::SetFilter(LogType::Log);
        Debug::SetEchoToStderr(true);
    }
    int id = 0;
    std::vector<Captured> lines;
};

TEST_F(DebugLog, FilterKeepsLinesAtLeastAsSevere) {
    // The filter passes its own level and anything more severe. An Error line passes even when the
    // filter is set to Assert.
    struct Case {
        LogType filter;
        LogType line;
        bool delivered;
    } cases[] = {
        {LogType::Log, LogType::Log, true},          {LogType::Log, LogType::Error, true},
        {LogType::Warning, LogType::Log, false},     {LogType::Warning, LogType::Warning, true},
        {LogType::Error, LogType::Warning, false},   {LogType::Error, LogType::Error, true},
        {LogType::Error, LogType::Exception, true},  {LogType::Assert, LogType::Error, true},
    };
    for (const Case& c : cases) {
        lines.clear();
        Debug::SetFilter(c.filter);
        Debug::Write(c.line, "x");
        EXPECT_EQ(lines.size(), c.delivered ? 1u : 0u)
            << "filter " << Debug::TypeName(c.filter) << " line " << Debug::TypeName(c.line);
    }
}

// Off is the shipped game's setting: the chatter goes, failures are still seen and reported.
TEST_F(DebugLog, DisabledLogDropsOrdinaryLinesAndWarningsButNotFailures) {
    Debug::SetEnabled(false);
    Debug::Log("hidden");
    Debug::LogWarning("hidden too");
    EXPECT_TRUE(lines.empty());
    Debug::LogError("still seen");
    Debug::LogException("also seen");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].type, LogType::Error);
    EXPECT_EQ(lines[1].type, LogType::Exception);
    lines.clear();
    Debug::SetEnabled(true);
    Debug::LogError("没有找到界面预制");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].message, "没有找到界面预制");  // texts pass byte for byte
    EXPECT_EQ(lines[0].type, LogType::Error);
}

TEST_F(DebugLog, CallbackRemovedDuringDeliveryStillSeesThatLine) {
    int second = 0;
    int calls = 0;
    // Captures second by reference because the id is known only after AddLogCallback returns; by
    // the time a line arrives, it has been assigned. The fixture's callback must still receive
    // both lines.
    second = Debug::AddLogCallback([&](const std::string&, const std::string&, LogType) {
        ++calls;
        Debug::RemoveLogCallback(second);
    });
    Debug::Log("a");
    Debug::Log("b");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
