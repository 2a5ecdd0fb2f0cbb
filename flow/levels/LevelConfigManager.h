#pragma once
#include <memory>
#include <string>

#include "flow/levels/LevelEditorSceneData.h"
#include "framework/config/ConfigTables.h"
#include "framework/singletons/Singletons.h"

// Turns a level id into the objects of a playable table: reads the level file, makes each
// listed object through the game scene's factory, and answers the level-table questions of the
// progression screens. Also carries the one-time box-key and cue migration of the start-up.
class LevelConfigManager : public PersistentSingleton<LevelConfigManager> {
public:
    std::string resourcePath = "Levels/";

    // The level of GlobalValue's CurLevelID: its file read and its objects made. Always true;
    // a level whose file cannot be read makes nothing.
    bool LoadAndCreateLevelItems();
    // Null, logged, for a level id without a table row or a file that cannot be read. The
    // tutorial level reads the tuning asset's file.
    std::shared_ptr<LevelEditorSceneData> LoadLevelData(const std::string& levelID);
    // A fresh level root "SceneObjects" with every item the factory can make, in file order.
    // With the row's random balls, every ball but the cue ball is drawn from them, seeded by the
    // level id so that a level always draws the same.
    bool CreateSceneItems(const LevelEditorSceneData* data, const LevelConfigsData* row);

    // Row n - 1 for level n; null outside the table.
    LevelConfigsData* GetLevelConfigsData(int levelNumber);
    int GetTotalLevelCount();
    std::string GetResourcePath(const std::string& name) const { return resourcePath + name; }
    // Passing the level for the first time gives a box key.
    bool HaveBall(const std::string& levelID);
    // The number of the next key level after the highest passed (that one itself for the
    // current); the row count + 40 when there is none.
    int GetNextBallLevelID();
    int GetCurrentBallLevelID();

    // Once, when the application version moves to 1.1.0: boxes for every six key levels passed,
    // their cues granted when not owned yet, and the key count carried over.
    void UpdateCueAndBallOnVersionChange();

    static constexpr int kKeysPerBox = 6;
    static constexpr int kNoBallLevelOffset = 40;

private:
    static LevelConfigs* Table();
    int FirstBallLevelFrom(int rowIndex);
};
