/*
 * Places a table, a camera with its light and the ball prefabs, runs two frames and saves an
 * offscreen picture as a PNG. A bad table name, a display that does not open or a missing table
 * ends the run at once, while a missing ball only turns the result false. The order matters: the
 * balls are placed, started by the frames, the block balls are then posed, and the image is drawn
 * last.
 */
#include "tools/balltool/BallRender.h"

#include <cmath>
#include <vector>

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
#include "tools/balltool/BlockBallTextures.h"
#include "tools/common/TableName.h"

using Billiard::Ball;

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
    const std::string tablePath = toolfiles::TablePath(table, "balltool render");
    if (tablePath.empty()) return false;
    std::unique_ptr<Display> display = Display::OpenOffscreen();
    if (!display) return false;
    if (!Place(tablePath, Vector3::zero)) return false;

    Camera* camera = TableStage::CreateCameraAndLight();
    camera->nearClipPlane = 0.0f;

    bool ok = Place("Balls/Ball0", Vector3(-0.55f, 0, 0.0f)) != nullptr;
    std::vector<Billiard::Ball*> upright;
    // Slightly over the ball diameter of 0.086, so neighbours stay about 0.002 apart. Rows are d *
    // 0.866 apart (half the root of 3), which makes the triangles equilateral: ball 11, the first
    // of the last row, lands at x = 0.40 + 4 * 0.0762 = 0.705 and z = -0.176.
    const float d = 0.088f;
    int n = 1;
    for (int row = 0; row < 5; ++row)
        for (int k = 0; k <= row; ++k, ++n)
            ok = Place("Balls/Ball" + std::to_string(n), Vector3(0.40f + row * d * 0.866f, 0, (k - row * 0.5f) * d)) &&
                 ok;
    // The same balls again, loose along the bottom cushion, so each number can be read.
    for (int i = 1; i <= 15; ++i)
        ok = Place("Balls/Ball" + std::to_string(i), Vector3(-0.98f + i * 0.118f, 0, -0.42f)) && ok;
    // The block balls in a row along the top cushion, their emblems facing the camera (the
    // walker and the flyers turn theirs so when they act).
    for (int kind = 0; kind < kBlockBallKinds; ++kind) {
        GameObject* go = Place("Balls/BlockBall" + std::to_string(kind), Vector3(-0.7f + kind * 0.16f, 0, 0.38f));
        ok = go != nullptr && ok;
        if (Ball* ball = go ? go->GetComponent<Ball>() : nullptr) upright.push_back(ball);
    }
    // Started, shadows placed, models turned their random ways.
    EngineLoop::RunFrames(2, 0.02f);
    // Posed after the frames, because starting turns the models at random and would undo an
    // earlier pose.
    for (Ball* ball : upright) {
        const bool turns = ball->blockType == Billiard::BlockBallType::BlockBall5_WALKMAN ||
                           ball->blockType == Billiard::BlockBallType::BlockBall6_GLODFLY ||
                           ball->blockType == Billiard::BlockBallType::BlockBall7_SLIVERFLY;
        if (ball->ballModel) ball->ballModel->SetLocalEulerAngles(Vector3(0, turns ? 180.0f : 0.0f, 0));
    }
    display->BeginFrame();
    RenderPipeline::DrawCameras(display->renderer());
    // Saving comes first in the `&&`, so the picture is written even when a ball prefab was
    // missing.
    return ScreenCapture::SaveRendererToPng(display->renderer(), png) && ok;
}

}  // namespace balltool
