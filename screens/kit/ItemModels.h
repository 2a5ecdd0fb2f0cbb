#pragma once
// The 3D models of items shown on screens: a cue, or the card of a fragment or item.
#include <string>

#include "framework/config/ConfigTables.h"

class GameObject;
class Transform;

namespace item_models {

// The asset path of an item row's model. The item table names cue models by their bare name,
// which live under "PoolCues/"; the cards carry their folder.
std::string ModelPath(const ItemConfigsData& row);
// The same for a model name as the tables write it.
std::string ModelPath(const std::string& prefab);
// A cue model carries what belongs on the table only: its shadow on the cloth, the aiming
// effect and the cue's own logic, which would answer an equip by swapping the model out of the
// preview. A preview hides the parts and drops the logic.
void HideTableParts(GameObject* model);
// A new instance of the item's model under `parent` at local position 0, identity rotation and
// scale 1, on `layer` with all its descendants; null (nothing made) for an unknown item or a
// missing model.
GameObject* Place(const std::string& itemId, Transform* parent, int layer);

}  // namespace item_models
