/*
 * Puts sprites on images, sizes images to a box or parent, and walks the transform tree to set
 * layers or find a child. Atlas lookups ask Resources on each call; no cache is kept here. A
 * sprite is assigned only once it has been found, so a failed lookup leaves the image's current
 * sprite in place.
 */
#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/query/Physics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/EngineExten.h"
#include "framework/ui/widgets/ImageAutoSize.h"

namespace {

std::shared_ptr<SpriteAtlas> Atlas(std::string_view atlasName) {
    return Resources::Load<SpriteAtlas>("Sprites/" + std::string(atlasName));
}

// Splits "a/b/name" into ("a/b", "name"); no "/" (or one in front) means the default atlas.
std::pair<std::string, std::string> SplitSpritePath(std::string_view path) {
    size_t slash = path.rfind('/');
    if (slash == std::string_view::npos || slash == 0) return {"DefaultAtlas", std::string(path)};
    return {std::string(path.substr(0, slash)), std::string(path.substr(slash + 1))};
}

// Sets the native size, then divides both sides by one factor so the aspect stays. A 200x100
// sprite in a 100x100 box has ratios 2 and 1 and becomes 100x50; with scaleToFit a 50x25 sprite
// has ratios 0.5 and 0.25 and grows to 100x50.
void FitIntoAutoSizeBox(Image* image) {
    ImageAutoSize* box = image->gameObject()->GetComponent<ImageAutoSize>();
    if (!box) return;
    RectTransform* rt = image->rectTransform();
    if (!rt) return;
    image->SetNativeSize();
    Vector2 s = rt->sizeDelta();
    // A box without a positive size cannot be divided by; the image then stays at native size.
    if (box->size.x <= 0 || box->size.y <= 0) return;
    float rx = s.x / box->size.x;
    float ry = s.y / box->size.y;
    if (rx > 1 || ry > 1 || box->scaleToFit) {
        float m = std::max(rx, ry);
        // With scaleToFit a sprite of zero size gives m = 0, which must not become a divisor.
        if (m > 0) rt->SetSizeDelta({s.x / m, s.y / m});
    }
}

}  // namespace

void EngineExten::SetDynamicSprite(Image* image, std::string_view name) {
    if (!image) return;
    if (auto atlas = Atlas("DynamicAtlas")) {
        if (auto sprite = atlas->GetSprite(name)) image->sprite = sprite;
    }
    // Runs even when no sprite was found, so the sprite already on the image is fitted.
    FitIntoAutoSizeBox(image);
}

void EngineExten::SetSprite(Image* image, std::string_view name, std::string_view atlasName) {
    if (!image) return;
    if (auto sprite = GetSprite(name, atlasName)) image->sprite = sprite;
}

void EngineExten::SetSprite(Image* image, std::string_view path) {
    auto [atlas, name] = SplitSpritePath(path);
    SetSprite(image, name, atlas);
}

std::shared_ptr<Sprite> EngineExten::GetSprite(std::string_view name, std::string_view atlasName) {
    auto atlas = Atlas(atlasName);
    return atlas ? atlas->GetSprite(name) : nullptr;
}

std::shared_ptr<Sprite> EngineExten::GetSprite(std::string_view path) {
    auto [atlas, name] = SplitSpritePath(path);
    return GetSprite(name, atlas);
}

// Unlike SetSprite, this logs an error for a missing atlas or sprite, so a bad item name shows up
// in the log.
void EngineExten::SetItemSprite(Image* image, std::string_view name) {
    if (!image) return;
    auto atlas = Atlas("ItemAtlas");
    if (!atlas) {
        Debug::LogError("Sprites/ItemAtlas 图集不存在");
        return;
    }
    auto sprite = atlas->GetSprite(name);
    if (!sprite) {
        Debug::LogError("Sprites/ItemAtlas 图集中没有 : " + std::string(name));
        return;
    }
    image->sprite = sprite;
}

void EngineExten::SetAvatarSprite(Image* image, std::string_view name) {
    if (name.find("http") != std::string_view::npos) return;  // web avatars are not shown
    SetSprite(image, name, "AvatarAtlas");
}

void EngineExten::SetMainBGSprite(Image* image, std::string_view name) { SetSprite(image, name, "MainBGAtlas"); }

bool EngineExten::LoadSpriteInFile(Image* image, const std::string& url, int /*width*/, int /*height*/) {
    // The decoder sizes the texture to the picture, whatever size was asked for.
    std::string error;
    std::shared_ptr<Sprite> sprite = Sprite::LoadFile(url, error);
    if (!sprite) {
        Debug::LogError("cannot read picture " + url + ": " + error);
        return false;
    }
    // Tested after the load, so an unreadable file is logged even when there is no image.
    if (!image) return false;
    image->sprite = sprite;
    return true;
}

void EngineExten::SetContainerSize(Image* image) {
    if (!image) return;
    RectTransform* rt = image->rectTransform();
    if (!rt) return;
    // Comes before the parent checks: without a RectTransform parent, or with one of no area, the
    // image is left at native size.
    image->SetNativeSize();
    auto* parent = dynamic_cast<RectTransform*>(rt->parent());
    if (!parent) return;
    Vector2 s = rt->sizeDelta();
    Rect box = parent->rect();
    if (box.width <= 0 || box.height <= 0) return;
    float rx = s.x / box.width;
    float ry = s.y / box.height;
    // Only shrinks: 300x100 in a 150x100 parent gives ratios 2 and 1 and ends at 150x50, while an
    // image that already fits keeps its native size.
    if (rx > 1 || ry > 1) {
        float m = std::max(rx, ry);
        rt->SetSizeDelta({s.x / m, s.y / m});
    }
}

void EngineExten::SetLayer(GameObject* object, int layer, bool includeChildren) {
    if (!object) return;
    object->SetLayer(layer);
    if (!includeChildren) return;
    Transform* t = object->transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayer(t->GetChild(i)->gameObject(), layer, true);
}

// The starting transform's own name is not tested; null comes back when nothing below it matches.
Transform* EngineExten::FindChildIteration(Transform* transform, std::string_view childName) {
    if (!transform) return nullptr;
    for (int i = 0; i < transform->childCount(); ++i) {
        Transform* child = transform->GetChild(i);
        if (child->gameObject()->name() == childName) return child;
        if (Transform* found = FindChildIteration(child, childName)) return found;
    }
    return nullptr;
}

Vector3 EngineExten::SmoothedNormal(const RaycastHit& hit) { return hit.normal; }

Vector3 EngineExten::SmoothedNormalWithCacheMNT(const RaycastHit& hit,
                                               std::unordered_map<const void*, MeshDataChche>&) {
    return hit.normal;
}
