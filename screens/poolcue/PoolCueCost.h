#pragma once
// What the next level of a cue costs (for a cue not owned: its price) and whether the player
// has it, as the cue screens show and take it.
#include <optional>
#include <string>
#include <vector>

#include "framework/config/ItemData.h"

struct PoolCueCost {
    std::vector<ItemData> items;    // the whole cost list, taken at once
    std::optional<ItemData> stars;  // the star price
    std::optional<ItemData> frags;  // the fragment price
    int haveFrags = 0;
    bool starsOk = false;
    bool fragsOk = false;

    // The cost of the cue's next level; nullopt at its top or when the table gives no cost. The
    // table writes stars then fragments; a list of one entry is read by its item, so a cue
    // priced in stars alone (or fragments alone) shows and sells.
    static std::optional<PoolCueCost> Of(const std::string& cueId);
    // The fragment bar's fill, 0 to 1; full when no fragments are asked for.
    float FragFill() const;
    // "have/needed"; empty when no fragments are asked for.
    std::string FragText() const;
    int StarCount() const { return stars ? stars->count : 0; }

    // Takes the cost and raises the cue one level. Too few stars: the notice and the more-stars
    // dialog; too few fragments: the notice; either way nothing is spent and false returned.
    static bool Upgrade(const std::string& cueId);
};
