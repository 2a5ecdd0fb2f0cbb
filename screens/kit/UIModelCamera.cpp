#include "screens/kit/UIModelCamera.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

REGISTER_COMPONENT(UIModelCamera);

void UIModelCamera::Fit() {
    Camera* camera = GetComponent<Camera>();
    RectTransform* rt = viewport.get();
    if (!camera || !rt) return;
    // The root canvas lies in screen space: world x and y are canvas pixels from the bottom left.
    const Rect r = rt->WorldBounds();
    const Vector2 screen = Canvas::ScreenSize();
    if (r.width <= 0 || r.height <= 0 || screen.x <= 0 || screen.y <= 0) return;
    camera->rect = Rect(r.x / screen.x, r.y / screen.y, r.width / screen.x, r.height / screen.y);
    camera->orthographicSize = r.height / 2;
    transform()->SetPosition(Vector3(r.x + r.width / 2, r.y + r.height / 2, -kDistance));
    transform()->SetRotation(Quaternion::identity);
}

void UIModelCamera::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("viewport", viewport);
}
