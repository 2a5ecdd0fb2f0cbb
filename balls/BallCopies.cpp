#include "balls/BallCopies.h"

#include "balls/Ball.h"
#include "engine/core/GameObject.h"
#include "flow/scene/SceneObjectManager.h"

namespace Billiard {

void LeavePlayForCopies(Ball& ball) {
    ball.gameObject()->SetActive(false);
    SceneObjectManager::Instance()->RemoveBall(&ball, true);
    Object::Destroy(ball.gameObject());
}

Ball* CopyBallAt(Ball& original, Vector3 spot) {
    GameObject* go = GameObject::Instantiate(original.gameObject(), original.transform()->parent());
    // The immune-ball marker and the logs know a ball by its object's name.
    go->SetName(original.name());
    go->transform()->SetPosition(spot);
    go->SetActive(true);
    Ball* copy = go->GetComponent<Ball>();
    copy->SetPosition(spot);
    return copy;
}

}  // namespace Billiard
