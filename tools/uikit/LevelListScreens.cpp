// The level list screen (a row of level cells over a tiled strip, arrows back to the current
// level, the cue and shop buttons) and the loading screen.
#include "engine/anim/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/leveltarget/LevelTargetPanel.h"
#include "screens/levellist/LevelPanel.h"
#include "screens/loading/LevelLoadingPanel.h"
#include "tools/uikit/Kit.h"
#include "tools/uikit/Screens.h"

using namespace kit;

namespace uikit {

namespace {

// The cell width is also the step from one disc to the next, and PathPiece computes its length
// from it.
constexpr float kCellWidth = 220, kCellHeight = 330;
constexpr float kListHeight = 400;
// Three cells wide, and a multiple of the 110 between dots in MakeStrip, so the pattern runs on
// evenly from tile to tile.
constexpr float kTileWidth = 660;

RectTransform* RT(GameObject* go) { return go->GetComponent<RectTransform>(); }

// A path piece from the cell's disc to the next cell's, growing rightwards.
RectTransform* PathPiece(GameObject* cell, const char* name, Color c, float height) {
    // The piece is 220 - 2 * 64 = 92 long. It starts 64 right of this cell's centre and ends at
    // 156, which is 64 short of the next centre at 220.
    constexpr float discRadius = 64;
    GameObject* piece = Node(cell, name, At::Centre, {}, Vector2(kCellWidth - 2 * discRadius, height));
    // With the pivot on the left edge a change of width moves only the right end. The position is
    // set after it, since it then places that left end.
    RT(piece)->SetPivot(Vector2(0, 0.5f));
    RT(piece)->SetAnchoredPosition(Vector2(discRadius, 20));
    AddColour(piece, c, false);
    return RT(piece);
}

// One base look: a disc, the level's ball with its number, a gold ring once reached, a glow on
// the current level.
GameObject* BaseLook(GameObject* base, const char* name, Color disc) {
    // The parts share one centre, 20 above the cell's middle and level with the path pieces; if
    // one moves, all have to. They are made from back to front: disc, glow, ring, ball. The ring
    // is 12 wider than the disc, so it shows as a rim of 6 around it.
    GameObject* look = Node(base, name, At::Fill);
    AddImage(Node(look, "Disc", At::Centre, Vector2(0, 20), Vector2(112, 112)), KitSprite("NodeLock"), disc);
    GameObject* light = Node(look, "light", At::Centre, Vector2(0, 20), Vector2(210, 210));
    AddImage(light, KitSprite("Glow"), Color(0.6f, 1, 0.7f, 0.7f));
    GameObject* finish = Node(look, "finish", At::Centre, Vector2(0, 20), Vector2(124, 124));
    AddImage(finish, KitSprite("NodeFinish"));
    AddImage(Node(look, "icon_ball", At::Centre, Vector2(0, 20), Vector2(92, 92)), DynamicSprite("level_blue"));
    return look;
}

GameObject* StarRow(GameObject* cell, int count) {
    GameObject* row = Node(cell, "Stars" + std::to_string(count), At::Centre, Vector2(0, -70), Vector2(150, 50));
    const float xs[] = {-46, 0, 46};
    // The first count stars are gold and the middle one sits 6 higher. A count of 4 also fills all
    // three, and the crown glow below tells it from 3.
    for (int i = 0; i < 3; ++i) Star(row, "Star" + std::to_string(i + 1), At::Centre, Vector2(xs[i], i == 1 ? 6 : 0), 46, i < count);
    if (count == 4) {
        GameObject* crown = Node(row, "Crown", At::Centre, Vector2(0, 6), Vector2(190, 90));
        AddImage(crown, KitSprite("Glow"), Color(1, 0.95f, 0.6f, 1));
        // The glow is made last but has to lie behind the stars, so it moves to the front of the
        // child list.
        crown->transform()->SetSiblingIndex(0);
    }
    // Written hidden. The item keeps the rows in starItems, where the row for n stars has index n
    // - 1.
    row->SetActive(false);
    return row;
}

// Builds the one cell the list uses as its template. The order of the children is the drawing
// order: path pieces first, then the discs that cover their ends, then number, stars and effects.
GameObject* MakeCell(GameObject* content) {
    GameObject* cell = Node(content, "Cell", At::Centre, {}, Vector2(kCellWidth, kCellHeight));
    AddColour(cell, Color(0, 0, 0, 0), true);  // the tap area
    auto* anim = cell->AddComponent<Animation>();
    anim->playAutomatically = false;
    auto* item = cell->AddComponent<LevelListItem>();
    item->openAnim = Clip("UI/LevelPanel/CellOpen");
    item->loopAnim = Clip("UI/LevelPanel/CellLoop");
    item->loopAnimTarget = Clip("UI/LevelPanel/CellLoopTarget");
    // Index n - 1 holds the clip for n stars, the same order as starItems and starShowEffect
    // below.
    for (int i = 1; i <= 4; ++i) item->starShowAnim.push_back(Clip("UI/LevelPanel/Stars" + std::to_string(i)));
    // The animation component gets every clip the item refers to, so a clip added to the item
    // belongs in this list too.
    anim->clips = {item->openAnim, item->loopAnim, item->loopAnimTarget};
    for (const auto& c : item->starShowAnim) anim->clips.push_back(c);

    // Made before the coloured lines and 2 thinner, so a coloured line of full length hides it
    // completely.
    item->unpassLine = PathPiece(cell, "UnpassLine", Color(0.72f, 0.78f, 0.87f, 0.35f), 10);
    item->lineItems.push_back(PathPiece(cell, "Line0", colour::gold, 12));
    item->lineItems.push_back(PathPiece(cell, "Line1", colour::green, 12));
    GameObject* base = Node(cell, "Base", At::Fill);
    item->baseItems.push_back(BaseLook(base, "Look0", Color::white));
    item->baseItems.push_back(BaseLook(base, "Look1", Color(0.75f, 0.85f, 1, 1)));
    GameObject* number = Node(cell, "Title", At::Centre, Vector2(0, 96), Vector2(120, 44));
    // The empty key keeps the number out of localisation; "1" is just the text written into the
    // template.
    item->title = AddText(number, {}, {size::heading, true, colour::text, TextAnchor::MiddleCenter, true}, "1");
    for (int i = 1; i <= 4; ++i) item->starItems.push_back(StarRow(cell, i));
    GameObject* effects = Node(cell, "Effects", At::Centre, Vector2(0, -70), Vector2(10, 10));
    for (int i = 1; i <= 4; ++i) {
        // The glow grows with the star count: 180, 210, 240 and 270.
        GameObject* e = Node(effects, "Effect" + std::to_string(i), At::Centre, {}, Vector2(150.0f + 30 * i, 150.0f + 30 * i));
        AddImage(e, KitSprite("Glow"));
        auto* a = e->AddComponent<Animation>();
        a->clip = Clip("UI/LevelMapPanel/StarBurst");
        a->clips = {a->clip};
        // Together with the inactive state below, this makes a burst start when its object is
        // switched on.
        a->playAutomatically = true;
        e->SetActive(false);
        item->starShowEffect.push_back(e);
    }
    cell->SetActive(false);  // the template
    return cell;
}

void MakeStrip(GameObject* list, LevelList* view) {
    // Three tiles of 660 make a strip of 1980, wider than the 1280 canvas.
    GameObject* strip = Node(list, "BottomTable", At::TopLeft, {}, Vector2(kTileWidth * 3, kListHeight));
    for (int i = 0; i < 3; ++i) {
        GameObject* tile = Node(strip, "Tile" + std::to_string(i + 1), At::Left, Vector2(kTileWidth * i, 20),
                                Vector2(kTileWidth, 150));
        AddColour(tile, Color(0.08f, 0.14f, 0.24f, 0.55f), false);
        // Gives six dots per tile, from 30 to 580. The next tile's first dot is at 660 + 30 = 690,
        // again 110 further on.
        for (float x = 30; x < kTileWidth; x += 110)
            AddImage(Node(tile, "Dot", At::Left, Vector2(x, -56), Vector2(14, 14)), KitSprite("PathDot"), Color(1, 1, 1, 0.5f));
    }
    view->bottomTable = RT(strip);
}

GameObject* Arrow(GameObject* root, bool left) {
    // No target is passed, so the button itself carries no call; the component added below sits on
    // the same object and is told its side.
    GameObject* go = IconButton(root, left ? "GotoLeft" : "GotoRight", Tone::Blue, left ? At::Left : At::Right,
                                Vector2(left ? 24 : -24, -10), 84, "Back", nullptr, {});
    // The picture is drawn for the left arrow, so the right one mirrors it with a negative x
    // scale. Find depends on the child name that IconButton gives.
    if (!left) go->transform()->Find("Icon")->SetLocalScale(Vector3(-1, 1, 1));
    go->AddComponent<LevelGotoLastLevelButton>()->isLeft = left;
    return go;
}

bool WriteLevelList(const std::string& out) {
    GameObject* root = ScreenRoot("LevelPanel");
    MakeScreen(root);
    auto* panel = root->AddComponent<LevelPanel>();
    panel->panelGroup = UIPanelGroup::Scene;
    panel->backHandleMode = UIPanelBackHandle::Ignore;
    panel->openAnim = Clip("UI/Kit/ScreenOpen");
    panel->closeAnim = Clip("UI/Kit/ScreenClose");
    AddImage(Node(root, "Backdrop", At::Fill), KitSprite("Backdrop"), Color(0.8f, 0.9f, 0.95f, 1), true);

    GameObject* list = Node(root, "LevelList", At::Centre, Vector2(0, -20), Vector2(1280, kListHeight));
    // Node made the list a fixed 1280 wide. These anchors stretch it across its parent instead,
    // and the zero width in the size delta then means no inset, while the height stays 400.
    RT(list)->SetAnchorMin(Vector2(0, 0.5f));
    RT(list)->SetAnchorMax(Vector2(1, 0.5f));
    RT(list)->SetSizeDelta(Vector2(0, kListHeight));
    // The mask needs a graphic to take its shape from, and this one also catches drags between the
    // cells. It is left undrawn by showMaskGraphic below.
    AddColour(list, Color(0, 0, 0, 0), true);
    list->AddComponent<Mask>()->showMaskGraphic = false;
    auto* view = list->AddComponent<LevelList>();
    view->layout = ListViewBase::Layout::Horizontal;
    // Comes before the content so that the strip lies under the cells.
    MakeStrip(list, view);
    GameObject* content = Node(list, "Content", At::TopLeft, {}, Vector2(kCellWidth, kListHeight));
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->content = RT(content);
    scroll->horizontal = true;
    scroll->vertical = false;
    view->content = RT(content);
    // The template is itself a child of the content, and MakeCell has already made it inactive, so
    // it does not show as a cell.
    view->itemTemplate = MakeCell(content);

    // A transparent cover that takes input while it is active. It is written inactive and handed
    // to the panel to switch.
    GameObject* mask = Node(root, "InputMask", At::Fill);
    AddColour(mask, Color(0, 0, 0, 0), true);
    mask->SetActive(false);
    panel->inputMask = mask;

    Arrow(root, true);
    Arrow(root, false);
    // The shop button ends 24 + 84 = 108 from the right edge, so an offset of 124 leaves a gap of
    // 16 between the two.
    GameObject* cue = IconButton(root, "PoolCue", Tone::Blue, At::TopRight, Vector2(-124, -24), 84, "Cue", panel, "OnPoolCueClick");
    // The cue button answers the second tutorial's tap on its highlight.
    cue->AddComponent<LevelCueButton>();
    panel->poolCueBtn = RT(cue);
    IconButton(root, "Shop", Tone::Orange, At::TopRight, Vector2(-24, -24), 84, "Shop", panel, "OnShopClick");
    return Save(root, out, "LevelPanel");
}

bool WriteLoading(const std::string& out) {
    GameObject* root = ScreenRoot("LevelLoadingPanel");
    // Set up by hand rather than with MakeScreen, because this screen has no open clip and its
    // spin has to start on its own.
    root->AddComponent<CanvasGroup>();
    auto* panel = root->AddComponent<LevelLoadingPanel>();
    panel->panelGroup = UIPanelGroup::Interlude;
    panel->backHandleMode = UIPanelBackHandle::Block;
    panel->closeAnim = Clip("UI/Kit/ScreenClose");
    auto* anim = root->AddComponent<Animation>();
    anim->clip = Clip("UI/LevelLoadingPanel/Spin");
    anim->clips = {anim->clip, panel->closeAnim};
    anim->playAutomatically = true;
    // Raycast is on, so the backdrop takes taps while the screen is up.
    AddImage(Node(root, "Backdrop", At::Fill), KitSprite("Backdrop"), Color::white, true);
    GameObject* spinner = Node(root, "Spinner", At::Centre, Vector2(0, 30), Vector2(110, 110));
    AddImage(spinner, KitSprite("Ring"), colour::gold);
    Label(root, "Text", "level_loading", At::Centre, Vector2(0, -70), Vector2(600, 60),
          {size::heading, true, colour::text, TextAnchor::MiddleCenter, true});
    return Save(root, out, "LevelLoadingPanel");
}

}  // namespace

// Stops at the first failure: if the level list can't be saved, the loading screen is not written.
bool WriteLevelListScreens(const std::string& out) { return WriteLevelList(out) && WriteLoading(out); }

}  // namespace uikit
