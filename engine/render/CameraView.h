#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/query/Ray.h"

// An orthographic camera frozen for one computation: where it stands, how it is turned and how
// much of the world its screen rectangle shows. Screen points are canvas pixels with the origin at
// the bottom-left; a screen point's z is the distance in front of the camera along its forward axis.
//
// The table camera looks straight down (rotation Euler(90, 0, 0)): screen right is world +X and
// screen up is world +Z.
struct CameraView {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    float orthographicSize = 5;  // half the height of the view, in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    Rect pixelRect{0, 0, 1280, 720};

    float aspect() const { return pixelRect.height > 0 ? pixelRect.width / pixelRect.height : 1.0f; }
    Vector3 forward() const { return rotation * Vector3::forward; }

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // The ray starts on the near plane, as an orthographic camera's rays do.
    Ray ScreenPointToRay(Vector3 screen) const;

    // World units per screen pixel.
    float worldPerPixel() const { return pixelRect.height > 0 ? 2 * orthographicSize / pixelRect.height : 0.0f; }
};
