#pragma once
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"

// Named sprites from a JSON index ("<path>.atlas.json"). Each entry is either a region of the
// atlas's sheet or a sprite file of its own:
//   {"texture": "Sprites/ItemSheet",
//    "sprites": {"gold":  {"rect": [0, 0, 64, 64], "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]},
//                "Rank_0": {"sprite": "Sprites/Rank/Rank_0"},
//                "Panel": {"sprite": "Sprites/UI/Kit/Panel", "border": [40, 40, 40, 40]}}}
// A sprite file with a "border" is sliced by it in this atlas only. Regions are in pixels from the sheet's top-left corner and must lie inside it. An entry that
// cannot be made is logged and left out; the rest of the atlas still loads.
class SpriteAtlas : public Asset {
public:
    // Null when the atlas has no sprite of that name.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    std::vector<std::string> spriteNames() const;

    static std::span<const std::string_view> Extensions();
    static std::shared_ptr<SpriteAtlas> LoadFile(const std::string& file, std::string& error);

private:
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
};
