#pragma once

#include <string>

// The ball assets: a prefab per ball ("Balls/Ball0" the cue ball, "Balls/Ball1" to "Balls/Ball15"
// the numbered balls, "Balls/BlockBall0" to "Balls/BlockBall8" the block balls), their materials,
// the sphere and shadow meshes, and the painted textures.
namespace balltool {

inline constexpr int kBallCount = 16;
// Block ball k has the number kBlockBallNumberBase + k: out of the target numbers' range, and
// telling the kind in the logs ("ball 23" is a BlockBall3).
inline constexpr int kBlockBallNumberBase = 20;

// Prefabs, materials and meshes under `folder` (the source tree's "resources/Balls"), written
// by hand when the ball assets change and committed. False (and a log line) on failure.
bool WriteAssets(const std::string& folder);

// The ball textures "Ball0.png" to "Ball15.png", "BlockBall0.png" to "BlockBall8.png" and the
// shadow "Shadow.png" under `folder`;
// painted at build time into the assembled resources.
bool WriteTextures(const std::string& folder);

}  // namespace balltool
