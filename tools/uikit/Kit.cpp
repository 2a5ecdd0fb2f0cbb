/*
 * Builds UI object trees in code and writes them out as prefab files. The builders start from
 * Node, which gives an object its rect transform and anchor preset, and then add images, texts,
 * buttons and animations to it. The asset loaders record what they hand out in one shared map from
 * address to prefab name. The writers set up by RegisterAssetWriters look assets up in that map
 * while Save serialises a tree, so they have to be registered before the first Save. An asset
 * fetched without these loaders is named only if it knows its own path.
 */
#include "tools/uikit/Kit.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimAssets.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ComponentType.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "screens/kit/KitButtonPress.h"
#include "tools/tabletool/PrefabWriter.h"

namespace kit {

namespace {

// How each loaded asset is named in a prefab: an atlas entry or a resource path.
std::map<const void*, nlohmann::json>& AssetNames() {
    // Built on first use and shared by the loaders and the writers. The keys are bare addresses
    // that keep nothing alive, so an entry holds only as long as its asset does.
    static std::map<const void*, nlohmann::json> names;
    return names;
}

std::shared_ptr<Sprite> AtlasSprite(const std::string& atlas, const std::string& name) {
    auto a = Resources::Load<SpriteAtlas>(atlas);
    // A missing atlas and a missing sprite both end as a null sprite, so one error covers the two
    // cases.
    std::shared_ptr<Sprite> s = a ? a->GetSprite(name) : nullptr;
    if (!s) {
        Debug::LogError("uikit: no sprite \"" + name + "\" in " + atlas);
        return nullptr;
    }
    // Stored as a JSON object with atlas and sprite, while the path-based loaders below store a
    // plain string.
    AssetNames()[s.get()] = {{"atlas", atlas}, {"sprite", name}};
    return s;
}

// Registers one writer for fields of type shared_ptr<T>. The field arrives as an untyped pointer,
// so the cast inside is valid only because the registration key is that exact type.
template <class T>
void RegisterWriter() {
    PrefabWriter::RegisterAssetField(typeid(std::shared_ptr<T>), [](const void* value) -> nlohmann::json {
        const auto& asset = *static_cast<const std::shared_ptr<T>*>(value);
        // An empty reference is normal and becomes JSON null without a warning.
        if (!asset) return nullptr;
        // The name recorded by a loader wins over the asset's own path. Atlas sprites depend on
        // this, since their name is an atlas and sprite pair.
        if (auto it = AssetNames().find(asset.get()); it != AssetNames().end()) return it->second;
        // Checked at compile time: for an asset type without path() this step drops out, so the
        // same template serves both kinds.
        if constexpr (requires { asset->path(); })
            if (!asset->path().empty()) return asset->path();
        // The field is written as null and the save goes on, so this warning is the only sign of
        // the lost reference.
        Debug::LogWarning("uikit: an asset the kit did not load is left out of the prefab");
        return nullptr;
    });
}

// The English entries of the language table, for the texts written into the assets.
const nlohmann::json& LanguageTable() {
    // Read once on first use and kept for the rest of the run. If the file can't be read the table
    // stays an empty object, and AddText then treats every key as missing.
    static nlohmann::json table = [] {
        nlohmann::json byKey = nlohmann::json::object();
        const std::string file = Resources::FindFile("Configs/ExcelExport/LanguageMap", std::vector<std::string_view>{".json"});
        std::string error;
        if (auto j = Resources::ReadJsonFile(file, error)) {
            // The rows may sit under "dataArray" or be the top level of the file itself.
            const nlohmann::json& rows = j->contains("dataArray") ? (*j)["dataArray"] : *j;
            // Rows without a key are skipped, and a later row replaces an earlier one with the
            // same key. A row without an English entry gives an empty text, which still counts as
            // present.
            for (const auto& row : rows)
                if (row.contains("key")) byKey[row["key"].get<std::string>()] = row.value("English", "");
        }
        return byKey;
    }();
    return table;
}

// Except for Fill, the pivot equals the anchor point, so a position is the offset of the node's
// own edge or corner from the same edge or corner of its parent. TopRight with (-24, -24) puts the
// node's top right corner 24 in and 24 down from the parent's.
void Anchors(RectTransform* rt, At at) {
    struct P {
        Vector2 min, max, pivot;
    };
    static const std::map<At, P> presets = {
        {At::Centre, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}}}, {At::Top, {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}}},
        {At::Bottom, {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}}},          {At::Left, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}}},
        {At::Right, {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}}},           {At::TopLeft, {{0, 1}, {0, 1}, {0, 1}}},
        {At::TopRight, {{1, 1}, {1, 1}, {1, 1}}},                 {At::BottomLeft, {{0, 0}, {0, 0}, {0, 0}}},
        {At::BottomRight, {{1, 0}, {1, 0}, {1, 0}}},              {At::Fill, {{0, 0}, {1, 1}, {0.5f, 0.5f}}},
    };
    // at() throws for a value that has no row, so a new At value needs its entry in the table
    // above.
    const P& p = presets.at(at);
    rt->SetAnchorMin(p.min);
    rt->SetAnchorMax(p.max);
    rt->SetPivot(p.pivot);
}

