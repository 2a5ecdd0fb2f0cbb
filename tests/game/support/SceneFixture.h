#pragma once
// A clean engine for each test of scene objects, with the log captured and the saved records
// kept in a folder of the test's own.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/EngineLoop.h"
#include "flow/guide/GuideSteps.h"
#include "framework/state/GlobalValue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLoop::Reset();
        ForgetGuides();
    }
    void TearDown() override {
        EngineLoop::Reset();
        ForgetGuides();
    }

    // A guide step left by an earlier test would open the tutorial screens in this one.
    static void ForgetGuides() {
        GlobalValue::BootGuideScene = false;
        GlobalValue::Guide1Step = Guide1StepEnum::None;
        GlobalValue::Guide2Step = Guide2StepEnum::None;
        GlobalValue::Guide3Step = Guide3StepEnum::None;
    }

    // One frame: starts new components and runs deferred destroys.
    static void Frame() { EngineLoop::Step(0.02f); }

    static GameObject* Make(const std::string& name, Vector3 position = {}, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetPosition(position);
        return go;
    }

    ScratchDataFolder saves;
    LogCapture log;
};
