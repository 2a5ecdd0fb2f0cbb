/*
 * Keeps a local pose, a parent pointer and an ordered child list, and derives world values by
 * walking up the chain during the call. World setters convert back into the parent's space and
 * store local values, so moving a parent carries its children along without touching them. A
 * transform without a parent is listed by Lifecycle as a scene root instead, so a change of
 * parent_ has to keep the child lists and that root list in step.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/log/Debug.h"

Vector3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(Vector3 p) { localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p; }

Quaternion Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion q) {
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::lossyScale() const {
    return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Matrix4x4 Transform::localToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

void Transform::Translate(Vector3 v, Space relativeTo) {
    // Self uses rotation without scale, so a move of 2 along the own forward axis covers 2 world
    // units even under a scaled parent.
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(v) : v));
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    const Quaternion q = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the transform's own axes, which needs no parent lookup;
    // the world case multiplies on the left of the world rotation.
    if (relativeTo == Space::Self) localRotation_ = localRotation_ * q;
    else SetRotation(q * rotation());
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    const Quaternion q = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) localRotation_ = localRotation_ * q;
    else SetRotation(q * rotation());
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    const Vector3 dir = worldTarget - position();
    // A target at the same position gives no direction to face, so the rotation stays as it is.
    if (dir.sqrMagnitude() == 0.0f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* t) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == t) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    GameObject* go = gameObject();
    // IsChildOf also counts the transform itself. A cycle would make the walks up parent_, such as
    // root(), run forever.
    if (newParent && newParent->IsChildOf(this)) {
        Debug::LogError("Cannot parent '" + go->name() + "' under its own descendant '" + newParent->name() + "'.");
        return;
    }
    // These values depend on the parent chain, so they must be read before parent_ changes.
    const bool wasActive = go->activeInHierarchy();
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const int scene = go->sceneHandle();

    if (parent_) std::erase(parent_->children_, this);
    else Lifecycle::RemoveRoot(go);
    parent_ = newParent;
    if (parent_) parent_->children_.push_back(this);
    else Lifecycle::AddRoot(go, scene);

    if (worldPositionStays) {
        SetPositionAndRotation(worldPos, worldRot);
        const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one;
        // World scale 6 under a parent scale of 2 gives local scale 3; under a parent scale of 0
        // the 6 is kept, avoiding a division by zero.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    // Comes last so that callbacks run from here see the new parent and the final pose.
    if (wasActive != go->activeInHierarchy()) Lifecycle::PropagateActivation(go);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform child out of bounds: " + std::to_string(index) + " of " +
                        std::to_string(childCount()) + " on '" + name() + "'");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" and "/a/b" find the same child as "a/b".
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const Transform* c : at->children_)
            if (c->name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
    }
    // An empty path, or one made of slashes alone, never leaves this transform and gives null.
    return at == this ? nullptr : const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return Lifecycle::RootIndex(gameObject());
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) {
        Lifecycle::MoveRoot(gameObject(), std::max(index, 0));
        return;
    }
    auto& list = parent_->children_;
    // Removal comes first, so the index counts among the remaining siblings: in A, B, C, moving A
    // to 1 gives B, A, C. The clamp then turns an oversized index into the last place.
    std::erase(list, this);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

void Transform::DetachChildren() {
    // SetParent erases from children_, so the loop needs its own copy of the list.
    std::vector<Transform*> kids = children_;
    for (Transform* c : kids) c->SetParent(nullptr, true);
}

void Transform::VisitFields(FieldVisitor& v) {
    v.Field("localPosition", localPosition_);
    v.Field("localRotation", localRotation_);
    v.Field("localScale", localScale_);
}

void Transform::TakeOver(Transform& from) {
    localPosition_ = from.localPosition_;
    localRotation_ = from.localRotation_;
    localScale_ = from.localScale_;
    parent_ = from.parent_;
    // Replacing the pointer in place keeps the sibling order. A root needs no such step, since
    // Lifecycle lists roots by game object.
    if (parent_) std::replace(parent_->children_.begin(), parent_->children_.end(), &from, this);
    children_.swap(from.children_);
    for (Transform* c : children_) c->parent_ = this;
    from.parent_ = nullptr;
}
