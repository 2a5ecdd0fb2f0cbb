#pragma once
// Block balls from their shipped assets on a shipped table, in a running level.
#include <string>

#include "balls/Ball.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "framework/state/GlobalValue.h"
#include "tests/game/support/ShotFixture.h"

class BlockBallTest : public ShotTest {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        GlobalValue::ImmuneBallName.clear();
        GlobalValue::SplitBallCount = 0;
    }
    void TearDown() override {
        GlobalValue::ImmuneBallName.clear();
        ShotTest::TearDown();
    }

    // A ball from "Balls/<prefab>" under the level root, named as the level loader names it.
    template <class B = Billiard::Ball>
    B* Spawn(const std::string& prefab, Vector3 at) {
        std::shared_ptr<GameObject> asset = Resources::Load<GameObject>("Balls/" + prefab);
        if (!asset) return nullptr;
        GameObject* go = GameObject::Instantiate(asset.get(), scene.root());
        go->SetName(prefab);
        go->transform()->SetPosition(at);
        return go->GetComponent<B>();
    }

    bool Registered(const Billiard::Ball* ball) const {
        for (const Ref<Billiard::Ball>& b : registry()->balls)
            if (b.get() == ball) return true;
        return false;
    }
    template <class B>
    std::vector<B*> Listed() const {
        std::vector<B*> found;
        for (const Ref<Billiard::Ball>& b : registry()->balls)
            if (auto* t = dynamic_cast<B*>(b.get())) found.push_back(t);
        return found;
    }

    // A target ball out of everyone's way, so that the level goes on after the shots (a table
    // without targets is won as soon as the balls stop).
    Billiard::Ball* KeepLevelGoing() { return scene.AddBall(9, Vector3(0.55f, 0, -0.38f)); }

    // A gentle shot of the cue ball along `direction` that reaches nothing: the round is a miss.
    void Tap(Vector3 direction = Vector3(0, 0, -1)) {
        scene.Strike(direction, 0.08f);
        ASSERT_TRUE(scene.PlayToRest());
    }
    // The cue ball straight at `target`.
    void ShootAt(const Billiard::Ball* target, float speed) {
        const Vector3 d = target->position() - scene.cueBall()->position();
        scene.Strike(Vector3(d.x, 0, d.z), speed);
    }
};
