#pragma once
#include "engine/core/MonoBehaviour.h"

// Plays a level built by hand in its own scene, with no level file: the scene holds the level
// root "SceneObjects" with a table, balls and a cue placed where the designer put them. The step
// limit does not end a level played this way, so a layout can be tried shot after shot.
class LevelEditorScene : public MonoBehaviour {
protected:
    void Start() override;
};
