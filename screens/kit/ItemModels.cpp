/*
 * Makes display copies of items: the id finds a config row, the row gives a path, and the loaded
 * model is placed under its parent and stripped of its table-only parts before the caller gets it.
 */
#include "screens/kit/ItemModels.h"

#include "balls/cue/PoolCue.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "framework/assets/AssetManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/EngineExten.h"

namespace item_models {

// "Cue01" becomes "PoolCues/Cue01", while "Cards/Cue01" and an empty name come back unchanged.
std::string ModelPath(const std::string& prefab) {
    if (prefab.empty() || prefab.find('/') != std::string::npos) return prefab;
    return "PoolCues/" + prefab;
}

std::string ModelPath(const ItemConfigsData& row) { return ModelPath(row.prefab); }

void HideTableParts(GameObject* model) {
    for (const char* part : {"Shadow", "ExtendLineEff"}) {
        if (Transform* t = model->transform()->Find(part)) t->gameObject()->SetActive(false);
    }
    // Immediate destruction means the cue logic is gone before Place returns; passing true
    // includes inactive children.
    for (Billiard::PoolCue* cue : model->GetComponentsInChildren<Billiard::PoolCue>(true)) Object::DestroyImmediate(cue);
}

GameObject* Place(const std::string& itemId, Transform* parent, int layer) {
    const ItemConfigsData* row = ConfigManager::Instance()->FindConfigData<ItemConfigs>(itemId);
    if (!row) return nullptr;
    GameObject* model = AssetManager::Instance()->StartLoadEntity(ModelPath(*row));
    if (!model) {
        Debug::LogWarning("item model missing: " + ModelPath(*row) + " (" + itemId + ")");
        return nullptr;
    }
    model->transform()->SetParent(parent, false);
    // Set after parenting, so an offset, turn or scale on the model's own root is dropped.
    model->transform()->SetLocalPosition(Vector3(0, 0, 0));
    model->transform()->SetLocalRotation(Quaternion::identity);
    model->transform()->SetLocalScale(Vector3(1, 1, 1));
    EngineExten::SetLayer(model, layer, true);
    HideTableParts(model);
    return model;
}

}  // namespace item_models
