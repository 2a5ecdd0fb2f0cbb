#pragma once
// The whole game headless, started from its boot as the program starts it, on the offscreen
// renderer and the scripted pointer of the screen tests; photographs show the table and the
// screens as the program draws them.
#include <filesystem>
#include <string>

#include "engine/assets/SceneAsset.h"
#include "engine/query/Physics.h"
#include "engine/render/RenderPipeline.h"
#include "flow/boot/ApplicationInit.h"
#include "flow/guide/GuideSteps.h"
#include "framework/state/GlobalValue.h"
#include "tests/game/screens/ScreenFixture.h"

class WholeGameTest : public ShippedScreenTest {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        ApplicationInit::ResetForTests();
        Physics::AttachToEngineLoop();
        SceneAsset::Install();
        // A new process: no level played yet in this run (the map centres on the last one played).
        GlobalValue::SetCurLevelID("0");
        GlobalValue::PreLevelID = 0;
        GlobalValue::IsFirstPass = false;
    }
    void TearDown() override {
        ApplicationInit::ResetForTests();  // also undoes the shipped log switch
        GlobalValue::BootGuideScene = false;
        GlobalValue::InGameScene = false;
        GlobalValue::Guide1Step = Guide1StepEnum::None;
        GlobalValue::Guide2Step = Guide2StepEnum::None;
        GlobalValue::Guide3Step = Guide3StepEnum::None;
        ShippedScreenTest::TearDown();
    }
    bool PhotographAll(const std::string& name) {
        Canvas::ForceUpdateCanvases();
        SDL_Renderer* r = display->renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        RenderPipeline::DrawCameras(r);  // the canvas is one of its passes
        std::filesystem::create_directories(BILLIARDS_SCREENSHOT_DIR);
        return ScreenCapture::SaveRendererToPng(r, std::string(BILLIARDS_SCREENSHOT_DIR) + "/" + name + ".png");
    }
    // Steps until screen T is registered, then lets its open clip play; null when it never came.
    template <class T>
    T* WaitFor(int frames = 240) {
        for (int i = 0; i < frames && !UIManager::Instance()->GetPanel<T>(); ++i) Frame();
        Frames(30);
        return UIManager::Instance()->GetPanel<T>();
    }
};
