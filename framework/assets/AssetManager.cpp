/*
 * Turns resource paths into live game objects and runs scene loads to their end. Prefab requests
 * all pass through one load-and-clone step, to which the callback form adds marker stripping and
 * failure reporting. A scene load hands back its operation at once, while a coroutine polls that
 * same operation every frame, lets it activate and then reports the scene.
 */
#include "framework/assets/AssetManager.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/SceneAsset.h"
#include "engine/async/Coroutine.h"
#include "engine/log/Debug.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr std::string_view kPrefix = "[AssetManager]";
constexpr std::string_view kAlwaysMarker = "[A]";

// The load has gone as far as it can without being allowed to activate.
bool ReadyToActivate(const AsyncOperation& op) { return op.isDone() || op.progress() >= 0.9f; }

// The parameters are taken by value because the coroutine goes on after its caller has returned;
// the shared pointer keeps the operation alive until then.
Coroutine WaitAndActivate(std::shared_ptr<AsyncOperation> op, std::string name, bool autoActive,
                          std::function<void(Scene)> loadEnd, AssetManager::checkLoadActiveEnable checkLoadCall) {
    // Plain per-frame polling: a capturing WaitUntil temporary at this point crashed on
    // resumption with GCC 12.
    while (!ReadyToActivate(*op)) co_await NextFrame{};
    // Needs a callback that turns true at some point: until then the scene stays loaded but
    // inactive and `loadEnd` is not reached.
    if (!autoActive) {
        while (!(checkLoadCall && checkLoadCall())) co_await NextFrame{};
    }
    op->SetAllowSceneActivation(true);
    // Waiting for the activation itself (rather than asking once) lets the waiting path report
    // its scene too.
    while (!op->isDone()) co_await NextFrame{};
    if (loadEnd) loadEnd(SceneManager::GetSceneByName(name));
}

}  // namespace

void AssetManager::Awake() {
    PersistentSingleton<AssetManager>::Awake();
    SceneAsset::Install();
}

void AssetManager::_LogMessage(std::string_view s) { Debug::Log(std::string(kPrefix) + std::string(s)); }

void AssetManager::_LogError(std::string_view s) { Debug::LogError(std::string(kPrefix) + std::string(s)); }

GameObject* AssetManager::StartLoadEntity(std::string_view path) {
    _LogMessage("resource load start:" + std::string(path));
    std::shared_ptr<GameObject> prefab = Resources::Load<GameObject>(path);
    return prefab ? GameObject::Instantiate(prefab.get()) : nullptr;
}

bool AssetManager::StartLoadObject(std::string path, const std::function<void(GameObject*)>& loadEnd,
                                   const std::function<void(const std::string&)>& loadFail) {
    // Only a leading marker triggers the stripping: "[A]ui/[A]x" becomes "ui/x", while "ui/[A]x"
    // is loaded as it stands.
    if (path.starts_with(kAlwaysMarker)) {
        for (size_t at; (at = path.find(kAlwaysMarker)) != std::string::npos;) path.erase(at, kAlwaysMarker.size());
    }
    _LogMessage("resource load start:" + path);
    if (GameObject* go = StartLoadEntity(path)) {
        if (loadEnd) loadEnd(go);
        return true;
    }
    _LogError("resource load err:" + path);
    if (loadFail) loadFail("err");
    return false;
}

std::shared_ptr<AsyncOperation> AssetManager::StartLoadBuildInScene(std::string name, bool autoActive,
                                                                    std::function<void(Scene)> loadEnd,
                                                                    checkLoadActiveEnable checkLoadCall) {
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync(name);
    if (!op) return nullptr;
    // Set before the coroutine starts, so a scene that must wait for its check cannot activate
    // itself as soon as it has loaded.
    op->SetAllowSceneActivation(autoActive);
    StartCoroutine(WaitAndActivate(op, std::move(name), autoActive, std::move(loadEnd), std::move(checkLoadCall)));
    return op;
}
