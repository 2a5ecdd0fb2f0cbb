#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/async/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/singletons/Singletons.h"

// Makes game objects from the prefabs in the resources and loads scenes asynchronously. Every
// load is written to the log with the prefix "[AssetManager]".
class AssetManager : public PersistentSingleton<AssetManager> {
public:
    // May the loaded scene be activated now?
    using checkLoadActiveEnable = std::function<bool()>;

    // A new clone of the prefab at `path` in the active scene, or null when the path names no
    // prefab.
    GameObject* StartLoadEntity(std::string_view path);

    // The clone's T, or null; a clone without T stays in the scene.
    template <class T>
    T* StartLoadEntityType(std::string_view path) {
        GameObject* go = StartLoadEntity(path);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // A path starting with "[A]" is loaded without every "[A]" in it. On success `loadEnd` gets
    // the clone; on failure an error line, `loadFail` gets "err", and the result is false.
    bool StartLoadObject(std::string path, const std::function<void(GameObject*)>& loadEnd,
                         const std::function<void(const std::string&)>& loadFail);

    // Unloads every resource nothing holds any more; the argument is not used.
    template <class T>
    void StartUnloadObject(const T&) {
        Resources::UnloadUnusedAssets();
    }

    // Starts a single-mode load of the scene and returns its operation (null for an unknown
    // scene). Without `autoActive` the scene waits, once loaded, until `checkLoadCall` answers
    // true (asked once per frame; a missing callback counts as false). `loadEnd` receives the
    // scene when it is active.
    std::shared_ptr<AsyncOperation> StartLoadBuildInScene(std::string name, bool autoActive,
                                                          std::function<void(Scene)> loadEnd,
                                                          checkLoadActiveEnable checkLoadCall);

    static void _LogMessage(std::string_view s);
    static void _LogError(std::string_view s);

protected:
    void Awake() override;
};
