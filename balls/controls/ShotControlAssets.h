#pragma once
// The shot controls' screen assets (under "UI/ShotControls/") placed on a screen.
class GameObject;
class RectTransform;
class Transform;

namespace Billiard::ShotControlAssets {

// Puts the table touch first under `screen`, behind every other widget there, so only presses no
// widget takes reach the table; the force bar, shoot button, wheel, slider and spin indicator go
// under `layer`. Returns the table touch, or null (with a log line naming it) when an asset is
// missing.
RectTransform* Place(Transform* screen, Transform* layer);
// One control ("AimWheel", "ForceBar", ...) under `parent`; null (logged) when its asset is missing.
GameObject* PlaceControl(const char* name, Transform* parent);

}  // namespace Billiard::ShotControlAssets
