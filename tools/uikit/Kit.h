#pragma once
// The interface kit's builders: screen assets are made in code from these pieces and written as
// prefabs at build time, so every screen shares one look (../../shared look: navy panels with a
// gold rim, buttons in four colours, gold stars and digits). See README.md beside this file.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

class AnimationClip;
class AnimatorController;
class AudioClip;
class Material;
class Image;
class Sprite;

namespace kit {

constexpr Color Hex(const char* h) {
    auto nibble = [](char c) { return c <= '9' ? c - '0' : c - 'A' + 10; };
    auto byte = [&](int i) { return (nibble(h[i]) * 16 + nibble(h[i + 1])) / 255.0f; };
    return Color(byte(1), byte(3), byte(5), 1.0f);
}

// The palette.
namespace colour {
inline const Color navy = Hex("#1F3558");
inline const Color navyDeep = Hex("#142440");
inline const Color gold = Hex("#F5C542");
inline const Color goldShade = Hex("#C8902A");
inline const Color green = Hex("#3CB95A");
inline const Color blue = Hex("#3A8DDE");
inline const Color orange = Hex("#F39A2B");
inline const Color red = Hex("#E5484D");
inline const Color text = Hex("#FFFFFF");
inline const Color quiet = Hex("#B7C6DD");
inline const Color textOnLight = Hex("#2B2B2B");
inline const Color dim(0, 0, 0, 0.6f);
}  // namespace colour

// Type sizes on the 1280 x 720 canvas.
namespace size {
constexpr int title = 44, heading = 32, button = 30, body = 24, small = 18;
}

enum class Tone { Green, Blue, Orange, Red, Grey };

// Anchor presets: where a node's anchors and pivot sit in its parent.
enum class At { Centre, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, Fill };

// A UI node: a rect transform at `pos` (anchored position) with `size` (size delta; for At::Fill
// the inset, usually zero).
GameObject* Node(Transform* parent, const std::string& name, At at = At::Centre, Vector2 pos = {},
                 Vector2 size = {});
inline GameObject* Node(GameObject* parent, const std::string& name, At at = At::Centre, Vector2 pos = {},
                        Vector2 size = {}) {
    return Node(parent->transform(), name, at, pos, size);
}

// Assets by path or by name in an atlas; remembered so the prefab writer names them.
std::shared_ptr<Sprite> KitSprite(const std::string& name);  // Sprites/UI/KitAtlas
std::shared_ptr<Sprite> DynamicSprite(const std::string& name);  // Sprites/DynamicAtlas
std::shared_ptr<AnimationClip> Clip(const std::string& path);
std::shared_ptr<AnimatorController> Controller(const std::string& path);
std::shared_ptr<::Material> Material(const std::string& path);
std::shared_ptr<AudioClip> Audio(const std::string& path);
void RegisterAssetWriters();

// An image of a kit sprite, nine-sliced when the sprite has a border.
Image* AddImage(GameObject* go, const std::shared_ptr<Sprite>& sprite, Color tint = Color::white,
                bool raycast = false);
// A plain colour rectangle (the dim behind dialogs, input masks).
Image* AddColour(GameObject* go, Color c, bool raycast);

struct TextStyle {
    int size = size::body;
    bool bold = false;
    Color colour = colour::text;
    TextAnchor align = TextAnchor::MiddleCenter;
    bool outline = false;  // a dark outline for text over art
};
// A text showing the language table's entry `key` (localised at run time); its English entry is
// written as the initial text. `key` empty: `literal` as it is, not localised.
Text* AddText(GameObject* go, const std::string& key, const TextStyle& style, const std::string& literal = {});
// Changes a kit text's size (its best-fit range follows).
void SetTextSize(Text* text, int size);
GameObject* Label(GameObject* parent, const std::string& name, const std::string& key, At at, Vector2 pos,
                  Vector2 size, const TextStyle& style, const std::string& literal = {});

// A button that sends `method` to `target`'s components when clicked; pressing scales it
// (0.94, back with OutBack) and plays the click sound.
GameObject* Button(GameObject* parent, const std::string& name, Tone tone, At at, Vector2 pos, Vector2 size,
                   Object* target, const std::string& method);
// A button with a centred label (`key` localised), optionally an icon left of it.
GameObject* LabelButton(GameObject* parent, const std::string& name, Tone tone, At at, Vector2 pos, Vector2 size,
                        const std::string& key, Object* target, const std::string& method,
                        const std::string& icon = {});
// A square button showing one icon.
GameObject* IconButton(GameObject* parent, const std::string& name, Tone tone, At at, Vector2 pos, float side,
                       const std::string& icon, Object* target, const std::string& method);
// The round red close button.
GameObject* CloseButton(GameObject* parent, At at, Vector2 pos, Object* target, const std::string& method);
// Binds a click of an existing button object to one more method.
void OnClick(GameObject* button, Object* target, const std::string& method);

// A dialog: the screen root gets a canvas group, an animation with the kit's open and close clips
// and a dim backdrop that takes every click; the framed panel "Frame" of `size` sits in the
// centre with the title ribbon "Frame/Ribbon/Title" (`titleKey`). Returns the frame.
struct Dialog {
    GameObject* frame;
    Text* title;
};
Dialog MakeDialog(GameObject* root, Vector2 size, const std::string& titleKey, const std::string& titleLiteral = {});
// A full screen: canvas group, animation with the screen fade clips; fills the canvas.
void MakeScreen(GameObject* root);

GameObject* Star(GameObject* parent, const std::string& name, At at, Vector2 pos, float side, bool full = true);
GameObject* Heart(GameObject* parent, const std::string& name, At at, Vector2 pos, float side);
// A pointing hand that taps on a loop, for hints over a control.
GameObject* Finger(GameObject* parent, At at, Vector2 pos);

// A screen root object, ready to get its screen component and children.
GameObject* ScreenRoot(const std::string& name);
// The same, for screens whose components act when enabled or started (draw offers, read the
// player record): nothing below it runs game code while the screen is built.
GameObject* InertScreenRoot(const std::string& name);
// Writes `root` to <out>/UI/<dir>/<name>.prefab.json; false on failure.
bool Save(GameObject* root, const std::string& out, const std::string& dir);

}  // namespace kit
