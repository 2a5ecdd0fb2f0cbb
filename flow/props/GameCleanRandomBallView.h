#pragma once

#include <vector>

#include "engine/events/EventListener.h"
#include "framework/events/EventCatalogue.h"

namespace Billiard {

// Marks every ball the ball-removal prop may take while the player chooses one.
class GameCleanRandomBallView : public EventListener {
    EVENT_LISTENER(GameCleanRandomBallView, EventListener) {
        bind.On(UIEvent::ShowCleanRandomBall, &GameCleanRandomBallView::OnShowCleanRandomBall);
        bind.On(UIEvent::HideCleanRandomBall, &GameCleanRandomBallView::OnHideCleanRandomBall);
    }

    Ref<GameObject> selectEffect;      // one marker, the template
    std::vector<Ref<GameObject>> tips;  // the markers, reused from one showing to the next

    void VisitFields(FieldVisitor& v) override;
    void OnShowCleanRandomBall();
    void OnHideCleanRandomBall();

protected:
    void Start() override;
};

}  // namespace Billiard
