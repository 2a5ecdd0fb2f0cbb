// The level validator: every shipped level (the tutorial and each row of the level table) is
// started in the game scene as a player starts it and must keep the rules every level keeps.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <map>
#include <set>
#include <string>

#include "balls/Ball.h"
#include "engine/assets/Resources.h"
#include "flow/game/GameManager.h"
#include "flow/levels/LevelConfigManager.h"
#include "framework/config/ConfigManager.h"
#include "physics/pockets/Hole.h"
#include "physics/table/Table.h"
#include "tests/game/support/GameSceneFixture.h"
#include "tools/levelbot/LevelDigest.h"

namespace {

using Billiard::Ball;
using Billiard::Hole;

// Balls stand at least this far apart, and this far clear of a pocket's capture circle.
constexpr float kBallGap = 0.003f;
constexpr float kPocketClearance = 0.005f;

// Two overloads of Check share the work: the one taking only an id selects and loads a shipped
// level, then passes it to the one taking data, which builds it and tests the rules. Rule breaks
// are collected as text instead of asserted on the spot, so one run lists them all and the test of
// broken levels can search the same text.
class LevelFiles : public GameSceneTest {
protected:
    // Every level id: "0" for the tutorial, then the table's.
    static std::vector<std::string> LevelIds() {
        std::vector<std::string> ids = {"0"};
        for (const LevelConfigsData& row : ConfigManager::Instance()->GetConfigs<LevelConfigs>()->dataArray) {
            ids.push_back(row.id);
        }
        return ids;
    }

    // The problems of one shipped level as readable lines; empty when it keeps every rule.
    std::vector<std::string> Check(const std::string& id) {
        // Both globals are written on each call, before loading: the other overload finds the
        // table row through the current level, and a level checked after the tutorial must not
        // inherit its guide flag.
        GlobalValue::BootGuideScene = id == "0";
        GlobalValue::SetCurLevelID(id);
        std::shared_ptr<LevelEditorSceneData> data = LevelConfigManager::Instance()->LoadLevelData(id);
        if (!data) return {"level " + id + ": the level file does not load"};
        return Check(id, *data);
    }

