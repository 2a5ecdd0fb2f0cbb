/*
 * Puts a marker on every ball the removal prop may take and hides the markers again when the
 * choice is over. Markers are cloned from selectEffect on demand and kept in tips, where index i
 * belongs to the i-th ball of the current list, not to a fixed ball.
 */
#include "flow/props/GameCleanRandomBallView.h"

#include "balls/Ball.h"
#include "engine/core/GameObject.h"
#include "flow/scene/SceneObjectManager.h"
#include "physics/geometry/ScreenMath.h"

namespace Billiard {

REGISTER_COMPONENT(GameCleanRandomBallView);

void GameCleanRandomBallView::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("selectEffect", selectEffect);
}

void GameCleanRandomBallView::Start() {
    if (selectEffect) selectEffect->SetActive(false);
    tips.clear();
}

void GameCleanRandomBallView::OnShowCleanRandomBall() {
    if (!selectEffect) return;
    const std::vector<Ball*> balls = SceneObjectManager::Instance()->GetAllCanCleanBallByProp();
    for (size_t i = 0; i < balls.size(); ++i) {
        // A clone is made only for a missing or destroyed marker: with 3 kept and 5 balls, only
        // indexes 3 and 4 are appended.
        if (i == tips.size() || !tips[i]) {
            GameObject* marker = GameObject::Instantiate(selectEffect.get(), transform());
            if (i == tips.size()) tips.emplace_back(marker);
            else tips[i] = marker;
        }
        GameObject* marker = tips[i].get();
        const Vector2 c = ScreenMath::WorldToCanvasPosition(balls[i]->position());
        marker->transform()->SetLocalPosition(Vector3(c.x, c.y, 0));
        marker->SetActive(true);
    }
}

void GameCleanRandomBallView::OnHideCleanRandomBall() {
    // Markers are hidden, not destroyed, so the next showing can reuse them.
    for (const Ref<GameObject>& marker : tips)
        if (marker) marker->SetActive(false);
}

}  // namespace Billiard