const char* ToneSprite(Tone t) {
    switch (t) {
        case Tone::Green: return "ButtonGreen";
        case Tone::Blue: return "ButtonBlue";
        case Tone::Orange: return "ButtonOrange";
        case Tone::Red: return "ButtonRed";
        case Tone::Grey: return "ButtonGrey";
    }
    // Reached only by a value outside the enumerators. With no default label in the switch, a
    // compiler can warn about a new tone that has no case.
    return "ButtonGreen";
}

}  // namespace

void RegisterAssetWriters() {
    RegisterWriter<Sprite>();
    RegisterWriter<AnimationClip>();
    RegisterWriter<AnimatorController>();
    RegisterWriter<AudioClip>();
    // The leading colons pick the engine's class; inside this namespace plain Material is the
    // loader function.
    RegisterWriter<::Material>();
    RegisterWriter<Font>();
}

// A null parent makes a root object, which is how ScreenRoot uses it.
GameObject* Node(Transform* parent, const std::string& name, At at, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLayer(5);  // UI
    auto* rt = go->AddComponent<RectTransform>();
    Anchors(rt, at);
    // With a point preset this is the node's real size. With At::Fill it is added to the parent's
    // size, so (-120, -20) leaves the node 120 narrower and 20 lower than its parent.
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return go;
}

std::shared_ptr<Sprite> KitSprite(const std::string& name) { return AtlasSprite("Sprites/UI/KitAtlas", name); }
std::shared_ptr<Sprite> DynamicSprite(const std::string& name) { return AtlasSprite("Sprites/DynamicAtlas", name); }

// The language's text materials (outline, drop shadow) are swapped per language at run time by
// their name; the kit writes the shipped ones.
std::shared_ptr<::Material> Material(const std::string& path) {
    auto m = Resources::Load<::Material>(path);
    // The name is recorded only for a loaded asset, so null never becomes a key in the map. Clip,
    // Controller and Audio follow the same pattern: log an error, return null and leave the
    // decision to the caller.
    if (!m) Debug::LogError("uikit: no material " + path);
    else AssetNames()[m.get()] = path;
    return m;
}

std::shared_ptr<AnimationClip> Clip(const std::string& path) {
    auto clip = Resources::Load<AnimationClip>(path);
    if (!clip) Debug::LogError("uikit: no clip " + path);
    else AssetNames()[clip.get()] = path;
    return clip;
}

std::shared_ptr<AnimatorController> Controller(const std::string& path) {
    auto controller = Resources::Load<AnimatorController>(path);
    if (!controller) Debug::LogError("uikit: no animator controller " + path);
    else AssetNames()[controller.get()] = path;
    return controller;
}

std::shared_ptr<AudioClip> Audio(const std::string& path) {
    auto clip = Resources::Load<AudioClip>(path);
    if (!clip) Debug::LogError("uikit: no sound " + path);
    else AssetNames()[clip.get()] = path;
    return clip;
}

Image* AddImage(GameObject* go, const std::shared_ptr<Sprite>& sprite, Color tint, bool raycast) {
    auto* img = go->AddComponent<Image>();
    img->sprite = sprite;
    img->color = tint;
    img->raycastTarget = raycast;
    // One non-zero border edge is enough to switch to slicing. The sprite is tested first because
    // a failed load arrives here as null, and the image is still added without a picture.
    if (sprite && sprite->border() != Vector4()) img->type = Image::Type::Sliced;
    return img;
}

