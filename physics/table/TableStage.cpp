/*
 * Creates a light and a camera ten units above the origin, and returns the camera for further
 * setup. Each call makes a new pair, so call it once per scene.
 */
#include "physics/table/TableStage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"

namespace TableStage {

Camera* CreateCameraAndLight(float orthographicSize) {
    GameObject* sun = GameObject::Create("Light");
    sun->transform()->SetRotation(Quaternion::LookRotation(kLightDirection));
    auto* light = sun->AddComponent<Light>();
    light->color = Color(1.0f, 0.97f, 0.92f);
    light->intensity = 0.85f;
    // Ambient light is a global render setting and does not belong to the light object created
    // above.
    RenderSettings::ambientLight = Color(0.34f, 0.34f, 0.36f);

    GameObject* cam = GameObject::Create("TableCamera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition(Vector3(0, 10, 0));
    cam->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = orthographicSize;
    camera->backgroundColor = Color(0.10f, 0.08f, 0.07f);
    return camera;
}

}  // namespace TableStage
