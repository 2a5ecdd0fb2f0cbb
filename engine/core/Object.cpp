/*
 * Ties an object's lifetime to a handle slot in Lifecycle: the constructor takes the slot, weak
 * handles look the object up through it, and destruction gives it back. Destroy queues the work
 * while DestroyImmediate runs DestroyNow inside the call, and both turn away null, destroyed
 * objects and transforms still in use.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/log/Debug.h"

namespace {
constexpr uint32_t kNoSlot = 0xFFFFFFFFu;
int g_nextInstanceId = 0;

// A transform passes once its game object is destroyed or when it has none, so the check covers
// just those still in use.
bool RefuseTransform(Object* obj) {
    if (auto* t = dynamic_cast<Transform*>(obj); t && t->gameObject() && !t->gameObject()->IsDestroyed()) {
        Debug::LogError("Can't destroy Transform component of '" + t->name() +
                        "'. If you want to destroy the game object, please call 'Destroy' on the game object "
                        "instead. Destroying the transform component is not allowed.");
        return true;
    }
    return false;
}
}  // namespace

ObjectRef::ObjectRef(const Object* o) {
    // An object that has already given up its slot yields a null handle.
    if (o && o->slot_ != kNoSlot) {
        index_ = o->slot_;
        generation_ = Lifecycle::SlotGeneration(o->slot_);
    }
}

Object* ObjectRef::get() const { return index_ == kNone ? nullptr : Lifecycle::Resolve(index_, generation_); }

Object::Object() : instanceId_(++g_nextInstanceId), slot_(Lifecycle::AllocSlot(this)) {}

Object::~Object() { ReleaseHandle(); }

void Object::ReleaseHandle() {
    // DestroyNow and the destructor both come here; the kNoSlot mark keeps the second call from
    // freeing a slot that may by then belong to another object.
    if (slot_ == kNoSlot) return;
    Lifecycle::FreeSlot(slot_);
    slot_ = kNoSlot;
}

void Object::DestroyNow() {
    destroyState_ = DestroyState::Destroyed;
    ReleaseHandle();
}

void Object::Destroy(Object* obj, float delaySeconds) {
    if (!obj || obj->destroyState_ == DestroyState::Destroyed || RefuseTransform(obj)) return;
    Lifecycle::QueueDestroy(obj, delaySeconds);
}

void Object::DestroyImmediate(Object* obj) {
    // A Pending object still passes, so one queued by Destroy can be destroyed at once.
    if (!obj || obj->destroyState_ == DestroyState::Destroyed || RefuseTransform(obj)) return;
    obj->DestroyNow();
}

void Object::DontDestroyOnLoad(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go)
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    if (!go || go->IsDestroyed()) return;
    if (go->transform()->parent()) {
        Debug::LogWarning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    if (go->sceneHandle() == Lifecycle::kTemplateScene) return;
    Lifecycle::RemoveRoot(go);
    Lifecycle::AddRoot(go, Lifecycle::kPersistentScene);
}

GameObject* Object::Instantiate(GameObject* original, Transform* parent) {
    return GameObject::Instantiate(original, parent);
}
