/*
 * Switches a component on or off; a call that changes nothing stops early, so Lifecycle::Refresh
 * runs for real changes and leaves coroutines alone.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/async/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    OnEnabledChanged();
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject() && gameObject()->activeInHierarchy(); }

void MonoBehaviour::OnEnabledChanged() { Lifecycle::Refresh(this, false); }

MonoBehaviour::~MonoBehaviour() = default;
