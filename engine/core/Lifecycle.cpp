/*
 * Holds the engine's single shared registry of objects and drives behaviours from Awake to
 * OnDestroy. Refresh is the centre: it compares whether a behaviour should be live with whether it
 * is, calls the hooks for the change, and updates the live list and the start queue. RunStarts
 * must then run before the update phases reach a new behaviour, as they skip those not started.
 * Destruction passes through a timed queue to DestroyNow, while memory is released later from the
 * graveyard. The shared state takes no locks, so callers have to stay on one thread.
 */
#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/async/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace {

// A handle is a slot index plus the generation it was issued with, and it resolves only while the
// two generations agree.
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

// The target is a handle, so an object that is gone before its time is simply skipped. `due` is on
// the Time::timeAsDouble clock.
struct PendingDestroy {
    ObjectRef target;
    double due;
};

struct World {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;

    std::vector<GameObject*> roots;
    int activeScene = 2;

    // Live behaviours sorted by (execution order, time they became live). While a phase walks
    // the list, removals leave a null and additions wait in `liveAdds`.
    std::vector<MonoBehaviour*> live;
    std::vector<MonoBehaviour*> liveAdds;
    // A depth and not a flag, since a hook may start another walk inside the current one.
    int walking = 0;
    bool liveHasHoles = false;
    // Rises each time a behaviour becomes live, and breaks ties between equal execution orders in
    // RunStarts.
    uint64_t liveSequence = 0;

    std::vector<Ref<MonoBehaviour>> startQueue;

    int batchDepth = 0;
    std::vector<Ref<MonoBehaviour>> batchQueue;

    std::vector<PendingDestroy> destroyQueue;
    // Objects already destroyed whose memory must outlast raw pointers still held by running
    // loops.
    std::vector<Object*> graveyard;
};

// Built on first use, so it is ready even for code that runs during static initialization.
World& W() {
    static World w;
    return w;
}

int OrderOf(const MonoBehaviour* b) { return b->type().executionOrder; }

// Logs whatever a hook throws, so that one failing behaviour does not stop the others in the
// phase. State set before the call stays: an Awake that throws is not tried again.
template <class F>
void Guarded(MonoBehaviour* b, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Debug::LogException(std::string(hook) + " of " + b->type().name + " on '" + b->name() + "': " + e.what());
    } catch (...) {
        Debug::LogException(std::string(hook) + " of " + b->type().name + " on '" + b->name() + "' threw");
    }
}

void InsertSorted(std::vector<MonoBehaviour*>& list, MonoBehaviour* b) {
    const int order = OrderOf(b);
    // upper_bound places the newcomer behind those of equal order: 0 inserted into 0, 0, 5 goes to
    // index 2.
    auto it = std::upper_bound(list.begin(), list.end(), order,
                               [](int o, const MonoBehaviour* e) { return o < OrderOf(e); });
    // Only called while no phase walks the list, so it has no holes.
    list.insert(it, b);
}

void AddLive(MonoBehaviour* b) {
    World& w = W();
    if (w.walking > 0) w.liveAdds.push_back(b);
    else InsertSorted(w.live, b);
}

void RemoveLive(MonoBehaviour* b) {
    World& w = W();
    // A behaviour that became live during this walk is not in the main list yet, so dropping its
    // waiting entry is enough.
    if (auto it = std::find(w.liveAdds.begin(), w.liveAdds.end(), b); it != w.liveAdds.end()) {
        w.liveAdds.erase(it);
        return;
    }
    auto it = std::find(w.live.begin(), w.live.end(), b);
    if (it == w.live.end()) return;
    // Erasing here would shift the elements under WalkLive's index and make it skip one.
    if (w.walking > 0) {
        *it = nullptr;
        w.liveHasHoles = true;
    } else {
        w.live.erase(it);
    }
}

void SettleLive() {
    World& w = W();
    if (w.walking > 0) return;
    // Holes go first, because InsertSorted reads the order of the list's elements and would
    // dereference a null.
    if (w.liveHasHoles) {
        std::erase(w.live, nullptr);
        w.liveHasHoles = false;
    }
    if (!w.liveAdds.empty()) {
        std::vector<MonoBehaviour*> adds;
        adds.swap(w.liveAdds);
        for (MonoBehaviour* b : adds) InsertSorted(w.live, b);
    }
}

