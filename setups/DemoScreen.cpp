/*
 * Builds a complete UI screen in code under a given canvas and returns plain pointers to its main
 * widgets, so a caller can reach them without searching the tree. One helper makes a positioned
 * node and two others put an image or a text on it; the builder nests their calls, parent before
 * child. A single generated rounded sprite is shared by the nine-sliced panels. The header lies
 * along the top, the controls stand in a left column and a masked scroll list stands on the right.
 */
#include "setups/DemoScreen.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Mask.h"

namespace {

// Where the two anchors coincide on an axis, `size` is the node's own size; where they differ it
// is added to the anchored span. Anchors {0, 0} to {1, 1} with size {-64, 0} therefore give the
// parent's rectangle, 64 units narrower.
RectTransform* Node(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
                    Vector2 at = {0, 0}, Vector2 pivot = {0.5f, 0.5f}) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->SetAnchorMin(anchorMin);
    rt->SetAnchorMax(anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// Passing a sprite also switches the image to nine-slicing. Without one the type is left alone,
// and the radial and bar fills below set theirs to Filled afterwards.
Image* Panel(RectTransform* rt, Color c, const std::shared_ptr<Sprite>& sprite = nullptr) {
    Image* img = rt->gameObject()->AddComponent<Image>();
    img->color = c;
    img->sprite = sprite;
    if (sprite) img->type = Image::Type::Sliced;
    return img;
}

// Labels lie over buttons and toggles, so they are taken out of raycasts and the pointer reaches
// the control beneath.
Text* Label(RectTransform* rt, const std::string& s, int size, TextAnchor align, Color c = Color::white) {
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->SetText(s);
    t->fontSize = size;
    t->alignment = align;
    t->color = c;
    t->raycastTarget = false;
    return t;
}

}  // namespace

std::shared_ptr<Sprite> DemoRoundedSprite() {
    const int n = 48, r = 12;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Distance outside the rounded rectangle, for a one-pixel soft edge.
            const float cx = std::clamp(static_cast<float>(x) + 0.5f, float(r), float(n - r));
            const float cy = std::clamp(static_cast<float>(y) + 0.5f, float(r), float(n - r));
            // The pixel centre is measured from the nearest point of the inner square 12..36, so
            // straight edges and corners share one formula. Pixel (0, 0) is 16.3 away, giving d =
            // 4.3 and alpha 0; pixel (24, 0) is 11.5 away, giving d = -0.5 and alpha 1.
            const float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) - static_cast<float>(r);
            const float a = std::clamp(0.5f - d, 0.0f, 1.0f);
            // The pitch counts bytes, hence the division by 4 to step in 32-bit pixels.
            px[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 255, 255, 255, static_cast<Uint8>(a * 255));
        }
    }
    // The shared pointer frees the surface through SDL once its last holder lets go. The border
    // equals the corner radius, so slicing stretches the 24-pixel middle and leaves the corners
    // round.
    return std::make_shared<Sprite>(std::shared_ptr<SDL_Surface>(s, SDL_FreeSurface),
                                    Rect{0, 0, float(n), float(n)}, Vector2{0.5f, 0.5f},
                                    Vector4{float(r), float(r), float(r), float(r)});
}

