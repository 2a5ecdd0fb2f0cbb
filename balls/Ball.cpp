#include "balls/Ball.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "physics/pockets/Hole.h"

namespace Billiard {

REGISTER_COMPONENT(Ball);

void Ball::VisitFields(FieldVisitor& v) {
    SceneObject::VisitFields(v);
    v.Field("number", number);
    v.Field("radius", radius);
    v.Field("mass", mass);
    v.Field("eff", eff);
    v.Field("type", type);
    v.Field("blockType", blockType);
    v.Field("cleanPriority", cleanPriority);
    v.Field("ballModel", ballModel);
    v.Field("ballShadow", ballShadow);
    v.Field("waitRemove", waitRemove);
    v.Field("m_state", m_state);
    v.Field("m_rvw", m_rvw);
    v.Field("uiView", uiView);
    v.Field("inHole", inHole);
    v.Field("insideTable", insideTable);
    v.Field("firstByWhiteBallCollideDir", firstByWhiteBallCollideDir);
    v.Field("isUpdating", isUpdating);
    v.Field("isCustomMoving", isCustomMoving);
}

void Ball::SetPosition(Vector3 p) {
    SceneObject::SetPosition(p);
    m_rvw[0] = p;
}

void Ball::OnStart() {}
bool Ball::ContainPoint(Vector3) { return false; }
void Ball::OnSelected() {}
std::string Ball::Info() { return "ball " + std::to_string(number); }
std::string Ball::ToString() const { return name(); }

void Ball::OnPrepare() {}
void Ball::OnAfterRoundAction(AfterRoundAction) {}
void Ball::GetReward() {}
void Ball::OnUpdate() {}
void Ball::UpdateRotation() {}
void Ball::OnDropInBlackHole(Hole*) {}
void Ball::OnDropInHodeStart(Hole*) {}
void Ball::OnDropInHodeAnimEnd() {}
Vector3 Ball::GetPositionAfterTime(float) { return m_rvw[0]; }
void Ball::UpdatePosition(float) {}
void Ball::Move() { moving = true; }
void Ball::Stop() { moving = false; }
void Ball::OnCollideOtherBall(Ball*) {}
void Ball::AfterCollider() {}
void Ball::OnCleanByProp() {}
void Ball::OnPutInPipe() {}

void Ball::ResetPosition(Vector3 pos) {
    gameObject()->SetActive(true);
    SetPosition(pos);
}

void Ball::AddUIView(RectTransform* rect) {
    uiView = rect;
    UpdateUIView();
}
void Ball::UpdateUIView() {}
void Ball::RemoveUIView() {
    if (uiView) Object::Destroy(uiView->gameObject());
    uiView = nullptr;
}

void Ball::Update() {
    if (!isCustomMoving) OnUpdate();
}

}  // namespace Billiard