template <class F>
void WalkLive(F&& call) {
    World& w = W();
    ++w.walking;
    // The list neither grows nor shrinks during a walk, so this count stays valid. Behaviours that
    // become live meanwhile are first called in the next walk.
    const size_t n = w.live.size();
    for (size_t i = 0; i < n; ++i) {
        MonoBehaviour* b = w.live[i];
        if (b) call(b);
    }
    --w.walking;
    SettleLive();
}

// Parents come before their children. The starting object is added whatever its own flag, which
// deactivation needs, while an inactive child cuts off its whole branch: nothing below it changes
// state with the ancestor.
void CollectSubtree(GameObject* go, std::vector<GameObject*>& out, bool onlyActiveSelf) {
    out.push_back(go);
    for (Transform* child : go->transform()->children()) {
        GameObject* c = child->gameObject();
        if (onlyActiveSelf && !c->activeSelf()) continue;
        CollectSubtree(c, out, onlyActiveSelf);
    }
}

void FlushGraveyard() {
    World& w = W();
    // A destructor may bury further objects, so each round deletes a detached list and the loop
    // repeats until none are left.
    while (!w.graveyard.empty()) {
        std::vector<Object*> dead;
        dead.swap(w.graveyard);
        for (Object* o : dead) delete o;
    }
}

}  // namespace

// ---- handles ----

uint32_t Lifecycle::AllocSlot(Object* o) {
    World& w = W();
    // A reused slot keeps the generation that FreeSlot raised, so handles to its former object
    // stay dead.
    if (!w.freeSlots.empty()) {
        const uint32_t s = w.freeSlots.back();
        w.freeSlots.pop_back();
        w.slots[s].object = o;
        return s;
    }
    w.slots.push_back({o, 1});
    return static_cast<uint32_t>(w.slots.size() - 1);
}

void Lifecycle::FreeSlot(uint32_t s) {
    World& w = W();
    w.slots[s].object = nullptr;
    // With slot 3 at generation 1, freeing makes it 2, and a handle (3, 1) resolves to null even
    // after the slot is reused.
    ++w.slots[s].generation;
    w.freeSlots.push_back(s);
}

uint32_t Lifecycle::SlotGeneration(uint32_t s) { return W().slots[s].generation; }

Object* Lifecycle::Resolve(uint32_t s, uint32_t generation) {
    const World& w = W();
    if (s >= w.slots.size()) return nullptr;
    const Slot& slot = w.slots[s];
    return slot.generation == generation ? slot.object : nullptr;
}

// ---- scenes and roots ----

int Lifecycle::activeScene() { return W().activeScene; }
void Lifecycle::SetActiveScene(int handle) { W().activeScene = handle; }

// Returns a copy, so callers can destroy or move roots while going through it.
std::vector<GameObject*> Lifecycle::Roots(int sceneHandle) {
    std::vector<GameObject*> out;
    for (GameObject* r : W().roots)
        if (r->sceneHandle_ == sceneHandle) out.push_back(r);
    return out;
}

std::vector<GameObject*> Lifecycle::LoadedRoots() {
    std::vector<GameObject*> out;
    for (GameObject* r : W().roots)
        if (r->sceneHandle_ != kTemplateScene) out.push_back(r);
    return out;
}

std::vector<GameObject*> gameobject_detail::LoadedRoots() { return Lifecycle::LoadedRoots(); }

void Lifecycle::AddRoot(GameObject* go, int sceneHandle) {
    go->sceneHandle_ = sceneHandle;
    W().roots.push_back(go);
}

void Lifecycle::RemoveRoot(GameObject* go) { std::erase(W().roots, go); }

// The index counts only roots of the same scene: in A1, B1, A2 the index of A2 is 1. An object
// that is not a root gives -1.
int Lifecycle::RootIndex(const GameObject* go) {
    int i = 0;
    for (GameObject* r : W().roots) {
        if (r == go) return i;
        if (r->sceneHandle_ == go->sceneHandle_) ++i;
    }
    return -1;
}

// The index is counted within the object's scene after it has been taken out. Moving A3 to 1 in
// A1, B1, A2, A3 gives A1, B1, A3, A2. An index beyond the scene's roots puts it at the end of the
// list.
void Lifecycle::MoveRoot(GameObject* go, int index) {
    auto& roots = W().roots;
    std::erase(roots, go);
    int seen = 0;
    auto it = roots.begin();
    for (; it != roots.end(); ++it) {
        if ((*it)->sceneHandle_ != go->sceneHandle_) continue;
        if (seen == index) break;
        ++seen;
    }
    roots.insert(it, go);
}

// ---- activation ----

Lifecycle::ActivationBatch::ActivationBatch() { ++W().batchDepth; }

