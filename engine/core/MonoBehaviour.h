#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

class Coroutine;
class CoroutineHandle;

// A component with an on/off switch.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

protected:
    virtual void OnEnabledChanged() {}

private:
    bool enabled_ = true;
};

// Base of the game's scripts. Lifecycle (all on the main thread):
// - Awake: once, when the component exists on an object that is active in the hierarchy: inside
//   AddComponent when the object is active, otherwise on the object's first activation. Runs even
//   when the component itself is disabled.
// - OnEnable: after Awake, and each time the component becomes enabled on an active object.
// - Start: once, before the first Update, at the start of the first frame after the component
//   became active and enabled (never in the frame it was created in, and not while inactive).
// - FixedUpdate (0..n per frame), Update, LateUpdate: each frame while active and enabled, once
//   Start has run.
// - OnDisable: when the component is disabled, its object deactivated, or it is destroyed.
// - OnDestroy: when it is destroyed, if Awake ran.
// - OnApplicationQuit: on every live component when the program ends, before the teardown.
// Among objects made by one scene load, Awake and OnEnable run by execution order (a static
// `static int ExecutionOrder()` on the class; default 0, lower first); Start, FixedUpdate, Update
// and LateUpdate always run in that order, then in the order the components became enabled.
// An exception thrown by a callback is logged and does not stop the frame.
class MonoBehaviour : public Behaviour {
public:
    ~MonoBehaviour() override;

    // Runs the routine at once up to its first wait; it then resumes each frame after Update
    // until it ends, is stopped, or this object is deactivated or destroyed (disabling the
    // component alone does not stop it). Defined in engine/async.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(const CoroutineHandle& handle);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    // Engine-side twins of the hooks above for engine base classes (the event listener): they run
    // whether or not a subclass calls its base. Awake/Enable run before the script's hook,
    // Disable/Destroy after it.
    virtual void EngineAwake() {}
    virtual void EngineEnable() {}
    virtual void EngineDisable() {}
    virtual void EngineDestroy() {}

    void OnEnabledChanged() override;

private:
    friend class Lifecycle;
    bool awoken_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool startQueued_ = false;
    uint64_t liveSequence_ = 0;
};
