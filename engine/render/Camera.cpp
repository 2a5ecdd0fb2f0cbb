/*
 * Turns an orthographic camera's settings into a canvas rectangle and a CameraView, and finds
 * cameras through one list of all living ones. Constructor and destructor maintain that list,
 * while main() and allCameras() filter it afresh on each call, so enabling or disabling a camera
 * needs no bookkeeping here.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Display.h"

REGISTER_COMPONENT(Camera);

namespace {
std::vector<Camera*>& Registry() {
    // Never destroyed: components may outlive static destruction at exit.
    static auto* all = new std::vector<Camera*>();
    return *all;
}
}  // namespace

Camera::Camera() { Registry().push_back(this); }

Camera::~Camera() {
    auto& r = Registry();
    // Erasing keeps the others in creation order, which main() and allCameras() depend on.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Rect Camera::pixelRect() const {
    const float w = (float)Display::kDesignWidth, h = (float)Display::kDesignHeight;
    // Clamping the edges rather than the size crops an overhanging viewport: x = -0.25 with width
    // 0.5 leaves 0 to 0.25, a quarter of the canvas.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
    const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
    return Rect(x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h);
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A viewport without height gets 1 instead of a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

CameraView Camera::view() const {
    CameraView v;
    v.position = transform()->position();
    v.rotation = transform()->rotation();
    v.orthographicSize = orthographicSize;
    v.nearClipPlane = nearClipPlane;
    v.farClipPlane = farClipPlane;
    v.pixelRect = pixelRect();
    return v;
}

Camera* Camera::main() {
    for (Camera* c : Registry())
        if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : Registry())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Cameras of equal depth must keep their creation order, hence the stable sort.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

void Camera::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    v.Field("orthographicSize", orthographicSize);
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
    v.Field("depth", depth);
    v.Field("cullingMask", cullingMask);
    v.Field("clearFlags", clearFlags);
    v.Field("backgroundColor", backgroundColor);
    v.Field("rect", rect);
}
