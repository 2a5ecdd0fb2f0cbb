/*
 * Forwards name, tag and messages to the owning game object, and removes a single component from
 * it. Name and transform have a fallback when there is no owner; tag and message calls need one.
 * DestroyNow unlinks the component and hands it to Lifecycle::Bury instead of deleting it.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/MonoBehaviour.h"

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const { return gameObject_ ? gameObject_->name() : Object::name(); }

void Component::SetName(std::string n) {
    if (gameObject_) gameObject_->SetName(std::move(n));
    else Object::SetName(std::move(n));
}

const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view t) const { return gameObject_->CompareTag(t); }

bool Component::ReceiveMessage(std::string_view, const MessageArg&) { return false; }

void Component::SendMessage(std::string_view method, const MessageArg& arg, SendMessageOptions options) const {
    gameObject_->SendMessage(method, arg, options);
}

void Component::DestroyNow() {
    if (destroyState_ == DestroyState::Destroyed) return;
    // Marked before the teardown, so a second DestroyNow reached from there returns at once.
    destroyState_ = DestroyState::Destroyed;
    if (auto* b = dynamic_cast<MonoBehaviour*>(this)) {
        Lifecycle::Teardown(b);
        Lifecycle::FinalDestroy(b);
    }
    if (gameObject_) std::erase(gameObject_->components_, this);
    ReleaseHandle();
    Lifecycle::Bury(this);
}

// True as soon as the object or one of its ancestors is marked, even while the component's own
// state is unchanged.
bool Component::IsDestroyed() const {
    return Object::IsDestroyed() || (gameObject_ && gameObject_->IsDestroyed());
}
