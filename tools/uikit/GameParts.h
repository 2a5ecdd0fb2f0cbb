#pragma once
// The game screen's parts that live in their own files.
#include <initializer_list>

class Animation;
class GameObject;

namespace uikit {

// An animation component holding `clips` (paths); the first is its default clip.
Animation* AddClips(GameObject* go, std::initializer_list<const char*> clips, bool autoPlay = false);
// Lets the pointer through the whole subtree.
GameObject* PassThrough(GameObject* go);

void MakeGameTips(GameObject* root);
void MakeCueSelection(GameObject* root);
// A camera that draws the 3D models of `layer` placed inside `viewport` over the screen.
GameObject* AddModelCamera(GameObject* parent, GameObject* viewport, int layer);
// The star counter (right-anchored; it slides in to x = 0 and out to its width + 50).
GameObject* MakeGoldCounter(GameObject* parent);

}  // namespace uikit