DemoScreen BuildDemoScreen(RectTransform* canvas, int cellCount) {
    DemoScreen d;
    const auto rounded = DemoRoundedSprite();
    d.root = Node("DemoScreen", canvas, {0, 0}, {1, 1}, {0, 0});
    Panel(d.root, {0.07f, 0.16f, 0.22f, 1.0f});

    RectTransform* header = Node("Header", d.root, {0, 1}, {1, 1}, {0, 96}, {0, 0}, {0.5f, 1});
    Panel(header, {0.05f, 0.1f, 0.14f, 1.0f});
    d.title = Label(Node("Title", header, {0, 0}, {1, 1}, {-64, 0}), "UI demo: widgets, list and text", 40,
                    TextAnchor::MiddleLeft);
    Label(Node("Arabic", header, {0, 0}, {1, 1}, {-64, 0}), "اكتمل المستوى 12!", 28, TextAnchor::MiddleRight,
          {1.0f, 0.85f, 0.4f, 1.0f})
        ->font = nullptr;

    // Left column: controls.
    RectTransform* left = Node("Controls", d.root, {0, 0}, {0, 1}, {560, -136}, {40, -20}, {0, 0.5f});
    Panel(left, {0.13f, 0.22f, 0.28f, 1.0f}, rounded);
    RectTransform* playRt = Node("Play", left, {0.5f, 1}, {0.5f, 1}, {360, 96}, {0, -40}, {0.5f, 1});
    Image* playBg = Panel(playRt, {0.2f, 0.7f, 0.35f, 1.0f}, rounded);
    d.play = playRt->gameObject()->AddComponent<Button>();
    d.play->targetGraphic = playBg;
    Label(Node("Label", playRt, {0, 0}, {1, 1}, {0, 0}), "Play", 40, TextAnchor::MiddleCenter);

    RectTransform* toggleRt = Node("Music", left, {0.5f, 1}, {0.5f, 1}, {360, 64}, {0, -170}, {0.5f, 1});
    d.music = toggleRt->gameObject()->AddComponent<Toggle>();
    RectTransform* box = Node("Box", toggleRt, {0, 0.5f}, {0, 0.5f}, {56, 56}, {28, 0});
    Panel(box, Color::white, rounded);
    RectTransform* check = Node("Check", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {32, 32});
    // The tick, not the box around it, is the toggle's graphic, so the box stays visible when the
    // toggle is off.
    d.music->graphic = Panel(check, {0.2f, 0.7f, 0.35f, 1.0f}, rounded);
    d.music->SetIsOnWithoutNotify(true);
    Label(Node("Label", toggleRt, {0, 0}, {1, 1}, {-80, 0}, {40, 0}), "Music", 32, TextAnchor::MiddleLeft);

    RectTransform* radialRt = Node("Radial", left, {0.5f, 0}, {0.5f, 0}, {160, 160}, {-100, 190});
    Panel(radialRt, {0.25f, 0.33f, 0.38f, 1.0f});
    d.radial = Panel(Node("Fill", radialRt, {0, 0}, {1, 1}, {0, 0}), {1.0f, 0.75f, 0.2f, 1.0f});
    d.radial->type = Image::Type::Filled;
    d.radial->fillMethod = Image::FillMethod::Radial360;
    d.radial->fillOrigin = 2;
    // 0.65 of a full turn fills 234 degrees.
    d.radial->fillAmount = 0.65f;

    RectTransform* barRt = Node("Bar", left, {0.5f, 0}, {0.5f, 0}, {200, 28}, {130, 190});
    Panel(barRt, {0.25f, 0.33f, 0.38f, 1.0f}, rounded);
    d.bar = Panel(Node("Fill", barRt, {0, 0}, {1, 1}, {0, 0}), {0.3f, 0.6f, 1.0f, 1.0f});
    d.bar->type = Image::Type::Filled;
    d.bar->fillMethod = Image::FillMethod::Horizontal;
    d.bar->fillAmount = 0.4f;
    Label(Node("Caption", left, {0.5f, 0}, {0.5f, 0}, {480, 48}, {0, 60}), "Ñandú, Straße, Ünlü, Tiếng Việt",
          26, TextAnchor::MiddleCenter, {0.8f, 0.9f, 1.0f, 1.0f});

    // Right column: the list.
    RectTransform* view = Node("List", d.root, {1, 0}, {1, 1}, {600, -136}, {-40, -20}, {1, 0.5f});
    Panel(view, {0.05f, 0.12f, 0.17f, 1.0f});
    view->gameObject()->AddComponent<Mask>();
    // Anchored and pivoted at the top edge, so the content hangs down from the top of the view.
    // 200 cells make it 14400 units high.
    d.content =
        Node("Content", view, {0, 1}, {1, 1}, {0, cellCount * DemoScreen::kCellHeight}, {0, 0}, {0.5f, 1});
    d.list = view->gameObject()->AddComponent<ScrollRect>();
    d.list->content = d.content;
    d.list->horizontal = false;
    for (int i = 0; i < cellCount; ++i) {
        // Cells are placed by hand, each centred in its 72-unit slot: cell 0 at -36, cell 1 at
        // -108. Being 64 high, they leave a gap of 8.
        RectTransform* cell = Node("Cell", d.content, {0, 1}, {1, 1}, {-24, DemoScreen::kCellHeight - 8},
                                   {0, -DemoScreen::kCellHeight * (static_cast<float>(i) + 0.5f)});
        Panel(cell, i % 2 ? Color{0.24f, 0.36f, 0.5f, 1.0f} : Color{0.2f, 0.31f, 0.44f, 1.0f}, rounded);
        RectTransform* icon = Node("Icon", cell, {0, 0.5f}, {0, 0.5f}, {44, 44}, {40, 0});
        Panel(icon, {1.0f, 0.8f, 0.25f, 1.0f}, rounded);
        Label(Node("Name", cell, {0, 0}, {1, 1}, {-96, 0}, {40, 0}), "Level " + std::to_string(i + 1), 28,
              TextAnchor::MiddleLeft);
        // Kept in list order, so cells[0] is the one labelled "Level 1".
        d.cells.push_back(cell);
    }
    return d;
}
