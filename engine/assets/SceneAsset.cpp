/*
 * Turns a scene file into one template whose children are the scene's roots, and clones that
 * template whenever the scene is built. Install links this to SceneManager: a scene name becomes a
 * resource path, Resources loads or reuses the asset, and the returned builder calls Instantiate.
 */
#include "engine/assets/SceneAsset.h"

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Json.h"

std::vector<GameObject*> SceneAsset::Instantiate() const {
    GameObject* clone = GameObject::Instantiate(holder_.get());
    if (!clone) return {};
    std::vector<GameObject*> roots;
    // Iterates over a copy, because SetParent changes the clone's child list during the loop.
    for (Transform* child : std::vector<Transform*>(clone->transform()->children())) {
        child->SetParent(nullptr, false);
        roots.push_back(child->gameObject());
    }
    // Must follow the loop: the roots are detached by now, so only the emptied holder is
    // destroyed.
    Object::DestroyImmediate(clone);
    return roots;
}

std::function<bool()> SceneAsset::Watch(const std::shared_ptr<SceneAsset>& scene) {
    // Captures a Ref, not the shared_ptr, so the watcher does not itself keep the template alive.
    Ref<GameObject> holder = scene->holder_.get();
    return [holder] { return static_cast<bool>(holder); };
}

std::span<const std::string_view> SceneAsset::Extensions() {
    static constexpr std::string_view kExtensions[] = {".scene.json"};
    return kExtensions;
}

std::shared_ptr<SceneAsset> SceneAsset::LoadFile(const std::string& file, std::string& error) {
    std::optional<nlohmann::json> json = Resources::ReadJsonFile(file, error);
    if (!json) return nullptr;
    if (!json->is_object() || !json->contains("roots") || !(*json)["roots"].is_array()) {
        error = "a scene needs a \"roots\" array";
        return nullptr;
    }
    for (const auto& [key, value] : json->items()) {
        if (key != "roots") {
            error = "a scene has only \"roots\", not \"" + key + "\"";
            return nullptr;
        }
    }
    // Shortens the log prefix: with root "/data", "/data/Scenes/A.scene.json" becomes
    // "Scenes/A.scene.json".
    std::string where = file;
    if (where.starts_with(Resources::rootPath() + "/")) where = where.substr(Resources::rootPath().size() + 1);
    const nlohmann::json holder = {{"name", "SceneRoots"}, {"children", (*json)["roots"]}};
    std::shared_ptr<GameObject> tree = Prefab::BuildTemplate(holder, where, error);
    return tree ? std::make_shared<SceneAsset>(std::move(tree)) : nullptr;
}

void SceneAsset::Install() {
    SceneManager::SetSceneResolver([](std::string_view name) -> SceneManager::Builder {
        // "Table" is looked up as "Scenes/Table"; a failed load returns an empty builder.
        std::shared_ptr<SceneAsset> scene = Resources::Load<SceneAsset>(std::string(kFolder) + std::string(name));
        if (!scene) return {};
        // The builder keeps the asset alive until the load has run, even across frames.
        return [scene] { scene->Instantiate(); };
    });
}
