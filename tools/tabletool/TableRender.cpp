#include "tools/tabletool/TableRender.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"

namespace tabletool {

namespace {

// The flat extent of everything the table draws.
bool Bounds(GameObject& table, Vector3& lo, Vector3& hi) {
    bool any = false;
    lo = Vector3(1e9f, 0, 1e9f);
    hi = Vector3(-1e9f, 0, -1e9f);
    for (MeshFilter* f : table.GetComponentsInChildren<MeshFilter>(true)) {
        if (!f->mesh || !f->GetComponent<MeshRenderer>()) continue;
        for (Vector3 v : f->mesh->vertices) {
            const Vector3 w = f->transform()->TransformPoint(v);
            lo = Vector3::Min(lo, w);
            hi = Vector3::Max(hi, w);
            any = true;
        }
    }
    return any;
}

}  // namespace

bool RenderTable(GameObject& tableTemplate, const std::string& png) {
    std::unique_ptr<Display> display = Display::OpenOffscreen();
    if (!display) return false;
    GameObject* table = GameObject::Instantiate(&tableTemplate);
    Vector3 lo, hi;
    if (!Bounds(*table, lo, hi)) {
        Debug::LogError("The table has nothing to draw");
        Object::DestroyImmediate(table);
        return false;
    }
    const Vector3 centre = (lo + hi) * 0.5f;
    const float aspect = static_cast<float>(display->canvasWidth()) / static_cast<float>(display->canvasHeight());
    const float margin = 1.06f;

    GameObject* cam = GameObject::Create("TableCamera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition(Vector3(centre.x, 10, centre.z));
    cam->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = std::max((hi.z - lo.z) * 0.5f, (hi.x - lo.x) * 0.5f / aspect) * margin;
    camera->backgroundColor = Color(0.10f, 0.08f, 0.07f);

    GameObject* sun = GameObject::Create("Light");
    sun->transform()->SetRotation(Quaternion::LookRotation(Vector3(0.45f, -1.0f, -0.35f).normalized()));
    auto* light = sun->AddComponent<Light>();
    light->color = Color(1.0f, 0.97f, 0.92f);
    light->intensity = 0.85f;
    const Color ambient = RenderSettings::ambientLight;
    RenderSettings::ambientLight = Color(0.34f, 0.34f, 0.36f);

    display->BeginFrame();
    RenderPipeline::DrawCameras(display->renderer());
    const bool ok = ScreenCapture::SaveRendererToPng(display->renderer(), png);

    RenderSettings::ambientLight = ambient;
    Object::DestroyImmediate(sun);
    Object::DestroyImmediate(cam);
    Object::DestroyImmediate(table);
    return ok;
}

}  // namespace tabletool
