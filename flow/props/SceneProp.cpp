/*
 * Grants the reward of a collected pickup and then destroys it. The value of prop decides whether
 * a global counter or flag changes or gold is booked, and in each case an event announces it. The
 * object goes last, so the pickup is still there when its position is read and the events are
 * sent.
 */
#include "flow/props/SceneProp.h"

#include <string>

#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventBus.h"
#include "engine/log/Debug.h"
#include "flow/items/ItemManager.h"
#include "framework/events/EventCatalogue.h"
#include "framework/state/GlobalValue.h"

namespace Billiard {

REGISTER_COMPONENT(SceneProp);

void SceneProp::VisitFields(FieldVisitor& v) {
    SceneObject::VisitFields(v);
    v.Field("prop", prop);
}

void SceneProp::OnGet() {
    Debug::Log("获得道具 : " + ToEnumStr(prop));
    const Vector3 at = transform()->position();
    switch (prop) {
        case PropType::MoveStep:
            // Added, not set: a second heart collected before the first has landed is not lost
            // (the landing adds whatever is pending).
            ++GlobalValue::PropMoveSteps;
            EventBus::Send(GameEventEnum::GetScenePropHeart, at);
            break;
        case PropType::CleanBall:
            GlobalValue::CleanRandomBallAfterRound = true;
            EventBus::Send(UIEvent::ShowCleanBallHead, this);
            break;
        case PropType::Star1:
        case PropType::Star2:
        case PropType::Star3: {
            // Relies on the three star values being consecutive: Star3 is 4 and Star1 is 2, so 4 -
            // 2 + 1 gives 3 stars.
            const int stars = static_cast<int>(prop) - static_cast<int>(PropType::Star1) + 1;
            ItemManager::Instance()->AddGoldCountWithDouble("gold", stars, false);
            EventBus::Send(GameEventEnum::GetScenePropStar, at, stars);
            break;
        }
    }
    Hide();
}

void SceneProp::Hide() { Object::Destroy(gameObject()); }

}  // namespace Billiard
