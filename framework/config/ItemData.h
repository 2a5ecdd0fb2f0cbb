#pragma once
#include "engine/core/FieldVisitor.h"
#include "engine/storage/JsonFields.h"

#include <string>
#include <utility>

// An item id with a count: inventory entries, rewards, costs and item lists.
struct ItemData {
    std::string item;
    int count = 0;

    ItemData() = default;
    ItemData(std::string id, int n) : item(std::move(id)), count(n) {}

    bool operator==(const ItemData&) const = default;
    // As a field of a screen asset (offers set in the asset).
    void VisitFields(FieldVisitor& v) {
        v.Field("item", item);
        v.Field("count", count);
    }
};
JSON_FIELDS_DECLARE(ItemData);

// A shop offer: what is given and what it costs.
struct ItemDataExten {
    ItemData item;
    ItemData price;

    ItemDataExten() = default;
    // Argument order as the offers are written: offered id and count, then price count and id.
    ItemDataExten(std::string itemId, int itemCount, int priceCount, std::string priceId)
        : item(std::move(itemId), itemCount), price(std::move(priceId), priceCount) {}

    bool operator==(const ItemDataExten&) const = default;
    void VisitFields(FieldVisitor& v) {
        v.Field("item", item);
        v.Field("price", price);
    }
};
JSON_FIELDS_DECLARE(ItemDataExten);

// The fixed item ids. Cue ids come from the cue table; a cue's fragments are "frag_" + its id.
struct ItemKey {
    static constexpr const char* ExtendLineProp = "extendLineProp";
    static constexpr const char* PutWhiteBallProp = "putWhiteBallProp";
    static constexpr const char* ClearBallProp = "clearBallProp";
    static constexpr const char* MoveStepProp = "moveStepProp";
    static constexpr const char* DoubleGold = "doubleGold";
    static constexpr const char* gold = "gold";
    // A price in this "item" is paid by watching a rewarded video.
    static constexpr const char* Video = "video";
};
