/*
 * Draws the cues of Designs() on the table in an offscreen display and saves the frame as a PNG.
 * The prefabs are loaded by name through Resources, so the picture shows the stored assets rather
 * than freshly built ones. A cue that does not load is logged and left out; the picture is still
 * written, but the result is false.
 */
#include "tools/cuetool/CueRender.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/time/EngineLoop.h"
#include "physics/table/TableStage.h"
#include "tools/cuetool/CueDesigns.h"

namespace cuetool {

bool RenderCues(const std::string& png, float orthographicSize) {
    std::unique_ptr<Display> display = Display::OpenOffscreen();
    if (!display) return false;
    std::shared_ptr<GameObject> table = Resources::Load<GameObject>("Tables/ClassicTable");
    if (table) GameObject::Instantiate(table.get());
    Camera* camera = TableStage::CreateCameraAndLight(orthographicSize);
    camera->nearClipPlane = 0.0f;
    bool ok = true;
    const auto& designs = Designs();
    for (size_t i = 0; i < designs.size(); ++i) {
        std::shared_ptr<GameObject> asset = Resources::Load<GameObject>("PoolCues/" + designs[i].name);
        if (!asset) {
            Debug::LogError("No cue PoolCues/" + designs[i].name);
            ok = false;
            continue;
        }
        // Lying across the table, tips to the right, one above the other.
        GameObject* cue = GameObject::Instantiate(asset.get());
        // Index 4.5 is the middle of ten cues: at size 0.75 the gap is 0.135 and z runs from
        // 0.6075 down to -0.6075. A smaller size also moves the cues right, to x 1.12 at 0.25,
        // which brings the butts towards the middle.
        const float gap = orthographicSize * 0.18f;
        cue->transform()->SetPosition(
            Vector3(0.72f + (0.75f - orthographicSize) * 0.8f, 1.0f, gap * (4.5f - static_cast<float>(i))));
        cue->transform()->SetRotation(Quaternion::LookRotation(Vector3::right));
    }
    EngineLoop::RunFrames(2, 0.02f);
    display->BeginFrame();
    RenderPipeline::DrawCameras(display->renderer());
    return ScreenCapture::SaveRendererToPng(display->renderer(), png) && ok;
}

}  // namespace cuetool
