/*
 * Builds a camera and the light beneath it from one layer number, which becomes the single mask
 * bit of both: layer 5 gives 1 << 5 = 32.
 */
#include "tools/uikit/ModelCameras.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screens/kit/ScreenModelCamera.h"
#include "screens/kit/UIModelCamera.h"

namespace uikit {

GameObject* ModelCamera(GameObject* root, GameObject* viewport, int layer) {
    GameObject* go = GameObject::Create("ModelCamera", root->transform());
    auto* camera = go->AddComponent<Camera>();
    // A later depth than the interface pass, together with clearing nothing, puts the models over
    // the picture already drawn.
    camera->depth = Canvas::kScreenPassDepth + 10;
    camera->clearFlags = CameraClearFlags::Nothing;
    camera->cullingMask = 1 << layer;
    camera->nearClipPlane = 1;
    camera->farClipPlane = 2 * UIModelCamera::kDistance;
    go->AddComponent<UIModelCamera>()->viewport = Ref<RectTransform>(viewport->GetComponent<RectTransform>());
    go->AddComponent<ScreenModelCamera>();

    // WritePoolCueScreen finds this child by its name, so the two must match.
    GameObject* lightGo = GameObject::Create("ModelLight", go->transform());
    lightGo->transform()->SetLocalEulerAngles(Vector3(35, 25, 0));
    auto* light = lightGo->AddComponent<Light>();
    light->intensity = 0.75f;
    light->renderingLayerMask = 1 << layer;
    return go;
}

}  // namespace uikit
