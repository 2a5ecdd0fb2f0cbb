/*
 * Converts between pixels and canvas units by moving the origin to the screen centre and scaling
 * each axis by its own GlobalValue factor. The reverse divides by the same factors, so they must
 * be set and nonzero before use.
 */
#include "physics/geometry/ScreenMath.h"

#include "engine/render/Camera.h"
#include "framework/state/GlobalValue.h"

namespace Billiard {

Vector2 ScreenMath::ScreenToCanvasPosition(Vector2 s) {
    return Vector2((s.x - GlobalValue::HalfScreenSize.x) * GlobalValue::ScreenPixelToCavansX,
                   (s.y - GlobalValue::HalfScreenSize.y) * GlobalValue::ScreenPixelToCavansY);
}

Vector2 ScreenMath::CanvasToScreenPosition(Vector2 c) {
    return Vector2(c.x / GlobalValue::ScreenPixelToCavansX + GlobalValue::HalfScreenSize.x,
                   c.y / GlobalValue::ScreenPixelToCavansY + GlobalValue::HalfScreenSize.y);
}

Vector2 ScreenMath::WorldToCanvasPosition(Vector3 world) {
    const Camera* camera = Camera::main();
    if (!camera) return Vector2(0, 0);
    const Vector3 s = camera->WorldToScreenPoint(world);
    // Depth is dropped here, so the result does not tell whether the point is in front of the
    // camera.
    return ScreenToCanvasPosition(Vector2(s.x, s.y));
}

}  // namespace Billiard
