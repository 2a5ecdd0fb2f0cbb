#pragma once
#include "engine/core/GameObject.h"
#include "framework/singletons/ManagerBase.h"
#include "framework/singletons/PersistentNode.h"

// Base of the managers that live for the whole run, reached as T::Instance(). The manager is
// created on first use on the "PersistentNode" host (its Awake runs inside that first call);
// no search for an existing T is made.
template <class T>
class PersistentSingleton : public ManagerBase {
public:
    static T* Instance() {
        if (!instance_) instance_ = PersistentNode::getNode()->gameObject()->template AddComponent<T>();
        return instance_.get();
    }

private:
    static inline Ref<T> instance_;
};

// Base of the per-scene managers. A manager placed in the scene becomes the instance when the
// scene creates it; otherwise it is found or made on the scene's "SceneSingletonNode". After a
// scene change the old instance reads as destroyed and the next access renews it.
template <class T>
class SceneSingleton : public ManagerBase {
public:
    static int ExecutionOrder() { return 100; }

    static T* Instance() {
        if (!instance_) {
            GameObject* host = SceneSingletonNode::getNode()->gameObject();
            T* found = host->template GetComponent<T>();
            instance_ = found ? found : host->template AddComponent<T>();
        }
        return instance_.get();
    }
    static void SetInstance(T* value) { instance_ = value; }
    static bool HaveInstance() { return static_cast<bool>(instance_); }

protected:
    // Runs whether or not the manager's own Awake calls its base.
    void EngineAwake() override {
        ManagerBase::EngineAwake();
        instance_ = static_cast<T*>(this);
    }

private:
    static inline Ref<T> instance_;
};

// One shared instance of a plain (non-component) class, made on first use.
template <class T>
class SingleInstanceClasss {
public:
    static T* Instance() {
        static T instance;
        return &instance;
    }
};
