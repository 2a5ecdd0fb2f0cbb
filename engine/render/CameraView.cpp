/*
 * Maps between canvas pixels and world space, with the camera's position at the viewport's centre
 * and worldPerPixel() as the scale both ways.
 */
#include "engine/render/CameraView.h"

Vector3 CameraView::WorldToScreenPoint(Vector3 world) const {
    const Vector3 local = Quaternion::Inverse(rotation) * (world - position);
    // A size of 5 on a viewport 720 pixels high shows 10 units, so 72 pixels per unit.
    const float ppu = 1.0f / worldPerPixel();
    return Vector3(pixelRect.x + pixelRect.width * 0.5f + local.x * ppu,
                   pixelRect.y + pixelRect.height * 0.5f + local.y * ppu, local.z);
}

Vector3 CameraView::ScreenToWorldPoint(Vector3 screen) const {
    const float upp = worldPerPixel();
    const Vector3 local((screen.x - pixelRect.x - pixelRect.width * 0.5f) * upp,
                        (screen.y - pixelRect.y - pixelRect.height * 0.5f) * upp, screen.z);
    return position + rotation * local;
}

Ray CameraView::ScreenPointToRay(Vector3 screen) const {
    return Ray(ScreenToWorldPoint(Vector3(screen.x, screen.y, nearClipPlane)), forward());
}
