#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/async/AsyncOperation.h"
#include "engine/scene/Scene.h"

enum class LoadSceneMode { Single, Additive };

// Scenes by name, loaded in single mode: every object that is not in the persistent scene
// (Object::DontDestroyOnLoad) is destroyed first (OnDisable, OnDestroy), then the new scene
// becomes the active one and its builder creates its objects. Awake/OnEnable of everything the
// builder made run after the builder returns, by execution order; then the sceneLoaded
// callbacks run.
class SceneManager {
public:
    using Builder = std::function<void()>;

    // A builder creates the scene's objects with GameObject::Create (they land in the new scene).
    static void RegisterScene(std::string name, Builder builder);
    // Asked for names without a registered builder (scene assets); returns an empty builder when
    // it does not know the name either.
    static void SetSceneResolver(std::function<Builder(std::string_view name)> resolver);

    // Loads at once, inside the call. False (with an error line) for an unknown name.
    static bool LoadScene(std::string_view name);
    // Loads over the next frames: in the Async phase of the next frame the operation reaches
    // progress 0.9; it activates in that phase (or in the first later frame) in which
    // allowSceneActivation is true, and then isDone turns true. Null (with an error line) for an
    // unknown name. Loads requested together activate one per frame, in request order.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);

    static Scene GetActiveScene();
    static Scene GetSceneByName(std::string_view name);
    // Loaded scenes, the persistent one excluded.
    static int sceneCount();

    using LoadedCallback = std::function<void(Scene, LoadSceneMode)>;
    static int AddSceneLoaded(LoadedCallback cb);
    static void RemoveSceneLoaded(int id);

    // Engine side: advances asynchronous loads (the frame's Async phase), and forgets loaded
    // scenes and pending loads (EngineLoop::Reset).
    static void Tick();
    static void Reset();
};
