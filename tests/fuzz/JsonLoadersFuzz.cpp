// libFuzzer target for every reader of JSON the game takes from files: the asset kinds, data
// assets and config tables, level files, save records, preferences and the SDK's settings file.
// The first byte of an input picks the reader (in the order of Readers()), the rest is the file. A reader may refuse a file
// (that is what it is for); it must not crash, hang or overflow the stack doing so.
//
//   make fuzz FUZZ_SECONDS=300
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/AnimAssets.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Material.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/render/MeshAsset.h"
#include "engine/sdk/TarvoSdk.h"
#include "engine/storage/Json.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/time/EngineLoop.h"
#include "flow/items/ItemManager.h"
#include "flow/levels/LevelEditorSceneData.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/GlobalConfig.h"
#include "framework/localisation/LanauageSettingData.h"
#include "tests/support/ScratchDataFolder.h"
#include "tests/support/ScratchResourceFolder.h"

namespace {

struct Folders {
    ScratchResourceFolder res;
    ScratchDataFolder data;
    ScratchDataFolder elsewhere;  // looked at to make the preferences read their file again
    Folders() {
        Application::SetPersistentDataPath(data.path());
        Debug::SetEchoToStderr(false);  // refusals are expected; thousands a second
        SaveFile::SetEncrypt(false);    // the JSON under the seal is what is fuzzed
    }
};

Folders& F() {
    static Folders folders;
    return folders;
}

template <class T>
void LoadAsset(const std::string& file, const std::string& path, const std::string& text) {
    F().res.Write(file, text);
    std::shared_ptr<T> asset = Resources::Load<T>(path);
    if constexpr (std::is_same_v<T, GameObject>) {
        if (asset) Object::DestroyImmediate(GameObject::Instantiate(asset.get()));
    }
    asset.reset();
    Resources::UnloadUnusedAssets();
}

template <class T>
void LoadRecord(const std::string& text) {
    std::ofstream(SaveFile::PathFor("fuzz"), std::ios::binary | std::ios::trunc) << text;
    SaveFile::Load<T>("fuzz");
    SaveFile::Delete("fuzz");
    std::error_code ec;
    std::filesystem::remove(SaveFile::CorruptPathFor("fuzz"), ec);
}

template <class T>
void Decode(const std::string& text) {
    std::optional<nlohmann::json> j = Json::Parse(text);
    if (!j) return;
    Json::Describe(*j);
    try {
        (void)j->get<T>();
    } catch (const nlohmann::json::exception&) {
    }
}

void WriteData(const std::string& name, const std::string& text) {
    std::ofstream(F().data.File(name), std::ios::binary | std::ios::trunc) << text;
}

void Preferences(const std::string& text) {
    WriteData("prefs.json", text);
    Application::SetPersistentDataPath(F().elsewhere.path());
    PlayerPrefs::HasKey("clearVersion");
    Application::SetPersistentDataPath(F().data.path());
    PlayerPrefs::SetInt("clearVersion", 1);  // what the first start does, then saves
    PlayerPrefs::Save();
    std::error_code ec;
    std::filesystem::remove(F().data.File("prefs.corrupt"), ec);
}

void SdkSettings(const std::string& text) {
    WriteData("sdk_settings.json", text);
    TarvoSdk::Reset();
    TarvoSdk::Init();
    EngineLoop::Reset();
}

const std::vector<std::function<void(const std::string&)>>& Readers() {
    static const std::vector<std::function<void(const std::string&)>> readers = {
        [](const std::string& t) { LoadAsset<GameObject>("F/A.prefab.json", "F/A", t); },
        [](const std::string& t) { LoadAsset<SceneAsset>("Scenes/F.scene.json", "Scenes/F", t); },
        [](const std::string& t) { LoadAsset<SpriteAtlas>("F/A.atlas.json", "F/A", t); },
        [](const std::string& t) { LoadAsset<Material>("F/A.mat.json", "F/A", t); },
        [](const std::string& t) { LoadAsset<Mesh>("F/M.json", "F/M", t); },
        [](const std::string& t) { LoadAsset<AnimationClip>("F/A.anim.json", "F/A", t); },
        [](const std::string& t) { LoadAsset<AnimatorController>("F/A.controller.json", "F/A", t); },
        [](const std::string& t) { LoadAsset<GlobalConfig>("Configs/G.json", "Configs/G", t); },
        [](const std::string& t) { LoadAsset<LevelConfigs>("Configs/L.json", "Configs/L", t); },
        [](const std::string& t) { Decode<LevelEditorSceneData>(t); },
        [](const std::string& t) { LoadRecord<PlayerDataManager::PlayerData>(t); },
        [](const std::string& t) { LoadRecord<ItemManager::Inventory>(t); },
        [](const std::string& t) { LoadRecord<LanauageSettingData>(t); },
        [](const std::string& t) { LoadRecord<int>(t); },
        Preferences,
        SdkSettings,
    };
    return readers;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    F();  // the scratch folders, before any reader looks for its file
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const auto& readers = Readers();
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    readers[data[0] % readers.size()](text);
    return 0;
}
