#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// A body that falls: each fixed step a non-kinematic body on an active object moves with its
// velocity and gains the world gravity (Physics::gravity). No collision response; a kinematic
// body stays where it is put.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1;
    bool isKinematic = false;
    bool useGravity = true;
    Vector3 velocity;

    static const std::vector<Rigidbody*>& all();

    void VisitFields(FieldVisitor& v) override;
};