    // The level built from `data` as the level start builds it, then its rules checked.
    std::vector<std::string> Check(const std::string& id, const LevelEditorSceneData& data) {
        std::vector<std::string> problems;
        auto problem = [&](const std::string& what) { problems.push_back("level " + id + ": " + what); };
        // One log serves every level in the loop, so it is emptied here; otherwise an asset error
        // of an earlier level would be blamed on this one.
        log.Clear();
        scene()->Show3DScene();
        GlobalValue::OnGameStart();
        LevelConfigManager* levels = LevelConfigManager::Instance();
        // The items must exist before the registry is initialized and a frame has run, because the
        // later rules read the balls, cue, table and holes from the registry.
        levels->CreateSceneItems(&data, levels->GetLevelConfigsData(GlobalValue::CurLevelNumberID));
        registry()->Initialize();
        Frame();
        for (const std::string& error : log.errors()) {
            // Only errors that start with this text count as level problems; other logged errors
            // are passed over.
            if (error.starts_with("Asset 没有")) problem(error);
        }
        // These counts come from the level data, not from the built scene, so a doubled or missing
        // item shows up whatever the build made of it.
        std::map<std::string, int> names;
        for (const LevelEditorItemData& item : data.items) ++names[item.name];
        int tables = 0;
        for (const auto& [name, count] : names) {
            if (name.find("Table") != std::string::npos) tables += count;
            if (count > 1) problem("two items named " + name);
        }
        if (tables != 1) problem("needs exactly one table");
        // The random draw makes every ball but the cue ball a numbered one: block balls included.
        const LevelConfigsData* row = levels->GetLevelConfigsData(GlobalValue::CurLevelNumberID);
        for (const auto& [name, count] : names) {
            if (row && !row->randomballs.empty() && name.starts_with("BlockBall")) {
                problem(name + " would be drawn as a target ball: the level has random balls");
            }
        }
        // Indexing the map gives 0 for a name that is absent, so no cue ball and two cue balls
        // both land here.
        if (names["Ball0"] != 1) problem("needs exactly one cue ball");
        if (names["PoolCue"] != 1) problem("needs exactly one cue");
        for (const LevelEditorItemData& item : data.items) {
            if (item.name != "PoolCue") continue;
            const LevelEditorItemData* cueBall = nullptr;
            // Leaves cueBall null when there is no Ball0. The distance check is then skipped, as
            // the missing ball has already been reported.
            for (const LevelEditorItemData& other : data.items) cueBall = other.name == "Ball0" ? &other : cueBall;
            if (cueBall && (item.position - cueBall->position).magnitude() > 1e-4f) problem("the cue is not at the cue ball");
        }

        if (!registry()->poolCue) problem("no cue in play");
        Billiard::Table* table = registry()->table.get();
        if (!table || !table->tableUtil) {
            problem("no table in play");
            // The cloth test below needs tableUtil, so checking stops with the problems found so
            // far.
            return problems;
        }
        std::vector<Ball*> balls;
        for (const Ref<Ball>& ball : registry()->balls) balls.push_back(ball.get());
        for (size_t i = 0; i < balls.size(); ++i) {
            Ball* a = balls[i];
            const std::string name = a->gameObject()->name();
            if (std::abs(a->position().y) > 1e-4f) problem(name + " is not on the table surface");
            if (table->tableUtil->ContainBall(a->radius, a->position()) != Billiard::InTableArea::OnTable) {
                problem(name + " is off the cloth");
            }
            // Only opened holes of the Normal type are measured. The distance runs between
            // centres, so both radii and the clearance have to fit into it.
            for (Hole* hole : registry()->GetOpenedHoles(Billiard::HoleType::Normal)) {
                const float d = Billiard::SceneObject::Distance(a->position(), hole->position());
                if (d < hole->radius + a->radius + kPocketClearance) problem(name + " touches a pocket mouth");
            }
            // Starting at i + 1 compares each pair once and no ball with itself. The ball that
            // comes first in the registry is named first, which the expected text "Ball1 and Ball2
            // touch" depends on.
            for (size_t j = i + 1; j < balls.size(); ++j) {
                const float d = Billiard::SceneObject::Distance(*a, *balls[j]);
                if (d < a->radius + balls[j]->radius + kBallGap) {
                    problem(name + " and " + balls[j]->gameObject()->name() + " touch");
                }
            }
        }
        // The count in the data and the count in play are both tested; either one below 1 breaks
        // the rule.
        if (data.GetTargetBallCount() < 1 || registry()->targetBallCount < 1) problem("has no target ball");
        // Three stars must be within reach of a player who pots every target in turn.
        if (id != "0" && Billiard::GameManager::Instance()->GetAllBallLeftMaxStar() < 3) {
            problem("three stars are out of reach");
        }
        // Clears this level's objects before the next call builds another level in the same scene.
        registry()->ClearScene();
        Frame();
        return problems;
    }
};

TEST_F(LevelFiles, EveryLevelKeepsTheRules) {
    const std::vector<std::string> ids = LevelIds();
    // An empty level table would leave just the tutorial, and the loop would pass with almost
    // nothing checked.
    ASSERT_GT(ids.size(), 1u);
    for (const std::string& id : ids) {
        // ADD_FAILURE does not stop the test, so one run names every problem of every level.
        for (const std::string& problem : Check(id)) ADD_FAILURE() << problem;
    }
}

// The validator itself catches each kind of broken level.
TEST_F(LevelFiles, TheValidatorCatchesBrokenLevels) {
    auto at = [](const char* name, float x, float z) { return LevelEditorItemData{name, {x, 0, z}, {}}; };
    // The cases below address these items by index: 0 is the table, 1 the cue ball, 2 the cue and
    // 3 to 6 are Ball1 to Ball4, so the order must stay. The cue shares the cue ball's spot, as
    // the rules demand. Four targets are enough for three stars; the case that pops Ball4 leaves
    // three, which are not.
    const std::vector<LevelEditorItemData> good = {at("ClassicTable", 0, 0), at("Ball0", -0.5f, 0), at("PoolCue", -0.5f, 0),
                                                   at("Ball1", 0.2f, 0.2f), at("Ball2", 0.4f, -0.2f),
                                                   at("Ball3", -0.2f, 0.3f), at("Ball4", 0.6f, 0.1f)};
    // Each case pairs a piece of the expected problem text with an edit that causes it. The first
    // has no text and no edit: it shows that the unbroken level passes, without which the other
    // cases would prove little.
    struct Case {
        const char* problem;
        std::function<void(std::vector<LevelEditorItemData>&)> breakIt;
    } cases[] = {
        {"", [](auto&) {}},
        {"Ball1 and Ball2 touch", [](auto& items) { items[4].position = items[3].position + Vector3(0.087f, 0, 0); }},
        {"Ball3 touches a pocket mouth", [](auto& items) { items[5].position = Vector3(1.0f, 0, -0.47f); }},
        {"Ball4 is off the cloth", [](auto& items) { items[6].position = Vector3(0.0f, 0, 0.6f); }},
        {"Asset 没有 Lamp", [&at](auto& items) { items.push_back(at("Lamp", 0, 0)); }},
        {"three stars are out of reach", [](auto& items) { items.pop_back(); }},
        {"the cue is not at the cue ball", [](auto& items) { items[2].position.x += 0.1f; }},
        {"needs exactly one cue ball", [](auto& items) { items.erase(items.begin() + 1); }},
        {"two items named Ball3", [&at](auto& items) { items.push_back(at("Ball3", -0.6f, -0.3f)); }},
        {"BlockBall0 would be drawn as a target ball",
         [&at](auto& items) {
             items.push_back(at("BlockBall0", -0.6f, -0.3f));
             // This edits the shared table row, not the case's own copy of the items, so the loop
             // has to undo it. For the rule it matters only that the list is not empty.
             LevelConfigManager::Instance()->GetLevelConfigsData(1)->randomballs = "3,5";
         }},
    };
    // The overload that takes data does not select a level itself, and the random ball case edits
    // row 1, so level 1 has to be the current one.
    GlobalValue::SetCurLevelID("1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        LevelEditorSceneData data;
        data.items = good;
        c.breakIt(data.items);
        const std::vector<std::string> problems = Check("1", data);
        // Runs after every case and before the results are judged, so the continue below cannot
        // skip it.
        LevelConfigManager::Instance()->GetLevelConfigsData(1)->randomballs.clear();
        if (*c.problem == '\0') {
            // The message is evaluated only when the expectation fails, so front() is never called
            // on an empty list.
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        bool reported = false;
        // One matching problem is enough; a broken level may break further rules as well.
        for (const std::string& p : problems) reported = reported || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(reported);
    }
}

// The level bot's results are kept with the levels: they must belong to the levels as they are
// now (played again after any change) and show every level won within its move budget.
TEST(LevelBotResults, AreCurrentAndEveryLevelWasWon) {
    // Nothing is played here: the stored results are read as text and compared with a digest of
    // the level files and with the level table.
    const std::string root = Resources::rootPath();
    std::ifstream in(root + "/" + levelbot::kResultsFile);
    ASSERT_TRUE(in) << levelbot::kResultsFile << " is missing: run levelbot play --write resources/" << levelbot::kResultsFile;
    std::string line, digest;
    std::map<std::string, std::string> rows;  // level -> its row
    while (std::getline(in, line)) {
        if (line.starts_with(levelbot::kDigestPrefix)) digest = line.substr(std::string(levelbot::kDigestPrefix).size());
        // Keeps only the result rows. The heading starts with "| level", and a divider such as
        // "|---|" has no space after its bar.
        if (!line.starts_with("| ") || line.starts_with("| level")) continue;
        // Takes the text from index 2 up to the next space: in "| 12 | won" that space is at 4,
        // which gives "12".
        const std::string level = line.substr(2, line.find(' ', 2) - 2);
        rows[level] = line;
    }
    EXPECT_EQ(digest, levelbot::LevelDigest(root))
        << "the levels changed since the bot played them: run levelbot play --write resources/" << levelbot::kResultsFile;
    // The results name the tutorial by this word, not by the id "0" that LevelIds uses.
    std::vector<std::string> levels = {"tutorial"};
    for (const LevelConfigsData& row : ConfigManager::Instance()->GetConfigs<LevelConfigs>()->dataArray) levels.push_back(row.id);
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        // This has to be an assertion that ends the test: for a missing level rows[level] would
        // add an empty row, and std::stoi throws on empty text.
        ASSERT_TRUE(rows.contains(level)) << "no result";
        std::istringstream cells(rows[level]);
        std::string bar, id, result, shots, steps, of, budget;
        // Splits at white space, so every cell must be a single word. A row "| 1 | won | 4 | 5 of
        // 8 |" gives result "won", shots 4, steps 5 and budget 8; the word between steps and
        // budget is read and dropped.
        cells >> bar >> id >> bar >> result >> bar >> shots >> bar >> steps >> of >> budget;
        EXPECT_EQ(result, "won");
        EXPECT_LE(std::stoi(steps), std::stoi(budget));
    }
}

}  // namespace