// No sprite is set, so the rectangle shows the bare colour. With zero alpha and raycast on it
// becomes an invisible tap area, as the level cells use it.
Image* AddColour(GameObject* go, Color c, bool raycast) {
    auto* img = go->AddComponent<Image>();
    img->color = c;
    img->raycastTarget = raycast;
    return img;
}

// The text comes from one of three places: the literal when the key is empty, the key's English
// entry, or the key itself when the table lacks it. A literal passed along with a key is ignored.
Text* AddText(GameObject* go, const std::string& key, const TextStyle& style, const std::string& literal) {
    auto* t = go->AddComponent<Text>();
    t->fontStyle = style.bold ? FontStyle::Bold : FontStyle::Normal;
    t->color = style.colour;
    t->alignment = style.align;
    // A label must not catch the pointer, or it would take taps meant for the button image under
    // it.
    t->raycastTarget = false;
    t->horizontalOverflow = HorizontalWrapMode::Wrap;
    t->verticalOverflow = VerticalWrapMode::Overflow;
    SetTextSize(t, style.size);
    if (style.outline) t->material = Material("Configs/Lanauage/Materials/Outline");
    // Leaves before the localising component is added, so numbers and other literals stay as the
    // code sets them.
    if (key.empty()) {
        t->SetText(literal);
        return t;
    }
    const nlohmann::json& table = LanguageTable();
    t->SetText(table.contains(key) ? table[key].get<std::string>() : key);
    if (!table.contains(key)) Debug::LogWarning("uikit: text key \"" + key + "\" is not in the language table");
    // The localising component reads the key when it is part of the game.
    if (const ComponentType* type = ComponentRegistry::Find("TextMultipleLanguages")) {
        // The type is found by its registered name, so this code needs no header for it. When the
        // name is not registered, the text simply keeps its English entry.
        Component* c = go->AddComponent(*type);
        // Sets the key field, whatever the component calls it, and leaves the rest alone.
        struct KeyWriter final : FieldVisitor {
            std::string key;
            void Field(std::string_view, bool&) override {}
            void Field(std::string_view, int&) override {}
            void Field(std::string_view, float&) override {}
            void Field(std::string_view, double&) override {}
            void Field(std::string_view n, std::string& v) override {
                // A component whose key field has another name is left without a key, so a renamed
                // field has to be added to this test.
                if (n == "key" || n == "languageKey" || n == "textKey") v = key;
            }
            void Field(std::string_view, Vector2&) override {}
            void Field(std::string_view, Vector3&) override {}
            void Field(std::string_view, Vector4&) override {}
            void Field(std::string_view, Quaternion&) override {}
            void Field(std::string_view, Color&) override {}
            void Field(std::string_view, Rect&) override {}
            void RefField(std::string_view, const RefSlot&) override {}
            void OpaqueField(std::string_view, const OpaqueSlot&) override {}
            size_t BeginArray(std::string_view, size_t size) override { return size; }
            void EndArray() override {}
        } writer;
        writer.key = key;
        // The visitor receives fields by reference, so this walk is what stores the key in the
        // component.
        c->VisitFields(writer);
    }
    return t;
}

void SetTextSize(Text* text, int size) {
    text->fontSize = size;
    // Long languages shrink a little rather than spill out of their box.
    text->resizeTextForBestFit = true;
    text->resizeTextMaxSize = size;
    // Two thirds of the size in whole numbers, but not under 12: 30 gives 20, 26 gives 17, and 16
    // would give 10 and is raised to 12.
    text->resizeTextMinSize = std::max(12, size * 2 / 3);
}

GameObject* Label(GameObject* parent, const std::string& name, const std::string& key, At at, Vector2 pos,
                  Vector2 size, const TextStyle& style, const std::string& literal) {
    GameObject* go = Node(parent, name, at, pos, size);
    AddText(go, key, style, literal);
    return go;
}

// Appends a call and keeps those already bound, so the close button of the level-target dialog
// holds ClosePanel first and onClose second. An object without a button component gets one here.
void OnClick(GameObject* button, Object* target, const std::string& method) {
    auto* b = button->GetComponent<::Button>();
    if (!b) b = button->AddComponent<::Button>();
    b->onClick.calls.push_back({Ref<Object>(target), method});
}

