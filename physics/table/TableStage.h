#pragma once
#include "engine/math/Vector3.h"

class Camera;

// The look every top-down view of a table shares: the table camera straight above the cloth,
// tagged as the main camera, and the warm key light with its ambient fill. The demo scene and
// the developer tools that photograph tables build their view through it.
namespace TableStage {

// Direction the key light shines in; shadows and highlights are drawn along it.
inline const Vector3 kLightDirection = Vector3(0.45f, -1.0f, -0.35f).normalized();

// Creates "TableCamera" and "Light" in the active scene; returns the camera.
Camera* CreateCameraAndLight(float orthographicSize = 0.75f);

}  // namespace TableStage
