#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Billiard {

// Base of every object that lives on the table (balls, pockets, the table, walls, cushions,
// pickups). Its position is the simulation's view of the object: copied from the transform when
// the component starts, and overridable so a subclass can redirect it.
class SceneObject : public MonoBehaviour {
public:
    virtual Vector3 position() const { return position_; }
    virtual void SetPosition(Vector3 p) { position_ = p; }

    virtual void OnStart() {}
    virtual bool ContainPoint(Vector3 point);
    virtual void OnSelected() {}
    virtual std::string Info() { return {}; }
    virtual void DoMove(float dt);

    void Start() override;

    // Flat (X-Z) distances.
    static float Distance(const SceneObject& a, const SceneObject& b);
    static float Distance(Vector3 a, Vector3 b);
    // Full 3D: the two points are closer than dis.
    static bool IsCollide(Vector3 p1, Vector3 p2, float dis);

private:
    Vector3 position_;
};

// A table object's placement as a record.
struct SceneObjectInfo {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
};

// The tag names of the table's objects.
struct SceneObjectTag {
    static constexpr const char* Wall = "Wall";
    static constexpr const char* Cushion = "Cushion";
    static constexpr const char* Ball = "Ball";
};

}  // namespace Billiard
