#pragma once
// The shop's offer cells and today's whole-cue and fragment-pack offers.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/config/ItemData.h"

class Image;
class RectTransform;
class Text;
class TextMultipleLanguages;
class ShopPoolCueModelView;
class ShopPoolCardModelView;

namespace shop {
using Daily = PlayerDataManager::PlayerDailyData;
// Today's record (rolled over on a new day) and its save.
Daily& Today();
void SaveToday();
}  // namespace shop

// One offer: the item, its price in stars or a video, and whether it was bought today. Offers
// with a save id can be bought once a day; offers without one any number of times.
class ShopItemNode : public MonoBehaviour, public IPointerClickHandler {
public:
    Ref<GameObject> adValid, adInvilid;
    Ref<ShopPoolCueModelView> modelView;
    Ref<ShopPoolCardModelView> cardView;
    Ref<Image> icon;
    Ref<TextMultipleLanguages> nameTxt;
    Ref<Text> priceTxt, countTxt;
    Ref<GameObject> priceBox, bought;
    std::optional<ItemDataExten> data;
    bool isBought = false;
    std::string saveID;

    void SetData(const std::optional<ItemDataExten>& offer, const std::string& id);
    void UpdateView();
    void OnPointerClick(PointerEventData& e) override;
    // The offer was paid: the item is granted (double stars fly in first) and marked bought.
    void OnBuySuccess();
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
};

// Today's cue the player does not own and up to three fragment packs, drawn once a day into the
// daily record. The section sizes itself to the nodes left showing.
class ShopCueAndFragView : public MonoBehaviour {
public:
    static constexpr int kFragPackSizes[] = {5, 10, 15};

    Ref<ShopItemNode> cueNode;
    std::vector<Ref<ShopItemNode>> fragNode;
    std::optional<ItemDataExten> cueItem;
    bool resetOnOpen = false;
    Ref<RectTransform> content;
    std::optional<std::vector<std::optional<ItemDataExten>>> cueSaveDatas;

    void UpdateView();
    void UpdateWidth();
    void OnPlayerItemChange() {}
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override { UpdateView(); }

private:
    // Draws today's offers into the daily record.
    std::vector<std::optional<ItemDataExten>> DrawOffers();
    void ShowSlot(ShopItemNode* node, const std::optional<ItemDataExten>& offer, const std::string& id);
};
