#include "tools/cuetool/CueDesigns.h"

namespace cuetool {

namespace {

Color Hex(unsigned rgb) {
    return Color(((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f);
}

}  // namespace

// From the plain house cue to the dragon, each a step up in woods and inlays.
const std::vector<CueDesign>& Designs() {
    static const std::vector<CueDesign> designs = [] {
        const Color maple = Hex(0xEED9B0), mapleDark = Hex(0xD8BC88);
        const Color ivory = Hex(0xF7F2E4), brass = Hex(0xD9A441), silver = Hex(0xC9CED6), ink = Hex(0x17171B);
        std::vector<CueDesign> d;
        // 01: the house cue. Stained maple, a black sleeve, nothing inlaid.
        d.push_back({"PoolCue_01", Hex(0x2F6FD0), ivory, maple, mapleDark, ink, brass,
                     {Hex(0x9A5B2E), Hex(0x6E3B1C), 1.0f, Inlay::None, {}, {}, {}},
                     Wrap::Linen, Hex(0x2A2A30), Hex(0x17171B),
                     {Hex(0x2A2A30), Hex(0x141418), 1.0f, Inlay::None, {}, {}, {}},
                     ink, 50});
        // 02: rosewood forearm with four ivory points.
        d.push_back({"PoolCue_02", Hex(0x2C5FB8), ivory, maple, mapleDark, ink, ivory,
                     {Hex(0x7A3522), Hex(0x4E1E12), 1.3f, Inlay::Points, ivory, ivory, ink},
                     Wrap::Linen, Hex(0x3A2A22), Hex(0x201611),
                     {Hex(0x5C2617), Hex(0x3A140C), 1.3f, Inlay::None, {}, {}, {}},
                     ink, 60});
        // 03: ebony with pearl diamonds and silver rings.
        d.push_back({"PoolCue_03", Hex(0x3E7BD6), ivory, maple, mapleDark, silver, silver,
                     {Hex(0x2A2320), Hex(0x0F0C0B), 1.6f, Inlay::Diamonds, Hex(0xF4F7FA), Hex(0xBFD8E8), silver},
                     Wrap::Leather, Hex(0x1B1B20), Hex(0x0E0E11),
                     {Hex(0x2A2320), Hex(0x0F0C0B), 1.6f, Inlay::Diamonds, Hex(0xF4F7FA), Hex(0xBFD8E8), silver},
                     ink, 70});
        // 04: birdseye maple with cocobolo points in black and white veneers.
        d.push_back({"PoolCue_04", Hex(0x1F4E9E), ivory, maple, mapleDark, ink, Hex(0xC0392B),
                     {Hex(0xF0DDB4), Hex(0xCFAE78), 2.2f, Inlay::Points, Hex(0xB4442A), Hex(0x8E2C18), ink},
                     Wrap::Linen, Hex(0x7A1F16), Hex(0x4B100B),
                     {Hex(0xB4442A), Hex(0x7E2A17), 1.2f, Inlay::None, {}, {}, {}},
                     ink, 60});
        // 05: striped bocote with green and gold rings.
        d.push_back({"PoolCue_05", Hex(0x2F6FD0), ivory, maple, mapleDark, brass, Hex(0x2E9E57),
                     {Hex(0xC79A55), Hex(0x3B2514), 3.0f, Inlay::Rings, Hex(0x2E9E57), brass, ink},
                     Wrap::Leather, Hex(0x14502E), Hex(0x0B331D),
                     {Hex(0xC79A55), Hex(0x3B2514), 3.0f, Inlay::Rings, Hex(0x2E9E57), brass, ink},
                     ink, 65});
        // 06: midnight navy with gold points, the game's own colours.
        d.push_back({"PoolCue_06", Hex(0x3A8DDE), ivory, maple, mapleDark, brass, Hex(0xF5C542),
                     {Hex(0x1F3558), Hex(0x142440), 1.4f, Inlay::Points, Hex(0xF5C542), Hex(0xC8902A), ivory},
                     Wrap::Leather, Hex(0x142440), Hex(0x0B1528),
                     {Hex(0x1F3558), Hex(0x142440), 1.4f, Inlay::Diamonds, Hex(0xF5C542), Hex(0xC8902A), brass},
                     ink, 75});
        // 07: purpleheart with white diamonds and a silver joint.
        d.push_back({"PoolCue_07", Hex(0x5A49C8), ivory, maple, mapleDark, silver, silver,
                     {Hex(0x7B3E8E), Hex(0x4E1F60), 1.5f, Inlay::Diamonds, ivory, Hex(0xE3D9F0), silver},
                     Wrap::Linen, Hex(0x3B1E4A), Hex(0x231130),
                     {Hex(0x7B3E8E), Hex(0x4E1F60), 1.5f, Inlay::Rings, ivory, silver, silver},
                     ink, 70});
        // 08: black with flames.
        d.push_back({"PoolCue_08", Hex(0xC23B22), ivory, maple, mapleDark, ink, Hex(0xF39A2B),
                     {Hex(0x1E1A1A), Hex(0x0C0A0A), 1.0f, Inlay::Flames, Hex(0xFFD34A), Hex(0xE5484D), Hex(0xF39A2B)},
                     Wrap::Leather, Hex(0x1A1414), Hex(0x0C0909),
                     {Hex(0x1E1A1A), Hex(0x0C0A0A), 1.0f, Inlay::Flames, Hex(0xFFD34A), Hex(0xE5484D), Hex(0xF39A2B)},
                     ink, 80});
        // 09: zebrawood with ebony points and turquoise veneers.
        d.push_back({"PoolCue_09", Hex(0x1C8C8C), ivory, maple, mapleDark, ink, Hex(0x2BB7B3),
                     {Hex(0xE3CB98), Hex(0x4A3222), 4.0f, Inlay::Points, Hex(0x18130F), Hex(0x18130F), Hex(0x2BB7B3)},
                     Wrap::Wood, Hex(0x2A1F18), Hex(0x15100C),
                     {Hex(0x18130F), Hex(0x080605), 1.5f, Inlay::Rings, Hex(0x2BB7B3), Hex(0x2BB7B3), ink},
                     ink, 70});
        // 10: the dragon. Gold scales on black, red accents.
        d.push_back({"PoolCue_10", Hex(0xB8232A), ivory, maple, mapleDark, brass, Hex(0xE5484D),
                     {Hex(0x191416), Hex(0x0A0708), 1.0f, Inlay::Scales, Hex(0xF5C542), Hex(0xC8902A), Hex(0xE5484D)},
                     Wrap::Leather, Hex(0x6E0F14), Hex(0x3E080B),
                     {Hex(0x191416), Hex(0x0A0708), 1.0f, Inlay::Scales, Hex(0xF5C542), Hex(0xC8902A), Hex(0xE5484D)},
                     brass, 85});
        return d;
    }();
    return designs;
}

}  // namespace cuetool
