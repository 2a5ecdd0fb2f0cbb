#include "tools/balltool/BallRender.h"

#include <cmath>

#include "balls/Ball.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/time/EngineLoop.h"
#include "physics/table/TableStage.h"

namespace balltool {

namespace {

GameObject* Place(const std::string& prefab, Vector3 position) {
    std::shared_ptr<GameObject> asset = Resources::Load<GameObject>(prefab);
    if (!asset) {
        Debug::LogError("No prefab \"" + prefab + "\"");
        return nullptr;
    }
    GameObject* go = GameObject::Instantiate(asset.get());
    go->transform()->SetPosition(position);
    return go;
}

}  // namespace

bool RenderBalls(const std::string& table, const std::string& png) {
    std::unique_ptr<Display> display = Display::OpenOffscreen();
    if (!display) return false;
    if (!Place("Tables/" + table, Vector3::zero)) return false;

    Camera* camera = TableStage::CreateCameraAndLight();
    camera->nearClipPlane = 0.0f;

    bool ok = Place("Balls/Ball0", Vector3(-0.55f, 0, 0.0f)) != nullptr;
    const float d = 0.088f;
    int n = 1;
    for (int row = 0; row < 5; ++row)
        for (int k = 0; k <= row; ++k, ++n)
            ok = Place("Balls/Ball" + std::to_string(n), Vector3(0.40f + row * d * 0.866f, 0, (k - row * 0.5f) * d)) &&
                 ok;
    // The same balls again, loose along the bottom cushion, so each number can be read.
    for (int i = 1; i <= 15; ++i)
        ok = Place("Balls/Ball" + std::to_string(i), Vector3(-0.98f + i * 0.118f, 0, -0.42f)) && ok;
    // Started, shadows placed, models turned their random ways.
    EngineLoop::RunFrames(2, 0.02f);
    display->BeginFrame();
    RenderPipeline::DrawCameras(display->renderer());
    return ScreenCapture::SaveRendererToPng(display->renderer(), png) && ok;
}

}  // namespace balltool