GameObject* Button(GameObject* parent, const std::string& name, Tone tone, At at, Vector2 pos, Vector2 size,
                   Object* target, const std::string& method) {
    GameObject* go = Node(parent, name, at, pos, size);
    // Raycast is on because this image is the area that takes the click; it is also the graphic
    // that the state colours tint.
    Image* img = AddImage(go, KitSprite(ToneSprite(tone)), Color::white, true);
    auto* b = go->AddComponent<::Button>();
    b->targetGraphic = img;
    b->colors.pressedColor = Color(0.88f, 0.88f, 0.88f, 1);
    // Highlighted and selected stay white, so a button that keeps the selection after a click
    // looks the same as an idle one.
    b->colors.highlightedColor = Color::white;
    b->colors.selectedColor = Color::white;
    // A null target or an empty method leaves the button without a call. The level list's arrows
    // and the map's cue button are built that way and get a component of their own.
    if (target && !method.empty()) b->onClick.calls.push_back({Ref<Object>(target), method});
    go->AddComponent<KitButtonPress>();
    return go;
}

GameObject* LabelButton(GameObject* parent, const std::string& name, Tone tone, At at, Vector2 pos, Vector2 size,
                        const std::string& key, Object* target, const std::string& method, const std::string& icon) {
    GameObject* go = Button(parent, name, tone, at, pos, size, target, method);
    // Half of this goes into the vertical offset of both icon and label, so they sit 2 above the
    // button's middle and stay level with each other.
    const float lip = 4;
    float textLeft = 16;
    if (!icon.empty()) {
        // The icon follows the button's height up to a cap: a height of 100 gives 52, a height of
        // 60 gives 38.
        const float side = std::min(size.y - 22, 52.0f);
        GameObject* i = Node(go, "Icon", At::Left, Vector2(18 + side / 2 - side / 2, lip / 2), Vector2(side, side));
        AddImage(i, KitSprite("Icon" + icon));
        textLeft = 18 + side;
    }
    // The inset and the shift together leave textLeft free on the left and 16 on the right. With
    // an icon of 52, textLeft is 70: the label is 86 narrower than the button and moved right by
    // 27, so the gaps are 43 + 27 = 70 and 43 - 27 = 16. Without an icon both gaps are 16.
    GameObject* label = Node(go, "Label", At::Fill, Vector2((textLeft - 16) / 2, lip / 2), Vector2(-(textLeft + 16), 0));
    AddText(label, key, {size::button, true, colour::text, TextAnchor::MiddleCenter, true});
    return go;
}

GameObject* IconButton(GameObject* parent, const std::string& name, Tone tone, At at, Vector2 pos, float side,
                       const std::string& icon, Object* target, const std::string& method) {
    // The button is 4 higher than wide, so a side of 84 gives 84 x 88.
    GameObject* go = Button(parent, name, tone, at, pos, Vector2(side, side + 4), target, method);
    // Callers look this child up by the name "Icon" to mirror it or to switch it, so the name must
    // stay.
    GameObject* i = Node(go, "Icon", At::Centre, Vector2(0, 3), Vector2(side * 0.62f, side * 0.62f));
    AddImage(i, KitSprite("Icon" + icon));
    return go;
}

GameObject* CloseButton(GameObject* parent, At at, Vector2 pos, Object* target, const std::string& method) {
    GameObject* go = Node(parent, "Close", at, pos, Vector2(72, 72));
    Image* img = AddImage(go, KitSprite("Close"), Color::white, true);
    // Wired like Button, but by hand, because Button always takes its sprite from a tone.
    auto* b = go->AddComponent<::Button>();
    b->targetGraphic = img;
    b->colors.pressedColor = Color(0.85f, 0.85f, 0.85f, 1);
    if (target && !method.empty()) b->onClick.calls.push_back({Ref<Object>(target), method});
    go->AddComponent<KitButtonPress>();
    return go;
}

