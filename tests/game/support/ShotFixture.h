#pragma once
// A level on a shipped table for the registry, physics and level-flow tests, with the log
// captured and the events of the round counted.
#include <gtest/gtest.h>

#include <string>

#include "engine/events/EventListener.h"
#include "flow/game/GameManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/state/GlobalValue.h"
#include "physics/pockets/Hole.h"
#include "physics/table/Table.h"
#include "setups/ShotScene.h"
#include "tests/game/support/SceneFixture.h"

// Counts the round-end and pocket events the level flow sends.
class RoundEvents : public EventListener {
    EVENT_LISTENER(RoundEvents, EventListener) {
        bind.On(GameEventEnum::BallUpdateEnd, &RoundEvents::OnBallUpdateEnd);
        bind.On(GameEventEnum::BallEnterHole, &RoundEvents::OnBallEnterHole);
        bind.On(GameEventEnum::BallAddTable, &RoundEvents::OnBallAddTable);
    }
    int roundEnds = 0;
    int ballsEntered = 0;
    int ballsAdded = 0;
    void OnBallUpdateEnd() { ++roundEnds; }
    void OnBallEnterHole() { ++ballsEntered; }
    void OnBallAddTable() { ++ballsAdded; }
};

class ShotTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        events = GameObject::Create("RoundEvents")->AddComponent<RoundEvents>();
    }
    void TearDown() override {
        GlobalValue::InGameScene = false;  // a started shot scene is a level in play
        SceneTest::TearDown();
    }

    void Load(const std::string& table) { ASSERT_TRUE(scene.LoadTable(table)) << table; }
    static Billiard::SceneObjectManager* registry() { return Billiard::SceneObjectManager::Instance(); }
    static Billiard::GameManager* game() { return Billiard::GameManager::Instance(); }

    // The table's first pocket (before the level starts every pocket is a normal one).
    Billiard::Hole* FirstPocket() const {
        std::vector<Billiard::Hole*> all = scene.table()->gameObject()->GetComponentsInChildren<Billiard::Hole>();
        return all.empty() ? nullptr : all.front();
    }
    // Where the pocket is, and the unit direction from it into the play area.
    static Vector3 At(const Billiard::Hole* hole) { return hole->transform()->position(); }
    static Vector3 Inward(const Billiard::Hole* hole) {
        const Vector3 up = hole->transform()->up();
        return Vector3(up.x, 0.0f, up.z).normalized();
    }

    shottool::ShotScene scene;
    RoundEvents* events = nullptr;
};
