#pragma once
// A clean engine for each test of scene objects, with the log captured and the saved records
// kept in a folder of the test's own.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/time/EngineLoop.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { EngineLoop::Reset(); }
    void TearDown() override { EngineLoop::Reset(); }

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
