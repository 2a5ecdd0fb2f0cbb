// The aiming tool: photographs the playable table with the aiming line as the player sees it,
// straight, curved by side spin and with the bounce preview, and the spin picker open.
//   aimtool <folder>   writes aim-straight.png, aim-curved.png, aim-bounce.png, spin-picker.png
#include <SDL.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "balls/controls/GameKickForceView.h"
#include "balls/controls/SpinPicker.h"
#include "balls/cue/PoolCue.h"
#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "engine/time/EngineLoop.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/config/ConfigTables.h"
#include "framework/state/GlobalValue.h"
#include "framework/ui/UIManager.h"
#include "physics/pockets/Hole.h"
#include "setups/ShotHarness.h"

using namespace Billiard;

namespace {

SceneObjectManager* Registry() { return SceneObjectManager::Instance(); }

// One frame after the set-up: the free force bar has hardly begun to drain.
bool Photograph(Display& display, const std::string& png) {
    EngineLoop::RunFrames(1, 0.02f);
    display.BeginFrame();
    RenderPipeline::DrawCameras(display.renderer());
    return ScreenCapture::SaveRendererToPng(display.renderer(), png);
}

// The cue lined up to send `ball` towards `pocket`, pulled back a little, the line drawn.
void AimAt(Ball* ball, Hole* pocket, float pull) {
    PoolCue* cue = Registry()->poolCue.get();
    const Vector3 way = (pocket->position() - ball->position()).normalized();
    if (auto* bar = GameObject::FindObjectOfType<GameKickForceView>()) bar->UpdateForceView(pull);
    cue->SetDirectionFaceBallWithColliderDir(ball, Vector3(way.x, 0, way.z));
    Registry()->ShowLine();
}

Hole* PocketNearest(Vector3 p) {
    Hole* best = nullptr;
    for (const Ref<Hole>& h : *Registry()->holes) {
        if (!best || (h->position() - p).sqrMagnitude() < (best->position() - p).sqrMagnitude()) best = h.get();
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || argv[1][0] == '-' || !std::filesystem::is_directory(argv[1])) {
        std::cerr << "usage: aimtool <existing folder for the PNGs>\n";
        return 2;
    }
    const std::string folder = argv[1];
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::cerr << "SDL: " << SDL_GetError() << "\n";
        return 1;
    }
    std::unique_ptr<Display> display = Display::OpenOffscreen();
    ShotHarness::Layout layout;
    layout.cueBall = Vector3(-0.55f, 0, 0.12f);
    layout.balls = {{1, {0.2f, 0, -0.08f}}, {9, {0.55f, 0, 0.3f}}, {4, {-0.25f, 0, -0.33f}},
                    {14, {0.75f, 0, -0.28f}}, {6, {0.92f, 0, 0.12f}}, {11, {-0.05f, 0, 0.36f}}};
    bool ok = display && ShotHarness::Build(layout);
    EngineLoop::RunFrames(5, 0.02f);
    Ball* one = Registry()->GetNormalBallByNumber(1);
    Hole* corner = one ? PocketNearest(Vector3(1.1f, 0, -0.55f)) : nullptr;
    ok = ok && one && corner;
    if (ok) {
        AimAt(one, corner, 0.35f);
        ok = Photograph(*display, folder + "/aim-straight.png") && ok;

        GlobalValue::ShowWhiteBallCollideLine = true;
        AimAt(one, corner, 0.35f);
        ok = Photograph(*display, folder + "/aim-bounce.png") && ok;
        GlobalValue::ShowWhiteBallCollideLine = false;

        // Side spin bends the path of a curve-capable cue.
        static PoolCueLevelConfigsData spinCue;
        spinCue.rot = 45;
        GlobalValue::CurPoolCueData = &spinCue;
        GlobalValue::EnableCurveKick = true;
        GlobalValue::BallKickPoint = Vector2(-0.45f, 0);
        EventBus::Send(GamePanelEventEnum::KickPointChange);
        AimAt(Registry()->GetNormalBallByNumber(9), PocketNearest(Vector3(1.1f, 0, 0.55f)), 0.5f);
        ok = Photograph(*display, folder + "/aim-curved.png") && ok;
        GlobalValue::EnableCurveKick = false;

        // A draw shot picked on the spin picker.
        GlobalValue::BallKickPoint = Vector2(0, 0);
        UIManager::Instance()->Open<KickPointPanel>();
        EngineLoop::RunFrames(20, 0.02f);
        if (auto* disc = GameObject::FindObjectOfType<KickPointPanelBall>()) {
            disc->UpdatePoint(Vector2(0.08f * disc->radius, -0.8f * disc->radius));
        }
        ok = Photograph(*display, folder + "/spin-picker.png") && ok;
    }
    EngineLoop::Shutdown();
    display.reset();
    SDL_Quit();
    return ok ? 0 : 1;
}
