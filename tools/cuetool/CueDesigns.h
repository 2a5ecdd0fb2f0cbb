#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace cuetool {

// How a decorated section of a cue is inlaid.
enum class Inlay {
    None,
    Points,    // four long spliced points rising from the butt end, each in two veneers
    Diamonds,  // rows of pearl diamonds
    Flames,    // flames licking up from the butt end
    Scales,    // overlapping dragon scales
    Rings,     // many thin rings round the section
};

// A decorated wooden section: its wood, and what is set into it.
struct Section {
    Color woodLight, woodDark;
    float grain = 1.0f;  // how tight the grain is
    Inlay inlay = Inlay::None;
    Color inlayA, inlayB, veneer;  // inlay colours and the veneer round the points
};

enum class Wrap { Linen, Leather, Wood };

// One cue model: what each part of it is made of. All cues share one shape; the look is theirs.
struct CueDesign {
    std::string name;  // the model name under "PoolCues/", as the cue table names it
    Color tip;
    Color ferrule;
    Color shaftLight, shaftDark;
    Color joint;   // the collar at the joint
    Color rings;   // thin accent rings between sections
    Section forearm;
    Wrap wrap = Wrap::Linen;
    Color wrapA, wrapB;
    Section sleeve;
    Color bumper;
    float shininess = 60.0f;
};

const std::vector<CueDesign>& Designs();

}  // namespace cuetool
