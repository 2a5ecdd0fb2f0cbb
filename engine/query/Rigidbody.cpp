/*
 * Keeps one list of all living bodies: the constructor adds each body, the destructor removes it,
 * and all() returns the list by reference.
 */
#include "engine/query/Rigidbody.h"

#include <algorithm>

REGISTER_COMPONENT(Rigidbody);

namespace {
std::vector<Rigidbody*>& Registry() {
    // Never destroyed: components may outlive static destruction at exit.
    static auto* all = new std::vector<Rigidbody*>();
    return *all;
}
}  // namespace

Rigidbody::Rigidbody() { Registry().push_back(this); }

Rigidbody::~Rigidbody() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

// This is the live list, so creating or destroying a body while looping over it invalidates the
// loop's iterators.
const std::vector<Rigidbody*>& Rigidbody::all() { return Registry(); }

void Rigidbody::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("mass", mass);
    v.Field("isKinematic", isKinematic);
    v.Field("useGravity", useGravity);
    v.Field("velocity", velocity);
}
