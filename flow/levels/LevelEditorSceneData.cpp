/*
 * Maps level files to JSON fields and counts target balls by name: Ball3, Ball0 and ClassicTable
 * together count as 1.
 */
#include "flow/levels/LevelEditorSceneData.h"

#include "engine/assets/JsonMath.h"
#include "engine/storage/Json.h"

JSON_FIELDS_DEFINE(LevelEditorItemData, name, position, euler)
JSON_FIELDS_DEFINE(LevelEditorSceneData, items)

int LevelEditorSceneData::GetTargetBallCount() const {
    int count = 0;
    for (const LevelEditorItemData& item : items) {
        if (item.name.starts_with("Ball") && item.name != "Ball0") ++count;
    }
    return count;
}