Dialog MakeDialog(GameObject* root, Vector2 size, const std::string& titleKey, const std::string& titleLiteral) {
    root->AddComponent<CanvasGroup>();
    auto* anim = root->AddComponent<Animation>();
    // Nothing plays by itself; the panel component is given the same open and close clips to play.
    anim->playAutomatically = false;
    anim->clips = {Clip("UI/Kit/DialogOpen"), Clip("UI/Kit/DialogClose")};
    // Made before the frame so that it lies under it: the frame gets the taps on the panel and the
    // dim gets the rest.
    GameObject* dim = Node(root, "Dim", At::Fill, {}, {});
    AddColour(dim, colour::dim, true);
    GameObject* frame = Node(root, "Frame", At::Centre, Vector2(0, -10), size);
    AddImage(frame, KitSprite("Panel"), Color::white, true);
    // Hangs from the frame's top edge and rises 44 of its 92 above it. The width leaves 20 free at
    // each side up to a limit of 520: a dialog 620 wide gets 520, one 400 wide gets 360.
    GameObject* ribbon = Node(frame, "Ribbon", At::Top, Vector2(0, 44), Vector2(std::min(size.x - 40, 520.0f), 92));
    AddImage(ribbon, KitSprite("Ribbon"));
    GameObject* title = Node(ribbon, "Title", At::Fill, Vector2(0, 8), Vector2(-120, -20));
    Text* t = AddText(title, titleKey, {size::heading, true, colour::text, TextAnchor::MiddleCenter, false},
                      titleLiteral);
    t->material = Material("Configs/Lanauage/Materials/Outline");
    // Both pointers refer to objects in the tree under root and are good only while that tree
    // exists.
    return {frame, t};
}

void MakeScreen(GameObject* root) {
    root->AddComponent<CanvasGroup>();
    auto* anim = root->AddComponent<Animation>();
    anim->playAutomatically = false;
    anim->clips = {Clip("UI/Kit/ScreenOpen"), Clip("UI/Kit/ScreenClose")};
}

GameObject* Star(GameObject* parent, const std::string& name, At at, Vector2 pos, float side, bool full) {
    GameObject* go = Node(parent, name, at, pos, Vector2(side, side));
    // Full and empty stars share one size, so a row keeps its layout whatever the count.
    AddImage(go, KitSprite(full ? "Star" : "StarEmpty"));
    return go;
}

GameObject* Heart(GameObject* parent, const std::string& name, At at, Vector2 pos, float side) {
    GameObject* go = Node(parent, name, at, pos, Vector2(side, side * 0.94f));
    AddImage(go, KitSprite("Heart"));
    return go;
}

GameObject* Finger(GameObject* parent, At at, Vector2 pos) {
    GameObject* go = Node(parent, "Finger", at, pos, Vector2(84, 84));
    auto* anim = go->AddComponent<Animation>();
    // The default clip is the one that automatic play starts, so the hand begins to tap as soon as
    // it is active.
    anim->clip = Clip("UI/Kit/FingerTap");
    anim->clips = {anim->clip};
    anim->playAutomatically = true;
    GameObject* art = Node(go, "Art", At::Centre, {}, Vector2(84, 84));
    AddImage(art, KitSprite("IconFinger"));
    return go;
}

GameObject* ScreenRoot(const std::string& name) {
    // The cast picks the Transform overload; a bare nullptr would fit the GameObject one just as
    // well and not compile.
    GameObject* root = Node(static_cast<Transform*>(nullptr), name, At::Fill, {}, {});
    return root;
}

GameObject* InertScreenRoot(const std::string& name) {
    // Node always goes through GameObject::Create, so its steps are repeated here on a template
    // object. A change to Node's layer or rect setup has to be made here too.
    GameObject* go = GameObject::CreateTemplate(name);
    go->SetLayer(5);  // UI
    auto* rt = go->AddComponent<RectTransform>();
    Anchors(rt, At::Fill);
    rt->SetSizeDelta(Vector2(0, 0));
    return go;
}

bool Save(GameObject* root, const std::string& out, const std::string& dir) {
    // The root's name becomes the file name: root "LevelPanel" with dir "LevelPanel" gives
    // UI/LevelPanel/LevelPanel.prefab.json under out.
    const std::string file = out + "/UI/" + dir + "/" + root->name() + ".prefab.json";
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    if (!PrefabWriter::Save(*root, file)) return false;
    // Shipped content is readable by everyone, like the rest of the tree.
    std::error_code ec;
    // The error code overload does not throw and its result is not read, so a file system that
    // refuses the mode does not fail the save.
    std::filesystem::permissions(file, std::filesystem::perms(0644), ec);
    return true;
}

}  // namespace kit
