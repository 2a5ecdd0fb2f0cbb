#pragma once
#include <cstdint>
#include <vector>

class Object;
class GameObject;
class Component;
class MonoBehaviour;

// Engine-internal bookkeeping of the object model: handle slots, scene roots, the per-frame
// behaviour lists, deferred destruction. Game code never calls this; the frame loop
// (engine/time/EngineLoop) and the scene manager do.
class Lifecycle {
public:
    // Scene handles: 0 is the template space (never live), 1 the persistent scene.
    static constexpr int kTemplateScene = 0;
    static constexpr int kPersistentScene = 1;

    static int activeScene();
    static void SetActiveScene(int handle);
    // Root objects of one scene in sibling order, or of all scenes except the template space.
    static std::vector<GameObject*> Roots(int sceneHandle);
    static std::vector<GameObject*> LoadedRoots();

    // Frame phases.
    static void RunStarts();
    static void RunFixedUpdates();
    static void RunUpdates();
    static void RunLateUpdates();
    // Destroys whatever Destroy queued and is due, then frees the memory of everything destroyed
    // this frame.
    static void RunDeferredDestroys();
    // OnApplicationQuit on every live behaviour.
    static void BroadcastApplicationQuit();
    // Immediate destruction of every object (templates included) and of all queued work; for
    // shutdown and between tests.
    static void DestroyAll();
    // Immediate destruction of the root objects of one scene.
    static void DestroyScene(int sceneHandle);

    // While a batch is open (nesting allowed), Awake/OnEnable of newly activated behaviours are
    // held back; when the outermost batch closes they run sorted by execution order (stable).
    // Scene loads build their objects inside a batch.
    class ActivationBatch {
    public:
        ActivationBatch();
        ~ActivationBatch();
        ActivationBatch(const ActivationBatch&) = delete;
        ActivationBatch& operator=(const ActivationBatch&) = delete;
    };

    // ---- used by the object model itself ----
    static uint32_t AllocSlot(Object* o);
    static void FreeSlot(uint32_t slot);
    static uint32_t SlotGeneration(uint32_t slot);
    static Object* Resolve(uint32_t slot, uint32_t generation);
    static void AddRoot(GameObject* go, int sceneHandle);
    static void RemoveRoot(GameObject* go);
    static void MoveRoot(GameObject* go, int newIndexInScene);
    static int RootIndex(const GameObject* go);
    // Awake/OnEnable/OnDisable for one behaviour according to its current state.
    static void Refresh(MonoBehaviour* b, bool stopRoutinesOnDisable);
    // Refresh for every behaviour under `go` after its activeInHierarchy changed.
    static void PropagateActivation(GameObject* go);
    static void QueueDestroy(Object* o, float delaySeconds);
    static void Bury(Object* o);
    static void Teardown(MonoBehaviour* b);  // OnDisable (if live) for a behaviour being destroyed
    static void FinalDestroy(MonoBehaviour* b);  // OnDestroy (if awoken)
};
