#!/bin/bash
# Seeds for the JSON readers' fuzz target: one shipped (or typical) file per reader, behind the
# byte that picks that reader. Usage: make-seeds.sh RESOURCES_DIR OUT_DIR
set -eu
res=$1 out=$2
mkdir -p "$out"
seed() {  # reader index, then the file's text on stdin
    { printf "\\x$(printf %02x "$1")"; cat; } > "$out/seed-$1"
}
seed 0 < "$res/Tables/Lines/WhiteLine.prefab.json"
seed 1 < "$res/Scenes/GameScene.scene.json"
seed 2 < "$res/Sprites/DynamicAtlas.atlas.json"
seed 3 < "$res/Tables/Materials/CushionRed.mat.json"
seed 4 < "$res/Tables/LShapeTable/CollideMesh.json"
seed 5 < "$res/UI/LevelMapPanel/NodeStar4.anim.json"
seed 6 < "$res/Balls/Animations/Flyer.controller.json"
seed 7 < "$res/Configs/GlobalConfig.json"
seed 8 < "$res/Configs/ExcelExport/LevelConfigs.json"
seed 9 < "$res/Levels/Level7.json"
echo '{"bootTimes": 3, "passLevels": {"1": 3}, "quitTime": 1767000000}' | seed 10
echo '{"ITEM_1": {"item": "ITEM_1", "count": 2}}' | seed 11
echo '{"languageType": "Japanese"}' | seed 12
echo '1' | seed 13
echo '{"clearVersion": 1, "version": "1.1.0"}' | seed 14
echo '{"rewardedVideo": "ready", "remote": {"abTest": "B"}}' | seed 15
