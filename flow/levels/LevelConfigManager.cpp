/*
 * Loads level files, builds their objects and answers questions about the level table.
 * LoadAndCreateLevelItems takes the level from GlobalValue, has LoadLevelData parse its file and
 * passes the result with the table row to CreateSceneItems. That replaces the old level root and
 * fills a new one through the game scene. The lookups work on the same table, where row i holds
 * level i + 1. UpdateCueAndBallOnVersionChange instead works on the player's record and items.
 */
#include "flow/levels/LevelConfigManager.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/random/Random.h"
#include "engine/storage/Json.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/gamescene/GameScene.h"
#include "flow/items/ItemManager.h"
#include "flow/levels/EnterBallStartPoint.h"
#include "flow/player/PlayerDataManager.h"
#include "flow/scene/SceneObject.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/SystemExten.h"
#include "framework/extensions/TextParse.h"
#include "framework/state/GlobalValue.h"

REGISTER_COMPONENT(EnterBallStartPoint);
REGISTER_COMPONENT(LevelConfigManager);

LevelConfigs* LevelConfigManager::Table() { return ConfigManager::Instance()->GetConfigs<LevelConfigs>(); }

bool LevelConfigManager::LoadAndCreateLevelItems() {
    std::shared_ptr<LevelEditorSceneData> data = LoadLevelData(GlobalValue::CurLevelID());
    // Without data the old level root is not replaced, so the objects of the previous level stay
    // in place.
    if (data) CreateSceneItems(data.get(), GetLevelConfigsData(GlobalValue::CurLevelNumberID));
    return true;
}

std::shared_ptr<LevelEditorSceneData> LevelConfigManager::LoadLevelData(const std::string& levelID) {
    std::string file;
    // The tutorial takes its file name from the global settings, so it needs no table row, ignores
    // levelID and leaves PreLevelID alone.
    if (GlobalValue::BootGuideScene) {
        const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
        file = config ? config->globalSetting.GuideLevelConfigName : std::string();
        Debug::Log("开始加载引导关数据 : " + file);
    } else {
        Debug::Log("开始加载关卡数据 : " + levelID);
        LevelConfigs* table = Table();
        const LevelConfigsData* row = table ? table->FindById(levelID) : nullptr;
        if (!row) {
            Debug::LogError("LevelConfigs 中没有 Id = " + levelID + " 的数据");
            return nullptr;
        }
        file = row->config;
        int number = 0;
        // Set before the file is read, so PreLevelID changes even when loading then fails.
        if (TextParse::TryParseInt(levelID, number)) GlobalValue::PreLevelID = number;
    }
    const std::string path = GetResourcePath(file);
    Debug::Log("关卡加载开始: " + path);
    std::shared_ptr<TextAsset> text = Resources::Load<TextAsset>(path);
    if (!text) return nullptr;  // the resource layer has said why
    std::optional<nlohmann::json> json = Json::Parse(text->text());
    if (!json || !json->is_object()) {
        Debug::LogError("Level file " + path + " is not a JSON object");
        return nullptr;
    }
    // Valid JSON can still lack a field or hold the wrong type, which the conversion reports by
    // throwing. Catching it here turns a bad level file into a null result for the caller.
    try {
        return std::make_shared<LevelEditorSceneData>(json->get<LevelEditorSceneData>());
    } catch (const nlohmann::json::exception& e) {
        Debug::LogError("Level file " + path + " does not fit a level: " + e.what());
        return nullptr;
    }
}

bool LevelConfigManager::CreateSceneItems(const LevelEditorSceneData* data, const LevelConfigsData* row) {
    Debug::Log("开始生成关卡物品 ");
    GameScene* scene = GameScene::Instance();
    if (!scene) {
        // Without the game scene there is no factory: the current level objects stay as they are.
        Debug::LogError("No game scene to make the level's objects in");
        return true;
    }
    // The last level's root, also while the 3D part is hidden. Destruction waits for the end of
    // the frame; inactive, the old objects are not found again in the meantime.
    GameObject* old = GameObject::Find(Billiard::SceneObjectManager::kLevelRootName);
    // The find by name can miss a root that is inactive; the pointer kept by the scene covers that
    // case.
    if (!old && scene->sceneObjectsRoot) old = scene->sceneObjectsRoot->gameObject();
    if (old) {
        old->SetActive(false);
        Object::Destroy(old);
    }
    Transform* parent = scene->object3d ? scene->object3d->transform() : nullptr;
    Transform* root = GameObject::Create(Billiard::SceneObjectManager::kLevelRootName, parent)->transform();
    // The scene and the registry must both get the new root, since the old one is already on its
    // way to destruction.
    scene->sceneObjectsRoot = root;
    Billiard::SceneObjectManager::Instance()->SetLevelObjectRoot(root);

    std::vector<std::string> randomBalls;
    if (row && !row->randomballs.empty()) {
        randomBalls = TextParse::Split(row->randomballs, ',');
        int seed = 0;
        TextParse::TryParseInt(row->id, seed);
        // Seeded once, before the loop. Balls then draw in file order, so reordering the balls in
        // a level file changes which ones appear.
        Random::InitState(seed);
    }
    // Null data is treated as an empty list: the old level is still cleared and an empty root
    // remains.
    for (const LevelEditorItemData& item : data ? data->items : std::vector<LevelEditorItemData>{}) {
        std::string kind = item.name;
        const bool ball = kind.find("Ball") != std::string::npos && kind != GlobalValue::WhiteBallName;
        // With randomballs "1,2,5", an item named "Ball3" is made as Ball1, Ball2 or Ball5.
        // Tables, cues and the white ball keep their own kind.
        if (!randomBalls.empty() && ball) kind = "Ball" + SystemExten::GetRandomOne(randomBalls);
        GameObject* made = scene->GetEntityFromScene(kind);
        if (!made) {
            Debug::LogError("Asset 没有 " + item.name);
            continue;
        }
        // The object takes the name from the file, not the drawn kind, so a "Ball3" made from
        // Ball5 is still called "Ball3".
        made->SetName(item.name);
        made->transform()->SetParent(root);
        made->transform()->SetPosition(item.position);
        made->transform()->SetRotation(Quaternion::Euler(item.euler));
        if (auto* object = made->GetComponent<Billiard::SceneObject>()) object->SetPosition(item.position);
        Debug::Log("物品已加载: " + item.name);
    }
    Debug::Log("关卡物品生成结束");
    return true;
}

