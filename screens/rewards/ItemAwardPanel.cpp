/*
 * Fills the award dialog's cells from the items passed to it on opening. OnOpen collects the
 * cells, turns the open arguments into a list through Items and hands each cell one item or null.
 * A cell then looks up the item's config row, whose type decides whether it shows an icon, a card
 * or a spinning cue model.
 */
#include "screens/rewards/ItemAwardPanel.h"

#include <algorithm>
#include <string>

#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/AssetManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/EngineExten.h"

REGISTER_COMPONENT(ItemAwardNode);
REGISTER_COMPONENT(ItemAwardPanel);
REGISTER_PANEL(ItemAwardPanel);

// --- ItemAwardNode ---

void ItemAwardNode::SetData(const ItemData* data) {
    if (!data) {
        gameObject()->SetActive(false);
        return;
    }
    const ItemConfigsData* row = ConfigManager::Instance()->FindConfigData<ItemConfigs>(data->item);
    if (!row) return;
    const std::string count = "x" + std::to_string(data->count);
    // Type 1 uses the item box, type 3 the card, and type 2 hides both to make room for the model.
    // Other types leave the cell as it was.
    switch (row->type) {
        case 3:
            if (itemBox) itemBox->SetActive(false);
            if (cardBox) cardBox->SetActive(true);
            if (cardIconImg) EngineExten::SetDynamicSprite(cardIconImg.get(), row->icon);
            if (cardNumTxt) cardNumTxt->SetText(count);
            break;
        case 1:
            if (itemBox) itemBox->SetActive(true);
            if (cardBox) cardBox->SetActive(false);
            if (iconImg) EngineExten::SetDynamicSprite(iconImg.get(), row->icon);
            if (numTxt) numTxt->SetText(count);
            break;
        case 2: {
            if (itemBox) itemBox->SetActive(false);
            if (cardBox) cardBox->SetActive(false);
            // Cue models live with the other cues, as the reward box loads them.
            GameObject* model = AssetManager::Instance()->StartLoadEntity("PoolCues/" + row->prefab);
            if (!model) break;
            Transform* t = model->transform();
            // Parented without keeping the world pose and then reset, so the model takes its
            // position, rotation and scale from the node, or from the cell itself when no node is
            // assigned.
            t->SetParent(poolCueNode ? poolCueNode.get() : transform(), false);
            t->SetLocalPosition(Vector3());
            t->SetLocalRotation(Quaternion::identity);
            t->SetLocalScale(Vector3(1, 1, 1));
            EngineExten::SetLayer(model, modelLayer, true);
            // Seconds for a full turn: the default 120 degrees a second gives 3. Zero or a
            // negative speed also gives 3, which avoids a division by zero.
            const float turn = rotSpeed > 0 ? 360.0f / rotSpeed : 3.0f;
            // FastBeyond360 makes the tween run the whole circle; by the shortest way, 360 degrees
            // would be no movement at all. Linear easing and Restart join the turns without a
            // visible jolt.
            TweenLocalRotate(t, Vector3(0, 0, 360), turn, RotateMode::FastBeyond360)
                ->SetEase(Ease::Linear)
                ->SetLoops(-1, LoopType::Restart);
            break;
        }
        default:
            break;
    }
}

void ItemAwardNode::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("cardBox", cardBox);
    v.Field("cardIconImg", cardIconImg);
    v.Field("cardNumTxt", cardNumTxt);
    v.Field("itemBox", itemBox);
    v.Field("iconImg", iconImg);
    v.Field("numTxt", numTxt);
    v.Field("poolCueNode", poolCueNode);
    v.Field("rotSpeed", rotSpeed);
    v.Field("modelLayer", modelLayer);
}

// --- ItemAwardPanel ---

std::vector<ItemData> ItemAwardPanel::Items() const {
    if (args().empty()) return {};
    // One item (an award sent by the inventory) or a list of them.
    try {
        // The single item is tried first, and a type mismatch is the expected sign that the
        // argument is a list.
        return {args()[0].As<ItemData>()};
    } catch (const EventArgMismatch&) {
    }
    return Arg<std::vector<ItemData>>(0);
}

void ItemAwardPanel::OnOpen() {
    UIPanel::OnOpen();
    nodes.clear();
    for (ItemAwardNode* node : gameObject()->GetComponentsInChildren<ItemAwardNode>(false)) nodes.emplace_back(node);
    const std::vector<ItemData> items = Items();
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i]) continue;
        // Cells and items pair up by index: two items in four cells fill the first two and hide
        // the others, and items beyond the last cell are not shown. The pointer leads into a local
        // list, so a cell must not keep it after the call.
        nodes[i]->SetData(i < items.size() ? &items[i] : nullptr);
    }
}

bool ItemAwardPanel::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    // Handled here by name and reported as received; other messages go to the base panel.
    if (method != "ClosePanel") return UIPanel::ReceiveMessage(method, arg);
    ClosePanel();
    return true;
}
