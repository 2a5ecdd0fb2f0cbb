#pragma once
// The dialog that shows what was just granted: items with their counts, cue fragments on a card,
// a whole cue as its turning model.
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "framework/config/ItemData.h"
#include "framework/ui/UIPanel.h"

class Image;
class Text;

class ItemAwardNode : public MonoBehaviour {
public:
    Ref<GameObject> cardBox;
    Ref<Image> cardIconImg;
    Ref<Text> cardNumTxt;
    Ref<GameObject> itemBox;
    Ref<Image> iconImg;
    Ref<Text> numTxt;
    Ref<Transform> poolCueNode;
    float rotSpeed = 120;  // degrees a second
    // The layer a cue model is drawn in (the dialog's model camera draws it).
    int modelLayer = 5;

    // Null hides the cell.
    void SetData(const ItemData* data);
    void VisitFields(FieldVisitor& v) override;
};

class ItemAwardPanel : public UIPanel {
    EVENT_LISTENER(ItemAwardPanel, UIPanel) {}

    static UIPanelAttribute PanelAttribute() { return {"ItemAwardPanel", "ItemAwardPanel"}; }

    std::vector<Ref<ItemAwardNode>> nodes;

    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;

protected:
    void OnOpen() override;

private:
    std::vector<ItemData> Items() const;
};