LevelConfigsData* LevelConfigManager::GetLevelConfigsData(int levelNumber) {
    LevelConfigs* table = Table();
    // Widened before the subtraction, so that even the lowest int cannot overflow. Level 1 asks
    // for row 0, and level 0 for row -1.
    return table ? table->At(static_cast<long long>(levelNumber) - 1) : nullptr;
}

int LevelConfigManager::GetTotalLevelCount() {
    LevelConfigs* table = Table();
    return table ? static_cast<int>(table->dataArray.size()) : 0;
}

bool LevelConfigManager::HaveBall(const std::string& levelID) {
    LevelConfigs* table = Table();
    const LevelConfigsData* row = table ? table->FindById(levelID) : nullptr;
    return row && row->ball > 0;
}

int LevelConfigManager::FirstBallLevelFrom(int rowIndex) {
    const int count = GetTotalLevelCount();
    // The index is raised to 0 because GetCurrentBallLevelID passes -1 for a player who has passed
    // no level.
    for (int i = std::max(0, rowIndex); i < count; ++i) {
        if (Table()->dataArray[static_cast<size_t>(i)].ball > 0) return i + 1;
    }
    // With 100 rows and no key level left the result is 140, a number beyond the table, so callers
    // must not use it as a row.
    return count + kNoBallLevelOffset;
}

int LevelConfigManager::GetNextBallLevelID() {
    // The highest passed level doubles as the row index of the level after it: 6 starts the search
    // at row 6, which is level 7. GetCurrentBallLevelID starts one row earlier, at level 6 itself.
    return FirstBallLevelFrom(PlayerDataManager::Instance()->GetPlayerMaxLevelID());
}

int LevelConfigManager::GetCurrentBallLevelID() {
    return FirstBallLevelFrom(PlayerDataManager::Instance()->GetPlayerMaxLevelID() - 1);
}

void LevelConfigManager::UpdateCueAndBallOnVersionChange() {
    PlayerDataManager* player = PlayerDataManager::Instance();
    PlayerDataManager::PlayerData& record = *player->PlayerDataAccess()->saveData();
    LevelConfigs* levels = Table();
    // Capped at the table size, so a record from a longer table stays in range. A missing table
    // gives a size of 0, and the loop below then never touches the null pointer.
    const int passed = std::min(record.playerMaxLevelID, GetTotalLevelCount());
    int keys = 0;
    for (int i = 0; i < passed; ++i) keys += levels->dataArray[static_cast<size_t>(i)].ball > 0 ? 1 : 0;
    // Fourteen key levels passed make 2 boxes, with 2 keys left over for boxKeyCount.
    const int boxes = keys / kKeysPerBox;
    if (boxes == 0) return;
    BoxAwardConfigs* awards = ConfigManager::Instance()->GetConfigs<BoxAwardConfigs>();
    const int lastAward = awards ? static_cast<int>(awards->dataArray.size()) - 1 : -1;
    ItemManager* items = ItemManager::Instance();
    for (int i = 0; i < boxes && lastAward >= 0; ++i) {
        // Boxes beyond the last award row use that row again: with 3 rows, 5 boxes read rows 0, 1,
        // 2, 2 and 2.
        const std::vector<ItemData> award = ItemManager::Deserialize(awards->At(std::min(i, lastAward))->award);
        // The first item decides for the whole award: unless it is a cue with a count of 0, the
        // items after it are skipped too. This also keeps a repeated last row from granting its
        // cue again once it is owned.
        if (award.empty() || !award[0].item.starts_with("cue") || items->GetItemCount(award[0].item) != 0) continue;
        for (const ItemData& item : award) items->AddItemCount(item, false, true);
        PoolCueManager::Instance()->SetNewPoolCueID(award[0].item);
    }
    record.boxKeyCount = keys % kKeysPerBox;
    record.openBoxCount = boxes;
    player->PlayerDataAccess()->SaveToStorage();
}
