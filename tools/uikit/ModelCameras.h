#pragma once
// The camera and light that draw a screen's 3D models (cue previews, offer models) over the
// interface, inside one rectangle of the screen.
class GameObject;

namespace uikit {

// A camera under the screen `root` that shows exactly the rectangle of `viewport` and draws only
// `layer` there, over the interface, while no dialog covers the screen; a light from the top
// left for that layer alone.
GameObject* ModelCamera(GameObject* root, GameObject* viewport, int layer);

}  // namespace uikit
