#pragma once

#include <utility>

#include "balls/BallType.h"
#include "engine/core/GameObject.h"
#include "flow/props/SceneProp.h"
#include "flow/scene/SceneObject.h"
#include "physics/pockets/Arc.h"
#include "physics/pockets/HoleType.h"

namespace Billiard {

class Ball;

// A pocket: a circle that takes a ball's centre while open. Its up axis points from the pocket
// into the playing area.
class Hole : public SceneObject {
public:
    bool isOpen = true;
    float radius = 0.08f;  // capture radius
    Ref<SceneProp> prop;
    HoleType type = HoleType::Normal;
    float angle = 90.0f;  // width of the mouth in degrees, for drawing
    Ref<GameObject> soild;
    Ref<Arc> inArc;
    Ref<Arc> outLeftArc;
    Ref<Arc> outRightArc;
    float openDis = 0.04f;  // pocket centre to the centre of its opening

    void VisitFields(FieldVisitor& v) override;

    void OnStart() override;
    bool ContainPoint(Vector3 p) override;

    // A ball of the given type has entered: an object ball collects the pickup of a normal pocket.
    void OnBallEnter(BallType ballType);
    void OnBallEnter(const Ball& ball);
    void AddProp(SceneProp* pickup);
    void RemoveProp();
    bool HaveProp() const { return static_cast<bool>(prop); }

    Vector3 EnterPos() const;
    Vector3 OpenCenterPos() const;
    void Close();
    void RemoveSoild();

    // The two directions from a ball past the nearer jaw; false without both jaws.
    bool GetTangentPointWithOutArcs(Vector3 ballPosition, float ballRadius, std::pair<Vector3, Vector3>& directions) const;
    bool GetTangentPointWithOutArcs(const Ball& ball, std::pair<Vector3, Vector3>& directions) const;
};

}  // namespace Billiard
