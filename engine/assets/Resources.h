#pragma once
#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include <nlohmann/json_fwd.hpp>

// Loads assets by path from the resource folder: Resources::Load<Sprite>("Sprites/Ball1"),
// Resources::Load<GameObject>("UI/Root/Canvas") (a prefab template; include Prefab.h).
// Paths are relative to the resource root and carry no extension; each kind knows its file
// extensions. A type that is not an asset kind is a data asset: "<path>.json" read into T
// through its from_json (include DataAsset.h).
//
// Loaded assets are cached per (type, path) and shared; UnloadUnusedAssets drops those no
// one else holds. A missing asset yields null without a log line (callers say what was
// missing in their own words); a malformed one logs one error line and yields null.
//
// The resource root, in order: SetRootPath (tests), the environment variable
// BILLIARDS_RESOURCES (an empty value counts as unset), a "resources" folder next to the
// executable, and finally the folder the build assembles (BILLIARDS_RESOURCE_BUILD_DIR). Read
// once, on first use.
class Resources {
public:
    static const std::string& rootPath();
    // Empty restores the default order. Drops the cache: the same path may name another file.
    static void SetRootPath(std::string path);
    // The root without SetRootPath's override.
    static std::string DefaultRootPath();
    // False with `why` when the root is missing or empty: a mistyped BILLIARDS_RESOURCES, or a
    // build whose resources were never assembled. Programs check it before loading anything.
    static bool CheckRoot(std::string& why);
    // A resource path stays inside the root: relative, no "..", no backslash.
    static bool IsInsideRoot(std::string_view path);

    // The file for a resource path with the first extension that exists, or empty. A path
    // that already ends in one of the extensions is taken as is. Paths leaving the root
    // ("..", absolute) are refused with an error line.
    static std::string FindFile(std::string_view path, std::span<const std::string_view> extensions);

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path);

    // Unloads every cached asset held by nothing but the cache (repeatedly, so an atlas's
    // sheet goes with its atlas). Returns how many were dropped.
    static int UnloadUnusedAssets();
    static int cachedCount();

    // One error line for a malformed asset (shared by the loaders).
    static void ReportMalformed(std::string_view path, std::string_view why);
    // A file parsed as JSON; nullopt with `error` set when unreadable or not JSON.
    static std::optional<nlohmann::json> ReadJsonFile(const std::string& file, std::string& error);

private:
    // Kinds deriving from Asset keep their path; others that have a name take the last part.
    template <class T>
    static void NameAfterPath(T& asset, std::string_view path) {
        if constexpr (requires { asset.SetPath(std::string()); }) {
            asset.SetPath(std::string(path));
        } else if constexpr (requires { asset.SetName(std::string()); }) {
            const size_t slash = path.rfind('/');
            asset.SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
        }
    }

    static std::shared_ptr<void> Cached(std::type_index type, std::string_view path);
    // `alive` (may be empty) tells when an asset was destroyed behind the cache's back (prefab
    // templates go with EngineLoop::Reset); such entries are dropped and loaded again.
    static void Store(std::type_index type, std::string_view path, std::shared_ptr<void> asset,
                      std::function<bool()> alive);
};

// An asset kind loads itself from a file with one of its extensions; `error` says what is
// wrong when it yields null.
template <class T>
concept AssetKind = requires(const std::string& file, std::string& error) {
    { T::Extensions() } -> std::convertible_to<std::span<const std::string_view>>;
    { T::LoadFile(file, error) } -> std::convertible_to<std::shared_ptr<T>>;
};

// How Resources loads a T. Asset kinds load themselves; other engine types (prefabs as
// GameObject) specialise this where they are defined, and may add
// `static std::function<bool()> Watch(const std::shared_ptr<T>&)` when the asset can die before
// the cache lets go of it. Every other type is a data asset, loaded by the primary template
// defined in DataAsset.h (which brings in the JSON library; an "incomplete type
// AssetLoader<T>" error means that include is missing).
template <class T>
struct AssetLoader;

template <AssetKind T>
struct AssetLoader<T> {
    static std::span<const std::string_view> Extensions() { return T::Extensions(); }
    static std::shared_ptr<T> LoadFile(const std::string& file, std::string& error) { return T::LoadFile(file, error); }
    // A kind that holds engine objects (scene assets hold templates) says when it died.
    static std::function<bool()> Watch(const std::shared_ptr<T>& asset)
        requires requires { T::Watch(asset); }
    {
        return T::Watch(asset);
    }
};

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
    if (std::shared_ptr<void> hit = Cached(typeid(T), path)) return std::static_pointer_cast<T>(hit);
    const std::string file = FindFile(path, AssetLoader<T>::Extensions());
    if (file.empty()) return nullptr;
    std::shared_ptr<T> asset;
    std::string error;
    try {
        asset = AssetLoader<T>::LoadFile(file, error);
    } catch (const std::exception& e) {  // the JSON library's errors: a field of the wrong kind
        error = e.what();
    }
    if (!asset) {
        ReportMalformed(path, error);
        return nullptr;
    }
    NameAfterPath(*asset, path);
    std::function<bool()> alive;
    if constexpr (requires { AssetLoader<T>::Watch(asset); }) alive = AssetLoader<T>::Watch(asset);
    Store(typeid(T), path, asset, std::move(alive));
    return asset;
}
