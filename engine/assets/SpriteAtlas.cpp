/*
 * Builds an atlas from its JSON index and answers lookups by name. LoadFile reads the index, loads
 * the optional shared sheet, then has MakeEntry turn each entry into a Sprite that is either a
 * region of that sheet or a sprite file of its own. Problems with the index or the sheet fail the
 * whole atlas, while a problem inside one entry costs only that entry. Regions share the sheet's
 * surface, so no pixels are copied.
 */
#include "engine/assets/SpriteAtlas.h"

#include <SDL.h>

#include "engine/assets/JsonMath.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "engine/storage/Json.h"

namespace {

// Edges may touch but not cross: on a sheet 256 wide, x 192 with width 64 ends at 256 and passes,
// width 65 fails. Empty regions are refused too.
bool InsideSheet(const Rect& r, const SDL_Surface* sheet) {
    return r.width > 0 && r.height > 0 && r.x >= 0 && r.y >= 0 && r.x + r.width <= static_cast<float>(sheet->w) &&
           r.y + r.height <= static_cast<float>(sheet->h);
}

// Returns null with the reason in `problem`, or throws a json exception when a value is missing or
// has the wrong type; LoadFile handles both. "sprite" is looked at first, so an entry that has it
// never reads "rect" or "pivot".
std::shared_ptr<Sprite> MakeEntry(const std::string& name, const nlohmann::json& entry,
                                  const std::shared_ptr<Sprite>& sheet, std::string& problem) {
    if (!entry.is_object()) {
        problem = "an entry is an object";
        return nullptr;
    }
    if (auto own = entry.find("sprite"); own != entry.end()) {
        const std::string path = own->get<std::string>();
        // Shared with direct loads of the same path, so it keeps its file's name.
        std::shared_ptr<Sprite> sprite = Resources::Load<Sprite>(path);
        if (!sprite) {
            problem = "sprite \"" + path + "\" not found";
            return nullptr;
        }
        // A border of its own slices the file's image without touching the shared sprite.
        if (auto border = entry.find("border"); border != entry.end()) {
            // Using the same surface keeps any painter registered for it reachable, so a sliced
            // SVG can still be redrawn at other scales.
            auto sliced = std::make_shared<Sprite>(sprite->sharedSurface(), sprite->rect(), sprite->pivot(),
                                                   border->get<Vector4>());
            sliced->SetName(name);
            return sliced;
        }
        return sprite;
    }
    if (!sheet) {
        problem = "a region needs the atlas's \"texture\"";
        return nullptr;
    }
    const Rect rect = entry.at("rect").get<Rect>();
    if (!InsideSheet(rect, sheet->surface())) {
        problem = "region lies outside the sheet";
        return nullptr;
    }
    auto sprite = std::make_shared<Sprite>(sheet->sharedSurface(), rect, entry.value("pivot", Vector2(0.5f, 0.5f)),
                                           entry.value("border", Vector4()));
    sprite->SetName(name);
    return sprite;
}

}  // namespace

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    // The map's std::less<> comparator lets a string_view be looked up without building a
    // std::string.
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

std::vector<std::string> SpriteAtlas::spriteNames() const {
    std::vector<std::string> names;
    // The names come out sorted, as the map is ordered by key.
    for (const auto& [name, sprite] : sprites_) names.push_back(name);
    return names;
}

std::span<const std::string_view> SpriteAtlas::Extensions() {
    static constexpr std::string_view kExtensions[] = {".atlas.json"};
    return kExtensions;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFile(const std::string& file, std::string& error) {
    std::optional<nlohmann::json> json = Resources::ReadJsonFile(file, error);
    if (!json) return nullptr;
    if (!json->is_object() || !json->contains("sprites") || !(*json)["sprites"].is_object()) {
        error = "an atlas needs a \"sprites\" object";
        return nullptr;
    }
    // Stays null when the index has no "texture"; entries with a "sprite" of their own still load
    // then.
    std::shared_ptr<Sprite> sheet;
    if (auto texture = json->find("texture"); texture != json->end()) {
        sheet = Resources::Load<Sprite>(texture->get<std::string>());
        if (!sheet) {
            error = "sheet \"" + texture->get<std::string>() + "\" not found";
            return nullptr;
        }
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const auto& [name, entry] : (*json)["sprites"].items()) {
        std::string problem;
        std::shared_ptr<Sprite> sprite;
        try {
            sprite = MakeEntry(name, entry, sheet, problem);
        } catch (const nlohmann::json::exception& e) {
            problem = e.what();
        }
        if (!sprite) {
            Debug::LogError("Atlas \"" + file + "\" entry \"" + name + "\": " + problem);
            continue;
        }
        atlas->sprites_[name] = std::move(sprite);
    }
    return atlas;
}
