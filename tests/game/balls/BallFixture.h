#pragma once
// Balls built the way their assets build them: the ball object with its model and shadow children.
#include <string>

#include "balls/Ball.h"
#include "engine/core/GameObject.h"
#include "tests/game/support/SceneFixture.h"

// Opens the ball's protected state to the tests.
template <class B = Billiard::Ball>
class OpenBall : public B {
public:
    using B::bounceTime;
    using B::moving;
    using B::showBounce;
};

class BallTest : public SceneTest {
protected:
    template <class B = Billiard::Ball>
    static OpenBall<B>* MakeBall(int number, Vector3 position = {}, Billiard::BallType type = Billiard::BallType::Normal) {
        GameObject* go = Make("Ball" + std::to_string(number), position);
        GameObject* model = Make("Model", {}, go->transform());
        model->transform()->SetLocalPosition(Vector3(0, 0.043f, 0));
        GameObject* shadow = Make("Shadow", {}, go->transform());
        auto* ball = go->AddComponent<OpenBall<B>>();
        ball->number = number;
        ball->type = type;
        ball->ballModel = model->transform();
        ball->ballShadow = shadow->transform();
        return ball;
    }
    // A ball that has had its first frame.
    template <class B = Billiard::Ball>
    static OpenBall<B>* StartedBall(int number, Vector3 position = {},
                                    Billiard::BallType type = Billiard::BallType::Normal) {
        OpenBall<B>* ball = MakeBall<B>(number, position, type);
        Frame();
        return ball;
    }
};
