#pragma once

#include "engine/anim/AnimationClip.h"

class GameObject;

// Applying clips to objects, shared by Animation and Animator.
namespace ClipPlayback {

// Writes every curve and sprite key of `clip` at `clipTime` to the objects at their paths under
// `root`. Paths that do not resolve are skipped.
void Sample(GameObject& root, const AnimationClip& clip, float clipTime);

// Sends the events passed between two playing times to `root`'s components by method name (the
// string parameter when there is one, else the int, else the float).
void FireEvents(GameObject& root, const AnimationClip& clip, float from, float to, WrapMode mode);

}  // namespace ClipPlayback
