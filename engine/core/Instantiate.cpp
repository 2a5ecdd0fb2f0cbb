// GameObject::Instantiate: a structural copy of the hierarchy, then a field copy through
// VisitFields (read the original, write the clone), with Refs into the copied hierarchy
// pointed at their clones.
#include <unordered_map>
#include <variant>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/log/Debug.h"

namespace {

using CloneMap = std::unordered_map<const Object*, Object*>;
using FieldValue = std::variant<bool, int, float, double, std::string, Vector2, Vector3, Vector4, Quaternion, Color,
                                Rect, ObjectRef, size_t, const void*>;

// Lists a component's values in visiting order. Names are dropped, so a value's position in the
// list is the only thing that ties it to the field FieldWriter fills.
class FieldReader final : public FieldVisitor {
public:
    using FieldVisitor::Field;
    std::vector<FieldValue> values;

    void Field(std::string_view, bool& v) override { values.emplace_back(v); }
    void Field(std::string_view, int& v) override { values.emplace_back(v); }
    void Field(std::string_view, float& v) override { values.emplace_back(v); }
    void Field(std::string_view, double& v) override { values.emplace_back(v); }
    void Field(std::string_view, std::string& v) override { values.emplace_back(v); }
    void Field(std::string_view, Vector2& v) override { values.emplace_back(v); }
    void Field(std::string_view, Vector3& v) override { values.emplace_back(v); }
    void Field(std::string_view, Vector4& v) override { values.emplace_back(v); }
    void Field(std::string_view, Quaternion& v) override { values.emplace_back(v); }
    void Field(std::string_view, Color& v) override { values.emplace_back(v); }
    void Field(std::string_view, Rect& v) override { values.emplace_back(v); }
    void RefField(std::string_view, const RefSlot& slot) override { values.emplace_back(*slot.ref); }
    // Keeps the address and not the value, so the source component must stay in place until the
    // writer has copied from it.
    void OpaqueField(std::string_view, const OpaqueSlot& slot) override {
        values.emplace_back(static_cast<const void*>(slot.value));
    }
    // The count goes into the list ahead of the elements, where the writer's BeginArray looks for
    // it.
    size_t BeginArray(std::string_view, size_t size) override {
        values.emplace_back(size);
        return size;
    }
    void EndArray() override {}
};

// Replays one reader's list into the matching clone. It holds references to the list and the map,
// so both must outlive it, and its cursor and failure flag serve a single component.
class FieldWriter final : public FieldVisitor {
public:
    using FieldVisitor::Field;
    FieldWriter(const std::vector<FieldValue>& values, const CloneMap& map, const Component& who)
        : values_(values), map_(map), who_(who) {}

    void Field(std::string_view n, bool& v) override { Take(n, v); }
    void Field(std::string_view n, int& v) override { Take(n, v); }
    void Field(std::string_view n, float& v) override { Take(n, v); }
    void Field(std::string_view n, double& v) override { Take(n, v); }
    void Field(std::string_view n, std::string& v) override { Take(n, v); }
    void Field(std::string_view n, Vector2& v) override { Take(n, v); }
    void Field(std::string_view n, Vector3& v) override { Take(n, v); }
    void Field(std::string_view n, Vector4& v) override { Take(n, v); }
    void Field(std::string_view n, Quaternion& v) override { Take(n, v); }
    void Field(std::string_view n, Color& v) override { Take(n, v); }
    void Field(std::string_view n, Rect& v) override { Take(n, v); }
    void RefField(std::string_view n, const RefSlot& slot) override {
        ObjectRef src;
        if (!Take(n, src)) return;
        Object* target = src.get();
        // A target inside the copied hierarchy is swapped for its clone. Others, null included,
        // are not in the map and are passed on as they were.
        if (auto it = map_.find(target); it != map_.end()) target = it->second;
        slot.Set(target);
    }
    void OpaqueField(std::string_view n, const OpaqueSlot& slot) override {
        const void* src = nullptr;
        // Take comes first so that the cursor moves on even when the slot has no copy function.
        if (Take(n, src) && slot.copy) slot.copy(slot.value, src);
    }
    // Answers with the source's count instead of the clone's own: for 3 recorded elements and an
    // empty clone array it returns 3. After a failure it returns 0, so no elements are asked for.
    size_t BeginArray(std::string_view n, size_t size) override {
        size_t count = size;
        Take(n, count);
        return failed_ ? 0 : count;
    }
    void EndArray() override {}

private:
    // Hands out the next value if its type is exactly T. The first mismatch or overrun logs one
    // error and sets failed_, after which the remaining fields keep the values the clone already
    // had.
    template <class T>
    bool Take(std::string_view name, T& out) {
        if (failed_) return false;
        if (next_ >= values_.size() || !std::holds_alternative<T>(values_[next_])) {
            failed_ = true;
            Debug::LogError("Instantiate: fields of " + who_.type().name + " changed shape while copying (at '" +
                            std::string(name) + "'); VisitFields must not depend on field values");
            return false;
        }
        out = std::get<T>(values_[next_++]);
        return true;
    }

