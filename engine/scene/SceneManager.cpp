/*
 * Keeps the scene builders and the table of loaded scenes, and swaps one scene for the next. Both
 * ways of loading look the name up with FindBuilder and end in Activate: LoadScene within the
 * call, LoadSceneAsync through a queue that Tick works off from the front. They share the one
 * SceneState behind S(), while Lifecycle holds the active handle and the objects. A Scene is just
 * a handle looked up in that table.
 */
#include "engine/scene/SceneManager.h"

#include <deque>
#include <exception>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace {

// The unnamed scene that is there before any load; scenes loaded after a reset get handles from 3
// upward.
constexpr int kFirstScene = 2;

struct PendingLoad {
    std::string name;
    SceneManager::Builder builder;
    std::shared_ptr<AsyncOperation> op;
    int requestFrame;
};

struct SceneState {
    // The transparent comparison lets FindBuilder search with a string_view without making a
    // string.
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::function<SceneManager::Builder(std::string_view)> resolver;
    std::map<int, std::string> loaded;  // handle -> name
    int nextHandle = kFirstScene + 1;
    std::deque<PendingLoad> pending;
    std::vector<std::pair<int, SceneManager::LoadedCallback>> callbacks;
    int nextCallback = 1;

    SceneState() { ResetLoaded(); }
    // Builders, the resolver and the callbacks are left alone, so registrations outlive a Reset.
    void ResetLoaded() {
        loaded.clear();
        loaded[Lifecycle::kPersistentScene] = "DontDestroyOnLoad";
        loaded[kFirstScene] = "";
        nextHandle = kFirstScene + 1;
        pending.clear();
    }
};

SceneState& S() {
    // Built on first use, so a scene may be registered from another file's static initialiser.
    static SceneState s;
    return s;
}

SceneManager::Builder FindBuilder(std::string_view name) {
    SceneState& s = S();
    if (auto it = s.builders.find(name); it != s.builders.end()) return it->second;
    if (s.resolver) return s.resolver(name);
    return {};
}

void ReportUnknown(std::string_view name) {
    Debug::LogError("Scene '" + std::string(name) +
                    "' couldn't be loaded because it has not been added to the build settings or the "
                    "AssetBundle has not been loaded.");
}

void Activate(const std::string& name, const SceneManager::Builder& builder) {
    SceneState& s = S();
    // The handles are gathered first because erasing from the map inside the loop over it would
    // invalidate the iterator. Each scene stays in the table until its objects are destroyed, so
    // its handle is still valid in their OnDestroy.
    std::vector<int> old;
    for (const auto& [handle, n] : s.loaded)
        if (handle != Lifecycle::kPersistentScene) old.push_back(handle);
    for (int h : old) {
        Lifecycle::DestroyScene(h);
        s.loaded.erase(h);
    }
    const int handle = s.nextHandle++;
    s.loaded[handle] = name;
    // Must come before the builder runs, since new objects land in the active scene.
    Lifecycle::SetActiveScene(handle);
    {
        // The inner scope ends the batch before the callbacks below run. A builder that throws is
        // logged inside it, so the scene stays loaded with whatever was made and the callbacks
        // still run.
        Lifecycle::ActivationBatch batch;
        try {
            builder();
        } catch (const std::exception& e) {
            Debug::LogException("Building scene '" + name + "' threw: " + e.what());
        } catch (...) {
            Debug::LogException("Building scene '" + name + "' threw");
        }
    }
    // Iterates a copy, so a callback may add or remove callbacks; one removed during the loop is
    // still called this time.
    const auto callbacks = s.callbacks;
    for (const auto& [id, cb] : callbacks) cb(Scene{handle}, LoadSceneMode::Single);
}

}  // namespace

bool Scene::IsValid() const { return handle >= 0 && S().loaded.count(handle) > 0; }

const std::string& Scene::name() const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string empty;
    auto it = S().loaded.find(handle);
    return it == S().loaded.end() ? empty : it->second;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    return IsValid() ? Lifecycle::Roots(handle) : std::vector<GameObject*>{};
}

int Scene::rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

Scene GameObject::scene() const { return Scene{sceneHandle()}; }

void SceneManager::RegisterScene(std::string name, Builder builder) { S().builders[std::move(name)] = std::move(builder); }

void SceneManager::SetSceneResolver(std::function<Builder(std::string_view)> resolver) {
    S().resolver = std::move(resolver);
}

bool SceneManager::LoadScene(std::string_view name) {
    Builder b = FindBuilder(name);
    if (!b) {
        ReportUnknown(name);
        return false;
    }
    Activate(std::string(name), b);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    Builder b = FindBuilder(name);
    if (!b) {
        ReportUnknown(name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    S().pending.push_back({std::string(name), std::move(b), op, Time::frameCount()});
    return op;
}

void SceneManager::Tick() {
    SceneState& s = S();
    // Every waiting load moves to 0.9, not just the front one.
    for (PendingLoad& p : s.pending)
        if (Time::frameCount() > p.requestFrame && p.op->progress() < 0.9f) p.op->SetProgress(0.9f);
    if (s.pending.empty()) return;
    PendingLoad& head = s.pending.front();
    // Only the front load is considered: while it disallows activation, the loads behind it wait
    // too.
    if (Time::frameCount() <= head.requestFrame || !head.op->allowSceneActivation()) return;
    // Taken off the queue before activation, because the builder or a callback may request another
    // load or reset the queue, and `head` would then no longer be reliable.
    PendingLoad load = std::move(head);
    s.pending.pop_front();
    Activate(load.name, load.builder);
    // Completed last, so isDone is not seen as true while the scene is still being built.
    load.op->Complete();
}

void SceneManager::Reset() {
    S().ResetLoaded();
    Lifecycle::SetActiveScene(kFirstScene);
}

Scene SceneManager::GetActiveScene() { return Scene{Lifecycle::activeScene()}; }

Scene SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& [handle, n] : S().loaded)
        if (n == name && handle != Lifecycle::kPersistentScene) return Scene{handle};
    return Scene{};
}

// The persistent scene is always in the table, hence the minus one.
int SceneManager::sceneCount() { return static_cast<int>(S().loaded.size()) - 1; }

int SceneManager::AddSceneLoaded(LoadedCallback cb) {
    const int id = S().nextCallback++;
    S().callbacks.emplace_back(id, std::move(cb));
    return id;
}

void SceneManager::RemoveSceneLoaded(int id) {
    std::erase_if(S().callbacks, [id](const auto& e) { return e.first == id; });
}
