#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

class GameObject;
class Transform;
class Component;

// Weak handle to any Object. It reads as null once the object is destroyed (at the end of the
// frame for Destroy, at once for DestroyImmediate). A generation counter makes a stale handle
// fail even after its slot is reused, so copying and testing a handle is cheap and never
// dangles. Keep handles, not raw pointers, across frames and inside async code.
class ObjectRef {
public:
    constexpr ObjectRef() = default;
    ObjectRef(const class Object* o);

    class Object* get() const;
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    uint32_t index_ = kNone;
    uint32_t generation_ = 0;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string n) { name_ = std::move(n); }
    int GetInstanceID() const { return instanceId_; }

    // True from the moment Destroy or DestroyImmediate was called on this object (or on the
    // game object that owns it). Handles turn null only when the destruction takes effect.
    // Components and child objects also read as destroyed once their game object (or an
    // ancestor) is.
    virtual bool IsDestroyed() const { return destroyState_ != DestroyState::Alive; }

    // Deferred: the object goes at the end of the frame (after LateUpdate), or once `delaySeconds`
    // of game time have passed. Raw pointers stay valid until then. Destroying a game object
    // takes its components and children with it. Null is ignored.
    static void Destroy(Object* obj, float delaySeconds = 0.0f);
    // At once: OnDisable and OnDestroy run inside the call and handles read null on return.
    // The memory itself is released at the end of the frame, so a caller up the stack that
    // still holds the pointer does not crash.
    static void DestroyImmediate(Object* obj);
    // Moves a root game object (or the game object of a component) into the persistent scene,
    // which single-mode scene loads never unload.
    static void DontDestroyOnLoad(Object* obj);

    // Clones of game objects and components: see GameObject::Instantiate.
    static GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
    template <class T>
        requires std::is_base_of_v<Component, T>
    static T* Instantiate(T* original, Transform* parent = nullptr);

protected:
    enum class DestroyState : uint8_t { Alive, Pending, Destroyed };
    // Runs the teardown of this object; overridden by GameObject and Component.
    virtual void DestroyNow();
    // Turns every handle to this object null and frees the handle slot.
    void ReleaseHandle();
    DestroyState destroyState_ = DestroyState::Alive;

private:
    friend class ObjectRef;
    friend class Lifecycle;
    std::string name_;
    int instanceId_;
    uint32_t slot_;
};

// Typed weak handle: `Ref<Ball> r = ball; if (r) r->Stop();`
template <class T>
class Ref : public ObjectRef {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* p) : ObjectRef(p) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& o) : ObjectRef(o.get()) {}

    T* get() const { return static_cast<T*>(ObjectRef::get()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    explicit operator bool() const { return ObjectRef::get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
};

// A handle to T from a handle to a base, null when the object is not a T.
template <class T>
Ref<T> RefCast(const ObjectRef& r) {
    return Ref<T>(dynamic_cast<T*>(r.get()));
}