    const std::vector<FieldValue>& values_;
    const CloneMap& map_;
    const Component& who_;
    size_t next_ = 0;
    bool failed_ = false;
};

struct ClonePair {
    Component* source;
    Component* copy;
};

// Builds the copy parent first, with children in sibling order, and enters each object and
// component in the map. No fields are copied yet; `pairs` remembers what is left to do.
GameObject* CloneTree(const GameObject* src, Transform* parent, CloneMap& map, std::vector<ClonePair>& pairs) {
    GameObject* copy = GameObject::Create(src->name(), parent);
    copy->SetTag(src->tag());
    copy->SetLayer(src->layer());
    // Create returns an active object, so the source's own flag has to be carried over explicitly.
    copy->SetActive(src->activeSelf());
    map[src] = copy;
    for (Component* c : src->components()) {
        if (c == src->transform()) {
            // A Transform subclass (RectTransform) replaces the plain one first.
            if (&c->type() != &copy->transform()->type()) copy->AddComponent(c->type());
            // Read again after the possible replacement above, since the copy's first Transform
            // may no longer be the current one.
            map[c] = copy->transform();
            pairs.push_back({c, copy->transform()});
            continue;
        }
        Component* added = copy->AddComponent(c->type());
        map[c] = added;
        pairs.push_back({c, added});
    }
    for (Transform* child : src->transform()->children()) CloneTree(child->gameObject(), copy->transform(), map, pairs);
    return copy;
}

}  // namespace

GameObject* GameObject::Instantiate(GameObject* original, Transform* parent) {
    // An object that is only waiting for its destruction can still be cloned; null and already
    // destroyed ones are refused.
    if (!original || original->destroyState_ == DestroyState::Destroyed) {
        Debug::LogError("The Object you want to instantiate is null.");
        return nullptr;
    }
    // Awake and OnEnable of the copy wait until its fields are in place.
    Lifecycle::ActivationBatch batch;
    CloneMap map;
    std::vector<ClonePair> pairs;
    GameObject* root = CloneTree(original, parent, map, pairs);
    root->SetName(original->name() + "(Clone)");
    // A second pass, because a Ref may point at an object that is cloned later than its holder;
    // only now does the map know every clone.
    for (const ClonePair& p : pairs) {
        FieldReader reader;
        p.source->VisitFields(reader);
        FieldWriter writer(reader.values, map, *p.copy);
        p.copy->VisitFields(writer);
    }
    // The copied fields hold a pose local to the original's parent, which the copy lacks here.
    // With an unrotated, unscaled parent at x = 10 and a local x of 2, the copy would land at 2;
    // this puts it at 12. It must follow the field copy, which would overwrite it.
    if (!parent && original->transform()->parent())
        root->transform()->SetPositionAndRotation(original->transform()->position(), original->transform()->rotation());
    return root;
}

// The given pose replaces the one the other overload leaves, with or without a parent. A refused
// original comes back as null.
GameObject* GameObject::Instantiate(GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* root = Instantiate(original, parent);
    if (root) root->transform()->SetPositionAndRotation(position, rotation);
    return root;
}
