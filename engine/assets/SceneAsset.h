#pragma once
// Scenes authored as assets: "Scenes/<name>.scene.json" holds the scene's root objects in the
// prefab form ({"roots": [object, ...]}). Refs may cross roots: {"ref": "Root/Child"}.
// SceneManager::LoadScene(name) finds them once SceneAsset::Install has run (scenes registered
// with a builder take precedence).
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

class GameObject;

class SceneAsset : public Asset {
public:
    explicit SceneAsset(std::shared_ptr<GameObject> holder) : holder_(std::move(holder)) {}

    // Builds the roots into the active scene (Awake and OnEnable follow the engine's rules for
    // new objects) and returns them in file order.
    std::vector<GameObject*> Instantiate() const;

    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<SceneAsset> LoadFile(const std::string& file, std::string& error);
    // False once its template was destroyed (EngineLoop::Reset destroys every object), so the
    // resource cache loads the scene again instead of handing out an empty one.
    static std::function<bool()> Watch(const std::shared_ptr<SceneAsset>& scene);

    // Hooks scene assets into SceneManager; safe to call more than once.
    static void Install();

    static constexpr std::string_view kFolder = "Scenes/";

private:
    // One template whose children are the roots, so refs between roots are remapped together.
    std::shared_ptr<GameObject> holder_;
};
