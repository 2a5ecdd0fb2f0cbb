// Every asset the game ships loads through Resources as its kind, and every resource path an
// asset names leads to a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimAssets.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/time/EngineLoop.h"
#include "tests/support/LogCapture.h"
#include "engine/assets/DataAsset.h"

namespace {

namespace fs = std::filesystem;

// One shipped file type: the suffix that identifies it and a check that loads a path, given
// without that suffix, as the matching class.
struct Kind {
    std::string_view suffix;  // longest suffixes first: ".atlas.json" before ".json"
    std::function<bool(const std::string& path)> load;
};

// Reduces a typed load to yes or no, so that loaders for different classes fit the one
// std::function type in Kind.
template <class T>
bool Loads(const std::string& path) {
    return Resources::Load<T>(path) != nullptr;
}

// The first matching suffix wins: "UI/Shop.prefab.json" also ends with ".json", and matching that
// first would load it as plain JSON under the path "UI/Shop.prefab". The list is built once and
// not changed afterwards, so Shipped can hand out pointers into it.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {".prefab.json", Loads<GameObject>}, {".scene.json", Loads<SceneAsset>},
        {".atlas.json", Loads<SpriteAtlas>}, {".mat.json", Loads<Material>}, {".font.json", Loads<Font>},
        {".anim.json", Loads<AnimationClip>}, {".controller.json", Loads<AnimatorController>},
        {".json", Loads<nlohmann::json>},    {".txt", Loads<TextAsset>},     {".bytes", Loads<TextAsset>},
        {".png", Loads<Sprite>},             {".svg", Loads<Sprite>},        {".wav", Loads<AudioClip>},
        {".ogg", Loads<AudioClip>},          {".ttf", Loads<Font>},          {".otf", Loads<Font>},
        {".ttc", Loads<Font>},
    };
    return kinds;
}

// Top folders of the resource tree; a JSON text that starts with one of them is a path.
const std::set<std::string, std::less<>> kResourceFolders = {
    "Configs", "Levels", "UI", "Sprites", "Audio", "Tables", "Balls", "PoolCues", "Floor", "Particles", "Fonts", "Materials",
    "Scenes"};

// "UI/Shop" passes; "UI/" fails because nothing follows the slash, and "Shop/UI" because Shop is
// no known folder. Text with a space, comma or bar is skipped, so a list of paths is not split and
// checked. Paths into a new top folder go unchecked until it is added to the set.
bool LooksLikeResourcePath(const std::string& s) {
    const size_t slash = s.find('/');
    return slash != std::string::npos && slash + 1 < s.size() && kResourceFolders.contains(s.substr(0, slash)) &&
           s.find_first_of(" ,|") == std::string::npos;
}

// Looks for a file without loading it and tries the suffixes of all kinds, so a path counts as
// present whatever kind of asset it leads to.
bool ResourceExists(const std::string& path) {
    static std::vector<std::string_view> extensions = [] {
        std::vector<std::string_view> all;
        for (const Kind& k : Kinds()) all.push_back(k.suffix);
        return all;
    }();
    // Takes in what the lookup may log; the caller reports a miss itself, together with the file
    // that names the path.
    LogCapture quiet;
    return !Resources::FindFile(path, extensions).empty();
}

// Walks arrays and objects to any depth. Iterating an object yields its values, so keys are not
// examined, and a path named twice is collected twice.
void CollectPaths(const nlohmann::json& j, std::vector<std::string>& out) {
    if (j.is_string() && LooksLikeResourcePath(j.get<std::string>())) out.push_back(j.get<std::string>());
    if (j.is_structured()) {
        for (const auto& child : j) CollectPaths(child, out);
    }
}

class ShippedAssetsTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRootPath(BILLIARDS_RESOURCE_BUILD_DIR); }
    void TearDown() override {
        Resources::SetRootPath("");
        EngineLoop::Reset();  // prefab templates
    }

    // Resource paths (no extension) of every shipped file with its kind.
    std::vector<std::pair<std::string, const Kind*>> Shipped() const {
        std::vector<std::pair<std::string, const Kind*>> files;
        const fs::path root = BILLIARDS_RESOURCE_BUILD_DIR;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            // generic_string uses forward slashes on every platform, which the "/." test below
            // depends on.
            const std::string rel = fs::relative(entry.path(), root).generic_string();
            // Leaves out directories and whatever is hidden at any depth, both ".cache/a.png" and
            // "UI/.a.png".
            if (!entry.is_regular_file() || rel.starts_with('.') || rel.find("/.") != std::string::npos) continue;
            const Kind* kind = nullptr;
            for (const Kind& k : Kinds()) {
                if (rel.ends_with(k.suffix)) {
                    kind = &k;
                    break;
                }
            }
            // A file without a known suffix is kept with a null kind, so that the load test fails
            // on it instead of passing it over. The name still carries its suffix.
            files.emplace_back(rel, kind);
        }
        return files;
    }
};

TEST_F(ShippedAssetsTest, EveryFileLoadsAsItsKind) {
    const auto files = Shipped();
    ASSERT_FALSE(files.empty());
    for (const auto& [file, kind] : files) {
        SCOPED_TRACE(file);
        // Fatal because `kind` is dereferenced below; it ends the test at the first unknown file.
        ASSERT_NE(kind, nullptr) << "a file of no known kind";
        LogCapture log;
        // Cuts the suffix off by length: "UI/Shop.prefab.json" has 19 characters, less 12 for
        // ".prefab.json" leaves "UI/Shop".
        EXPECT_TRUE(kind->load(file.substr(0, file.size() - kind->suffix.size())));
        // A load that succeeds but logs an error fails too. The message is evaluated only on
        // failure, so front() is not called on an empty list.
        EXPECT_TRUE(log.errors().empty()) << log.errors().front();
    }
}

TEST_F(ShippedAssetsTest, EveryPathNamedInAJsonAssetExists) {
    size_t named = 0;
    for (const auto& [file, kind] : Shipped()) {
        // This also lets through prefabs, scenes, materials and the other kinds whose suffix ends
        // in ".json".
        if (!file.ends_with(".json")) continue;
        std::string error;
        auto json = Resources::ReadJsonFile(Resources::rootPath() + "/" + file, error);
        ASSERT_TRUE(json) << file << ": " << error;
        std::vector<std::string> paths;
        CollectPaths(*json, paths);
        for (const std::string& path : paths) {
            EXPECT_TRUE(ResourceExists(path)) << file << " names \"" << path << "\"";
            ++named;
        }
    }
    // Puts the count in the test report for information; no minimum is demanded.
    RecordProperty("paths_checked", static_cast<int>(named));
}

}  // namespace
