#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"

enum class Space { World, Self };

// Position, rotation and scale, local to the parent, and the hierarchy with sibling order.
// Every game object has exactly one; a subclass (RectTransform) replaces it through
// AddComponent. World values are computed from the parent chain on each read.
class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); }

    Vector3 position() const;
    void SetPosition(Vector3 p);
    Quaternion rotation() const;
    void SetRotation(Quaternion q);
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // Product of the local scales up the chain (exact without rotated non-uniform scale).
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    void SetForward(Vector3 f) { SetRotation(Quaternion::LookRotation(f)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }
    // Rotation only.
    Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(Vector3 d) const { return Quaternion::Inverse(rotation()) * d; }
    // Rotation and scale.
    Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }
    Vector3 InverseTransformVector(Vector3 v) const { return worldToLocalMatrix().MultiplyVector(v); }

    void Translate(Vector3 v, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up);
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::up);

    Transform* parent() const { return parent_; }
    // Null makes it a root of its scene. With worldPositionStays the world pose is kept, else the
    // local values. Parenting under itself or a descendant is refused with an error line.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;
    // True for the transform itself and for descendants of `t`.
    bool IsChildOf(const Transform* t) const;

    int childCount() const { return static_cast<int>(children_.size()); }
    // Null (with an error line) when out of range.
    Transform* GetChild(int index) const;
    // A direct child by name, or a path of names "a/b/c"; includes inactive children.
    Transform* Find(std::string_view nameOrPath) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void DetachChildren();
    const std::vector<Transform*>& children() const { return children_; }

    void VisitFields(FieldVisitor& v) override;

private:
    friend class GameObject;
    friend class Lifecycle;
    // Moves the hierarchy links and local pose of `from` onto this transform (RectTransform
    // replacing a plain Transform).
    void TakeOver(Transform& from);

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

#include "engine/core/GameObject.h"