Lifecycle::ActivationBatch::~ActivationBatch() {
    World& w = W();
    // Only the outermost batch releases the queue. The depth is 0 by then, so Refresh acts instead
    // of queueing again.
    if (--w.batchDepth > 0) return;
    std::vector<Ref<MonoBehaviour>> queued;
    queued.swap(w.batchQueue);
    std::stable_sort(queued.begin(), queued.end(), [](const Ref<MonoBehaviour>& a, const Ref<MonoBehaviour>& b) {
        const MonoBehaviour* x = a.get();
        const MonoBehaviour* y = b.get();
        return (x ? OrderOf(x) : 0) < (y ? OrderOf(y) : 0);
    });
    // Handles skip behaviours destroyed in the meantime, and a behaviour queued twice is harmless
    // because its second Refresh finds nothing to change.
    for (const Ref<MonoBehaviour>& r : queued)
        if (MonoBehaviour* b = r.get()) Refresh(b, false);
}

// Brings a behaviour in line with its object's active state and its own enabled flag. Calling it
// again without a change runs no enable or disable hooks.
void Lifecycle::Refresh(MonoBehaviour* b, bool stopRoutinesOnDisable) {
    if (b->destroyState_ == Object::DestroyState::Destroyed) return;
    World& w = W();
    GameObject* go = b->gameObject();
    bool active = go->activeInHierarchy();
    // Only activation is put off; a deactivation goes through at once. A disabled behaviour that
    // has not awoken is queued too, since Awake does not depend on the enabled flag.
    if (w.batchDepth > 0 && active && (!b->awoken_ || (!b->live_ && b->enabled()))) {
        w.batchQueue.emplace_back(b);
        return;
    }
    if (active && !b->awoken_) {
        // Set before the hooks, so that a Refresh triggered from within Awake does not run it a
        // second time.
        b->awoken_ = true;
        Guarded(b, "EngineAwake", [b] { b->EngineAwake(); });
        Guarded(b, "Awake", [b] { b->Awake(); });
        if (b->destroyState_ == Object::DestroyState::Destroyed) return;
        // Awake may have deactivated the object, in which case OnEnable must not follow.
        active = go->activeInHierarchy();
    }
    const bool want = active && b->enabled();
    if (want && !b->live_) {
        b->live_ = true;
        b->liveSequence_ = ++w.liveSequence;
        AddLive(b);
        // Toggling a behaviour off and on before its Start must not queue it twice.
        if (!b->started_ && !b->startQueued_) {
            b->startQueued_ = true;
            w.startQueue.emplace_back(b);
        }
        Guarded(b, "EngineEnable", [b] { b->EngineEnable(); });
        Guarded(b, "OnEnable", [b] { b->OnEnable(); });
    } else if (!want && b->live_) {
        b->live_ = false;
        RemoveLive(b);
        Guarded(b, "OnDisable", [b] { b->OnDisable(); });
        Guarded(b, "EngineDisable", [b] { b->EngineDisable(); });
    }
    // Tests the object's state and not `want`: disabling just the component leaves its coroutines
    // running.
    if (stopRoutinesOnDisable && !active) Coroutines::StopAll(b);
}

void Lifecycle::PropagateActivation(GameObject* go) {
    std::vector<GameObject*> objects;
    // The affected behaviours are gathered before any hook runs, since hooks may add, remove or
    // move objects in the hierarchy.
    CollectSubtree(go, objects, true);
    std::vector<MonoBehaviour*> behaviours;
    for (GameObject* o : objects)
        for (Component* c : o->components_)
            if (auto* b = dynamic_cast<MonoBehaviour*>(c)) behaviours.push_back(b);
    // Raw pointers are safe here: anything destroyed by a callback stays in memory until the end
    // of the frame, and Refresh skips it.
    for (MonoBehaviour* b : behaviours) Refresh(b, true);
}

// ---- frame phases ----

void Lifecycle::RunStarts() {
    World& w = W();
    if (w.startQueue.empty()) return;
    std::vector<Ref<MonoBehaviour>> queue;
    // Behaviours that become live during a Start land in the fresh queue and wait for the next
    // call.
    queue.swap(w.startQueue);
    std::stable_sort(queue.begin(), queue.end(), [](const Ref<MonoBehaviour>& a, const Ref<MonoBehaviour>& b) {
        const MonoBehaviour* x = a.get();
        const MonoBehaviour* y = b.get();
        if (!x || !y) return false;
        if (OrderOf(x) != OrderOf(y)) return OrderOf(x) < OrderOf(y);
        return x->liveSequence_ < y->liveSequence_;
    });
    for (const Ref<MonoBehaviour>& r : queue) {
        MonoBehaviour* b = r.get();
        if (!b) continue;
        // Cleared even if the behaviour is no longer live, so that its next enabling can queue it
        // again.
        b->startQueued_ = false;
        if (!b->live_ || b->started_) continue;
        b->started_ = true;
        Guarded(b, "Start", [b] { b->Start(); });
    }
}

