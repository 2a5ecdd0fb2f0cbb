#pragma once
// A level on the classic table with the cue and both aiming lines, for the tests of the lines, the
// cue, the auto-aim and the shot controls. The per-run shot state is put back after each test.
#include <gtest/gtest.h>

#include <cmath>

#include "balls/BallKickArea.h"
#include "balls/WhiteBall.h"
#include "balls/cue/PoolCue.h"
#include "balls/lines/BallLine.h"
#include "balls/lines/WhiteLine.h"
#include "engine/render/Camera.h"
#include "flow/guide/GuideSteps.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"
#include "physics/table/TableStage.h"
#include "tests/game/support/ShotFixture.h"

class AimTest : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        ResetShotState();
        Load("ClassicTable");
        TableStage::CreateCameraAndLight();
    }
    void TearDown() override {
        ResetShotState();
        ShotTest::TearDown();
    }
    static void ResetShotState() {
        GlobalValue::EnableCurveKick = false;
        GlobalValue::ShowWhiteBallCollideLine = false;
        GlobalValue::BallKickPoint = Vector2(0, 0);
        GlobalValue::BallKickArea = Billiard::BallKickArea::Center;
        GlobalValue::PoolCueForce = 0;
        GlobalValue::PoolCueForcePercent = 0;
        GlobalValue::Guide1Step = Guide1StepEnum::None;
        GlobalValue::Guide3Step = Guide3StepEnum::None;
        GlobalValue::WaitClearBall = 0;
        GlobalValue::ExtendMaxBallLine = false;
        GlobalValue::SetExtendLineSteps(0);
        GlobalValue::CurPoolCueData = nullptr;
    }

    // The level starts with the cue aiming along `heading`.
    Billiard::PoolCue* StartWithCue(Vector3 heading = Vector3(1, 0, 0)) {
        Billiard::PoolCue* cue = scene.AddCue();
        if (cue) cue->transform()->SetRotation(Quaternion::LookRotation(heading));
        scene.Start();
        return cue;
    }

    static float R() { return GlobalValue::BallRadius; }
    // Moves a ball for the solver and for the casts (its collider follows the transform).
    static void Place(Billiard::Ball* ball, Vector3 p) {
        ball->SetPosition(p);
        ball->transform()->SetPosition(p);
    }
    Billiard::WhiteBall* cueBall() const { return dynamic_cast<Billiard::WhiteBall*>(scene.cueBall()); }
    WhiteLine* aim() const { return scene.table()->whiteLine->GetComponent<WhiteLine>(); }
    Billiard::BallLine* objectLine() const { return scene.table()->ballLine->GetComponent<Billiard::BallLine>(); }
    static Billiard::PoolCue* cue() { return registry()->poolCue.get(); }
    static float Yaw(const Billiard::PoolCue* c) {
        const Vector3 f = c->transform()->forward();
        return std::atan2(f.x, f.z) * Mathf::Rad2Deg;
    }
    // Screen point of a table point.
    static Vector2 Screen(Vector3 world) {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
};

// Two vectors agree within `tolerance` in every component.
inline ::testing::AssertionResult Near(Vector3 a, Vector3 b, float tolerance) {
    if (std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                         << ", " << b.z << ")";
}
