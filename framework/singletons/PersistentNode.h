#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// Host object of every persistent manager (and of the audio listener). It survives scene
// loads; its creation hook runs before ordinary scene components.
class PersistentNode : public MonoBehaviour {
public:
    static int ExecutionOrder() { return -200; }
    static inline Ref<PersistentNode> instance;

    // The host's transform, creating the host object "PersistentNode" on first use.
    static Transform* getNode();

protected:
    void Awake() override;
};

// Host of the per-scene managers that are not placed in the scene by hand. Renewed with
// every scene: it is not kept across loads.
class SceneSingletonNode : public MonoBehaviour {
public:
    static inline Ref<SceneSingletonNode> instance;

    // The scene host's transform; reuses an active "SceneSingletonNode" of the scene if there is one.
    static Transform* getNode();

protected:
    void Awake() override;
};
