#pragma once
// The shop's once-a-day sections: the discount, the prop pick and the star picks.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/config/ItemData.h"

class Image;
class Text;
class TextMultipleLanguages;
class ShopPoolCueModelView;
class ShopPoolCardModelView;

// One cue or one fragment pack at a discount, drawn once a day.
class ShopDiscountView : public MonoBehaviour, public IPointerClickHandler {
public:
    static constexpr int kFragCounts[] = {5, 15, 20};

    Ref<GameObject> priceBox, fragBox, boughtObj;
    Ref<Text> priceTxt, discountPriceTxt;
    Ref<TextMultipleLanguages> nameTxt;
    Ref<Text> clipNum;
    // The fragment's icon in the fragment box, beside its card model.
    Ref<Image> fragIcon;
    bool valid = false;
    ItemData item;
    int discountPrice = 0;
    int price = 0;
    float discount = 0.7f;
    Ref<ShopPoolCueModelView> modelView;
    Ref<ShopPoolCardModelView> cardView;
    bool resetOnOpen = false;
    Ref<GameObject> curModel;
    bool isCard = false;

    // The price after the discount, rounded up, in single precision as the shipped prices are.
    static int DiscountPrice(float discount, int price);

    // Today's discounted item, drawn when the day has none; false (the view hidden) when there is
    // nothing to offer.
    bool InitItem();
    void GetPrice();
    void UpdateView();
    void OnPointerClick(PointerEventData& e) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
};

// One prop offer a day, drawn from the asset's list, for stars or a video.
class ShopPickPropView : public MonoBehaviour, public IPointerClickHandler {
public:
    Ref<GameObject> adValid, adInvilid, bought;
    Ref<Image> icon;
    Ref<TextMultipleLanguages> nameTxt;
    Ref<Text> countTxt, priceTxt;
    Ref<GameObject> priceBox;
    std::vector<ItemDataExten> items;
    std::optional<ItemDataExten> item;
    bool isBought = false;

    void UpdateView();
    void OnPointerClick(PointerEventData& e) override;
    void onBuySuccess();
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override { UpdateView(); }
};

// Four star picks a day, one after the other: 2 stars free, then 3, 4 and 5 for a video each.
class ShopPickStarView : public MonoBehaviour, public IPointerClickHandler {
public:
    Ref<GameObject> adValid, adInvilid, bought, free;
    Ref<TextMultipleLanguages> nameTxt;
    Ref<GameObject> priceBox;
    std::vector<Ref<GameObject>> stars;
    std::vector<int> startNums{2, 3, 4, 5};
    bool isBought = false;
    bool rewardAdValid = false;
    int starNum = 0;
    bool isFree = false;

    void UpdateView();
    void OnPointerClick(PointerEventData& e) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override { UpdateView(); }

private:
    void TakePick();
};
