#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

struct Scene;

// An object of the scene: a name, tag, layer, active flag, components (the Transform first)
// and a place in the hierarchy. Made with Create (or Instantiate), never with new; owned by
// the engine until destroyed.
class GameObject final : public Object {
public:
    // A new active object in the active scene, or as the last child of `parent` (local pose
    // identity).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // An object in the template space: never active in the hierarchy (no lifecycle callbacks),
    // not found by Find, not unloaded by scene loads. Prefab templates live here and are cloned
    // with Instantiate.
    static GameObject* CreateTemplate(std::string name);

    Transform* transform() const { return transform_; }

    bool IsDestroyed() const override;

    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    // Active itself, every ancestor active, and in a scene (not the template space).
    bool activeInHierarchy() const;
    void SetActive(bool active);

    // The scene of the object's root.
    Scene scene() const;
    int sceneHandle() const;

    // T's Awake runs inside the call when this object is active in the hierarchy, then its
    // OnEnable when it is enabled. A Transform subclass replaces the plain Transform.
    template <class T>
    T* AddComponent();
    // Attaches a component made by ComponentRegistry::Create. Returns it, or null for null.
    Component* AddComponent(std::unique_ptr<Component> component);
    // By registered class name; null (with an error line) when unknown.
    Component* AddComponent(std::string_view typeName);
    Component* AddComponent(const ComponentType& type);

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // Itself first, then descendants depth first. Without includeInactive, objects that are not
    // active in the hierarchy are skipped (disabled components are still found).
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Itself first, then each parent up to the root.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    const std::vector<Component*>& components() const { return components_; }

    // An active object by name in the loaded scenes (persistent scene included); a name with
    // '/' is a path ("Canvas/DialogPanel"). Null when none.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // A deep copy of `original` with its children and components; each component's fields
    // (VisitFields) are copied, and Ref fields that point into the copied hierarchy are pointed at
    // the matching clone object. The copy is named "<name>(Clone)", keeps the active flags (a
    // clone of an inactive template is inactive), goes under `parent` (keeping its local pose) or
    // into the active scene, and gets Awake/OnEnable once it is fully built.
    static GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
    static GameObject* Instantiate(GameObject* original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr);

    // Calls `method` on every component of this object that answers to it (see
    // Component::ReceiveMessage). Inactive objects receive nothing. With RequireReceiver, an
    // error line when no component answered.
    void SendMessage(std::string_view method, const MessageArg& arg = {},
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);

    ~GameObject() override;

protected:
    void DestroyNow() override;

private:
    friend class Lifecycle;
    friend class Transform;
    friend class Component;
    GameObject() = default;
    void Attach(Component* c, const ComponentType& type);
    template <class T> T* ReplaceTransform();
    void AttachTransform(Transform* t, const ComponentType& type);
    template <class T> void Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Transform* transform_ = nullptr;
    std::vector<Component*> components_;  // owned
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    int sceneHandle_ = 0;  // meaningful on roots; children use their root's
};

// ---- templates ----

template <class T>
T* GameObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    if constexpr (std::is_base_of_v<Transform, T>) {
        return ReplaceTransform<T>();
    } else {
        T* c = new T();
        Attach(c, ComponentTypeOf<T>());
        return c;
    }
}

template <class T>
T* GameObject::ReplaceTransform() {
    if (T* existing = dynamic_cast<T*>(transform_)) return existing;
    T* t = new T();
    AttachTransform(t, ComponentTypeOf<T>());
    return t;
}

template <class T>
T* GameObject::GetComponent() const {
    for (Component* c : components_)
        if (T* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (Component* c : components_)
        if (T* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
}

template <class T>
void GameObject::Collect(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (Component* c : components_) {
        if (T* t = dynamic_cast<T*>(c)) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (Transform* child : transform_->children()) {
        child->gameObject()->Collect(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Collect(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Collect(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* c = go->GetComponent<T>()) return c;
    }
    return nullptr;
}

namespace gameobject_detail {
// Root objects of every loaded scene (persistent scene included), in order.
std::vector<GameObject*> LoadedRoots();
}  // namespace gameobject_detail

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (GameObject* root : gameobject_detail::LoadedRoots())
        if (T* c = root->GetComponentInChildren<T>(includeInactive)) return c;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* root : gameobject_detail::LoadedRoots()) root->Collect(out, includeInactive, false);
    return out;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return gameObject_->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool inc) const {
    return gameObject_->GetComponentInChildren<T>(inc);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
    return gameObject_->GetComponentsInChildren<T>(inc);
}
template <class T> T* Component::GetComponentInParent(bool inc) const {
    return gameObject_->GetComponentInParent<T>(inc);
}

template <class T>
    requires std::is_base_of_v<Component, T>
T* Object::Instantiate(T* original, Transform* parent) {
    if (!original) return nullptr;
    // Clones the component's object and returns the component at the same index in the copy.
    GameObject* src = original->gameObject();
    size_t index = 0;
    while (index < src->components().size() && src->components()[index] != original) ++index;
    GameObject* copy = GameObject::Instantiate(src, parent);
    if (!copy) return nullptr;
    Component* twin = index < copy->components().size() ? copy->components()[index] : nullptr;
    return dynamic_cast<T*>(twin);
}