void Lifecycle::RunFixedUpdates() {
    WalkLive([](MonoBehaviour* b) {
        // A behaviour enabled after RunStarts is already live, but gets no updates until its Start
        // has been called.
        if (b->started_) Guarded(b, "FixedUpdate", [b] { b->FixedUpdate(); });
    });
}

void Lifecycle::RunUpdates() {
    WalkLive([](MonoBehaviour* b) {
        if (b->started_) Guarded(b, "Update", [b] { b->Update(); });
    });
}

void Lifecycle::RunLateUpdates() {
    WalkLive([](MonoBehaviour* b) {
        if (b->started_) Guarded(b, "LateUpdate", [b] { b->LateUpdate(); });
    });
}

void Lifecycle::BroadcastApplicationQuit() {
    // No started_ test here, so live behaviours still waiting for Start are told as well.
    WalkLive([](MonoBehaviour* b) { Guarded(b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); }); });
}

// ---- destruction ----

void Lifecycle::QueueDestroy(Object* o, float delaySeconds) {
    // With a positive delay the object stays Alive until the time comes; only an immediate request
    // marks it Pending.
    if (delaySeconds <= 0.0f && o->destroyState_ == Object::DestroyState::Alive)
        o->destroyState_ = Object::DestroyState::Pending;
    W().destroyQueue.push_back({ObjectRef(o), Time::timeAsDouble() + (delaySeconds > 0.0f ? delaySeconds : 0.0f)});
}

void Lifecycle::RunDeferredDestroys() {
    World& w = W();
    // OnDestroy may destroy more; those go in the same frame. The bound only guards against a
    // destroy loop that keeps creating work.
    for (int pass = 0; pass < 16 && !w.destroyQueue.empty(); ++pass) {
        const double now = Time::timeAsDouble() + 1e-9;
        std::vector<PendingDestroy> due;
        std::vector<PendingDestroy> later;
        for (PendingDestroy& p : w.destroyQueue) (p.due <= now ? due : later).push_back(p);
        // Put back before the calls below, so that destroys requested by them join the queue and
        // are picked up in the next pass.
        w.destroyQueue.swap(later);
        if (due.empty()) break;
        for (const PendingDestroy& p : due)
            if (Object* o = p.target.get()) o->DestroyNow();
    }
    FlushGraveyard();
}

// Hands the object over for deletion by FlushGraveyard, so it must be buried only once.
void Lifecycle::Bury(Object* o) { W().graveyard.push_back(o); }

// Takes a behaviour out of service without asking whether it should be live. A repeated call runs
// no disable hooks.
void Lifecycle::Teardown(MonoBehaviour* b) {
    if (b->live_) {
        b->live_ = false;
        RemoveLive(b);
        Guarded(b, "OnDisable", [b] { b->OnDisable(); });
        Guarded(b, "EngineDisable", [b] { b->EngineDisable(); });
    }
    Coroutines::StopAll(b);
}

void Lifecycle::FinalDestroy(MonoBehaviour* b) {
    // A behaviour that never awoke, such as one on a template, gets no OnDestroy either.
    if (!b->awoken_) return;
    Guarded(b, "OnDestroy", [b] { b->OnDestroy(); });
    Guarded(b, "EngineDestroy", [b] { b->EngineDestroy(); });
}

void Lifecycle::DestroyScene(int sceneHandle) {
    for (GameObject* root : Roots(sceneHandle)) root->DestroyNow();
}

void Lifecycle::DestroyAll() {
    World& w = W();
    w.batchDepth = 0;
    w.batchQueue.clear();
    // A copy, because DestroyNow may take roots out of the list being walked.
    std::vector<GameObject*> roots = w.roots;
    for (GameObject* r : roots) r->DestroyNow();
    // Cleared after the teardown, so requests made by its hooks are dropped too.
    w.destroyQueue.clear();
    w.startQueue.clear();
    // Must precede the flush: inserting waiting behaviours reads their types, which needs them
    // still in memory.
    SettleLive();
    FlushGraveyard();
    w.activeScene = 2;
}
