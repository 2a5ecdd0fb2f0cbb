#pragma once
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/storage/JsonFields.h"

// One object of a level file: its kind ("Ball3", "ClassicTable", "PoolCue", "PropMoveStep"),
// where it stands (Y up, the table surface at 0) and its Euler angles in degrees.
struct LevelEditorItemData {
    std::string name;
    Vector3 position;
    Vector3 euler;
};
JSON_FIELDS_DECLARE(LevelEditorItemData);

// A level file under "Levels/": {"items": [{"name", "position": {x, y, z}, "euler": {x, y, z}}, ...]}.
struct LevelEditorSceneData {
    std::vector<LevelEditorItemData> items;

    // The balls to pot: items named "Ball..." other than the cue ball "Ball0".
    int GetTargetBallCount() const;
};
JSON_FIELDS_DECLARE(LevelEditorSceneData);
