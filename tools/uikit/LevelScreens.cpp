// The level map with its nodes and controls, and the level-target dialog.
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "screens/home/HomePanel.h"
#include "screens/levelmap/LevelMapPanel.h"
#include "screens/leveltarget/LevelTargetPanel.h"
#include "tools/uikit/Kit.h"
#include "tools/uikit/Screens.h"

using namespace kit;

namespace uikit {

namespace {

// The page size equals the canvas the kit's type sizes are made for, so one page fills one screen.
constexpr float kPageWidth = 1280, kPageHeight = 720;
constexpr int kNodesPerPage = 6;
constexpr int kPages = 4;

// The path's height at x on a page: one gentle wave per page, so pages join seamlessly.
float PathY(float x) { return -10.0f + 120.0f * std::sin(2.0f * 3.14159265f * x / kPageWidth); }
float NodeX(int j) { return (static_cast<float>(j) + 0.5f) * kPageWidth / kNodesPerPage; }

// A row of three star slots, the first `full` of them gold.
GameObject* StarRow(GameObject* parent, const std::string& name, int full) {
    // The negative offset from the bottom anchor lets the row hang 38 below its parent's lower
    // edge.
    GameObject* row = Node(parent, name, At::Bottom, Vector2(0, -38), Vector2(132, 44));
    const float xs[] = {-42, 0, 42}, ys[] = {6, 0, 6};
    for (int i = 0; i < 3; ++i) {
        // The sign turns the table round: the outer stars end at 0 and the middle one at 6, so the
        // middle is the highest.
        GameObject* s = Star(row, "Star" + std::to_string(i + 1), At::Centre, Vector2(xs[i], -ys[i] + 6), 44, i < full);
        // The middle star is also a little larger, 50 against 44. Only its size changes, and its
        // centre pivot keeps it in place.
        if (i == 1) s->GetComponent<RectTransform>()->SetSizeDelta(Vector2(50, 50));
    }
    return row;
}

// Always placed at the parent's middle; MakeNode then moves each ball to the centre of its ring.
GameObject* BallIcon(GameObject* parent, float side) {
    GameObject* icon = Node(parent, "icon_ball", At::Centre, Vector2(0, 0), Vector2(side, side));
    AddImage(icon, DynamicSprite("level_blue"));
    return icon;
}

Text* NodeNumber(GameObject* parent, int size) {
    GameObject* n = Node(parent, "Number", At::Centre, Vector2(0, 1), Vector2(80, 50));
    // The empty key marks the number as plain text, so it is never looked up in the language
    // table.
    return AddText(n, {}, {size, true, colour::textOnLight, TextAnchor::MiddleCenter, false}, "1");
}

// Builds node j of a page, counted from 0 while the object name counts from 1. The page's centre
// is taken off the column position: j = 0 lies at 106.7 - 640 = -533.3, and there the wave is at
// half its height, so y is -10 + 60 = 50.
LevelMapListItem* MakeNode(GameObject* page, int j) {
    // Anchored at the page's centre: the map centres a node from its x relative to the page.
    GameObject* node = Node(page, "Node" + std::to_string(j + 1), At::Centre,
                            Vector2(NodeX(j) - kPageWidth / 2, PathY(NodeX(j))), Vector2(150, 170));
    AddColour(node, Color(0, 0, 0, 0), true);  // the click area
    auto* anim = node->AddComponent<Animation>();
    anim->playAutomatically = false;
    auto* item = node->AddComponent<LevelMapListItem>();
    item->openAnim = Clip("UI/LevelMapPanel/NodeOpen");
    item->loopAnim = Clip("UI/LevelMapPanel/NodeLoop");
    item->loopAnimTarget = Clip("UI/LevelMapPanel/NodeLoopTarget");
    item->selectAnim = Clip("UI/LevelMapPanel/NodeSelect");
    item->deselectAnim = Clip("UI/LevelMapPanel/NodeDeselect");
    item->star4ShowAnim = Clip("UI/LevelMapPanel/NodeStar4");
    // Repeats every clip assigned above; a new clip on the item has to be added here as well.
    anim->clips = {item->openAnim, item->loopAnim, item->loopAnimTarget, item->selectAnim, item->deselectAnim,
                   item->star4ShowAnim};

    GameObject* base = Node(node, "Base", At::Fill);
    // The item gets the parent of the three looks "finish", "current" and "lock". All three are
    // written active, so which one shows is not decided here.
    item->baseItem = base;
    // Passed: gold ring, the level's ball, the stars earned.
    GameObject* finish = Node(base, "finish", At::Fill);
    AddImage(Node(finish, "Ring", At::Centre, Vector2(0, 10), Vector2(116, 116)), KitSprite("NodeFinish"));
    GameObject* finishBall = BallIcon(finish, 88);
    // Lifts the ball to the ring's centre at 10. The number is a child of the ball and moves with
    // it.
    finishBall->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(0, 10));
    item->title = NodeNumber(finishBall, 26);
    for (int i = 1; i <= 4; ++i) {
        // There are only three star slots, so the row for 4 looks like the row for 3 and gets a
        // crown glow in addition.
        GameObject* row = StarRow(finish, "Stars" + std::to_string(i), std::min(i, 3));
        item->starItems.push_back(row);
        if (i == 4) {
            GameObject* crown = Node(row, "Crown", At::Centre, Vector2(0, 8), Vector2(170, 90));
            AddImage(crown, KitSprite("Glow"), Color(1, 0.95f, 0.6f, 1));
            // Moves the glow behind the stars, which were made before it.
            crown->transform()->SetSiblingIndex(0);
        }
    }
    // Current: a glowing green ring, bigger.
    GameObject* current = Node(base, "current", At::Fill);
    // Glow, ring and ball of this look are centred at 6, not at 10 as in the other two, so they
    // have to be moved together.
    AddImage(Node(current, "Glow", At::Centre, Vector2(0, 6), Vector2(200, 200)), KitSprite("Glow"), Color(0.6f, 1, 0.7f, 0.6f));
    AddImage(Node(current, "Ring", At::Centre, Vector2(0, 6), Vector2(150, 150)), KitSprite("NodeCurrent"));
    GameObject* curBall = BallIcon(current, 96);
    curBall->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(0, 6));
    item->currentTitle = NodeNumber(curBall, 30);
    // Locked: a grey disc with the lock.
    GameObject* lock = Node(base, "lock", At::Fill);
    AddImage(Node(lock, "Disc", At::Centre, Vector2(0, 10), Vector2(104, 104)), KitSprite("NodeLock"));
    AddImage(Node(lock, "Lock", At::Centre, Vector2(0, 14), Vector2(50, 50)), KitSprite("IconLock"));
    item->lockTitle = AddText(Node(lock, "Number", At::Bottom, Vector2(0, 4), Vector2(100, 34)), {},
                              {size::small + 4, true, colour::quiet, TextAnchor::MiddleCenter, true}, "1");
    // The star bursts, one per star count.
    GameObject* effects = Node(node, "Effects", At::Centre, Vector2(0, 10), Vector2(10, 10));
    for (int i = 1; i <= 4; ++i) {
        // The bursts are stacked on one centre and grow by 30 per star, from 180 to 270.
        GameObject* e = Node(effects, "Effect" + std::to_string(i), At::Centre, {}, Vector2(150.0f + 30 * i, 150.0f + 30 * i));
        AddImage(e, KitSprite("Glow"));
        auto* a = e->AddComponent<Animation>();
        a->clip = Clip("UI/LevelMapPanel/StarBurst");
        a->clips = {a->clip};
        e->SetActive(false);
        // Stored in star order, so index n - 1 is the burst for n stars, as in starItems.
        item->starShowEffect.push_back(e);
    }
    return item;
}

GameObject* MakePage(GameObject* content, int p) {
    // At::Left makes the position the page's left edge, so the four pages start at 0, 1280, 2560
    // and 3840 and meet without a gap.
    GameObject* page = Node(content, "Page" + std::to_string(p + 1), At::Left, Vector2(kPageWidth * p, 0),
                            Vector2(kPageWidth, kPageHeight));
    page->GetComponent<RectTransform>()->SetPivot(Vector2(0, 0.5f));
    page->AddComponent<LevelMapItemGroup>();
    // The dotted path first, under the nodes.
    GameObject* path = Node(page, "Path", At::Fill);
    for (float x = 8; x < kPageWidth; x += 34) {
        bool nearNode = false;
        // Leaves out dots closer than 70 to a node's centre. Around the first node at 106.7 the
        // dots at 42, 76, 110 and 144 are dropped, while 8 and 178 stay.
        for (int j = 0; j < kNodesPerPage; ++j) nearNode = nearNode || std::abs(x - NodeX(j)) < 70;
        if (nearNode) continue;
        // The dot is placed by its left edge, so half its width of 16 is taken off to centre it on
        // x. Its height is measured from the page's middle, as for the nodes, which keeps both on
        // the same curve.
        AddImage(Node(path, "Dot", At::Left, Vector2(x - 8, PathY(x)), Vector2(16, 16)), KitSprite("PathDot"),
                 Color(1, 1, 1, 0.8f));
    }
    // The nodes need no further handling here: each one is already a child of the page and carries
    // its own item component.
    for (int j = 0; j < kNodesPerPage; ++j) MakeNode(page, j);
    return page;
}

// The settings control: a gear that folds out music, sound, rate, social and pause.
void MakeSettings(GameObject* parent) {
    // Half the size of 84 is added to the margin of 24 because the pivot moves to the middle on
    // the next line. The box still ends up 24 from the left and top edges.
    GameObject* holder = Node(parent, "Settings", At::TopLeft, Vector2(24 + 42, -24 - 42), Vector2(84, 84));
    holder->GetComponent<RectTransform>()->SetPivot(Vector2(0.5f, 0.5f));
    auto* anim = holder->AddComponent<Animation>();
    anim->playAutomatically = false;
    auto* settings = holder->AddComponent<LevelSettingButton>();
    settings->openAnim = Clip("UI/LevelMapPanel/SettingsOpen");
    settings->closeAnim = Clip("UI/LevelMapPanel/SettingsClose");
    anim->clips = {settings->openAnim, settings->closeAnim};
    // Every entry starts at the holder's centre, so the five lie on top of each other until
    // something moves them.
    auto item = [&](const char* name, const char* icon, const char* method) {
        return IconButton(holder, name, Tone::Blue, At::Centre, {}, 76, icon, settings, method);
    };
    GameObject* music = item("Music", "Music", "OnMusicClick");
    GameObject* sound = item("Sound", "Sound", "OnSoundClick");
    item("Rate", "Rate", "OnRateClick");
    item("Social", "Social", "OnSocialClick");
    item("Back", "Pause", "OnBackClick");
    // Only music and sound have two pictures. The picture made by IconButton serves as the on
    // state and a second one is added at the same spot for off; comparing the pointers picks which
    // pair of fields to fill.
    for (GameObject* sw : {music, sound}) {
        Transform* icon = sw->transform()->Find("Icon");
        GameObject* off = Node(sw, "Off", At::Centre, Vector2(0, 3), Vector2(46, 46));
        AddImage(off, KitSprite("IconOff"));
        (sw == music ? settings->musicOn : settings->soundOn) = icon->gameObject();
        (sw == music ? settings->musicOff : settings->soundOff) = off;
    }
    // The gear itself stays on top, at the fold's origin.
    IconButton(holder, "Toggle", Tone::Blue, At::Centre, {}, 84, "Settings", settings, "OnToggleClick");
}

// Builds the map from back to front: backdrop, scrolling pages, input mask, then the controls. The
// order of the calls is the drawing order, so a new part has to go in at its proper depth.
bool WriteMap(const std::string& out) {
    GameObject* root = ScreenRoot("LevelMapPanel");
    MakeScreen(root);
    auto* panel = root->AddComponent<LevelMapPanel>();
    panel->panelGroup = UIPanelGroup::Scene;
    panel->backHandleMode = UIPanelBackHandle::Ignore;
    panel->openAnim = Clip("UI/Kit/ScreenOpen");
    panel->closeAnim = Clip("UI/Kit/ScreenClose");
    AddImage(Node(root, "Backdrop", At::Fill), KitSprite("Backdrop"), Color(0.8f, 0.9f, 0.95f, 1), true);

    GameObject* scroll = Node(root, "Scroll", At::Fill);
    // Invisible, but needed twice: the mask takes its shape from it, and it catches drags that
    // start between the nodes.
    AddColour(scroll, Color(0, 0, 0, 0), true);
    scroll->AddComponent<Mask>()->showMaskGraphic = false;
    GameObject* content = Node(scroll, "Content", At::Left, Vector2(0, 0), Vector2(kPageWidth * 2, kPageHeight));
    content->GetComponent<RectTransform>()->SetPivot(Vector2(0, 0.5f));
    auto* rect = scroll->AddComponent<ScrollRect>();
    rect->content = content->GetComponent<RectTransform>();
    // The scrolling object is its own viewport, so the area that clips the pages is also the one
    // the scroll is measured against.
    rect->viewport = scroll->GetComponent<RectTransform>();
    rect->horizontal = true;
    rect->vertical = false;
    rect->movementType = ScrollRect::MovementType::Elastic;
    auto* list = scroll->AddComponent<LevelMapList>();
    // The list and the scroll rect have to share one content object, since the pages are added to
    // it below.
    list->content = rect->content;
    for (int p = 0; p < kPages; ++p) MakePage(content, p);

    // Lies over the pages but under the controls, which are made later. Written inactive and given
    // to the panel to switch.
    GameObject* mask = Node(root, "InputMask", At::Fill);
    AddColour(mask, Color(0, 0, 0, 0), true);
    mask->SetActive(false);
    panel->inputMask = mask;

    // Top bar: settings at the left, the cue collection and the shop at the right.
    MakeSettings(root);
    // Built without a target, unlike the same button on the level list screen; here LevelCueButton
    // on the same object is its only handler.
    GameObject* cue = IconButton(root, "PoolCue", Tone::Blue, At::TopRight, Vector2(-124, -24), 84, "Cue", nullptr, {});
    auto* cueButton = cue->AddComponent<LevelCueButton>();
    // A child of the button, so the hand moves and hides together with it. It hangs from the
    // button's lower edge, reaching from 70 below that edge to 14 above it.
    cueButton->finger = Finger(cue, At::Bottom, Vector2(26, -70));
    panel->poolCueBtn = cue->GetComponent<RectTransform>();
    IconButton(root, "Shop", Tone::Orange, At::TopRight, Vector2(-24, -24), 84, "Shop", panel, "OnShopClick");

    // Double stars turning into stars after a level; they fly to the star mark beside it.
    GameObject* dbl = Node(root, "DoubleStars", At::TopLeft, Vector2(124, -28), Vector2(190, 76));
    AddImage(dbl, KitSprite("Card"));
    auto* view = dbl->AddComponent<LevelPanelDoubleStarView>();
    AddImage(Node(dbl, "Icon", At::Left, Vector2(6, 0), Vector2(64, 64)), DynamicSprite("icon_double_gold"));
    view->starNum = AddText(Node(dbl, "Count", At::Right, Vector2(-14, 0), Vector2(90, 60)), {},
                            {size::heading, true, colour::text, TextAnchor::MiddleRight, true}, "0");
    // Starts exactly over the icon: the icon spans 6 to 70 and the star 14 to 62, both centred at
    // 38.
    GameObject* starImg = Star(dbl, "FlyingStar", At::Left, Vector2(14, 0), 48);
    view->starImg = starImg->GetComponent<RectTransform>();
    // Where the stars land: the star counter's place (the counter itself belongs to the gold panel).
    GameObject* target = Node(root, "StarMark", At::TopLeft, Vector2(330, -34), Vector2(64, 64));
    view->starTarget = target->GetComponent<RectTransform>();
    return Save(root, out, "LevelMapPanel");
}

bool WriteTarget(const std::string& out) {
    GameObject* root = ScreenRoot("LevelTargetPanel");
    auto* panel = root->AddComponent<LevelTargetPanel>();
    // The empty key makes the title plain text, and the panel keeps it in levelTxt below so that
    // it can be changed.
    Dialog d = MakeDialog(root, Vector2(620, 470), {}, "Level 1");
    panel->panelGroup = UIPanelGroup::Dialog;
    // The same two clips that MakeDialog puts into the animation's list; the two places have to
    // name the same paths.
    panel->openAnim = Clip("UI/Kit/DialogOpen");
    panel->closeAnim = Clip("UI/Kit/DialogClose");
    panel->openAudio = Audio("Audio/panel_open");
    panel->levelTxt = d.title;
    // The positive offsets push the button 16 beyond the frame's top right corner.
    GameObject* close = CloseButton(d.frame, At::TopRight, Vector2(16, 16), panel, "ClosePanel");
    // Adds a second call after ClosePanel, so one tap sends both methods to the panel in that
    // order.
    OnClick(close, panel, "onClose");

    Label(d.frame, "Goal", "level_target_goal", At::Top, Vector2(0, -64), Vector2(540, 50),
          {size::body + 2, false, colour::quiet, TextAnchor::MiddleCenter, false});
    GameObject* card = Node(d.frame, "Targets", At::Centre, Vector2(0, 20), Vector2(360, 140));
    AddImage(card, KitSprite("Card"));
    const char* balls[] = {"level_red", "level_yellow", "level_blue"};
    // The balls start at 24, 60 and 96 and are 76 wide, so each covers 40 of the one before it.
    for (int i = 0; i < 3; ++i)
        AddImage(Node(card, "Ball" + std::to_string(i + 1), At::Left, Vector2(24 + i * 36.0f, 0), Vector2(76, 76)),
                 DynamicSprite(balls[i]));
    AddImage(Node(card, "Times", At::Centre, Vector2(40, 0), Vector2(40, 48)), DynamicSprite("times"));
    // The "3" is plain text that the panel can replace through targetTxt.
    panel->targetTxt = AddText(Node(card, "Count", At::Right, Vector2(-20, 0), Vector2(110, 90)), {},
                               {56, true, colour::gold, TextAnchor::MiddleCenter, true}, "3");
    // The last argument is the icon, not a fallback text: it selects the sprite "IconPlay". At a
    // height of 100 the icon gets its full 52.
    GameObject* play = LabelButton(d.frame, "Play", Tone::Green, At::Bottom, Vector2(0, 40), Vector2(340, 100), "play",
                                   panel, "OnPlayBtnClick", "Play");
    // Attached to the play button, so the hint follows it if the button is moved.
    panel->finger = Finger(play, At::Right, Vector2(30, -40));
    return Save(root, out, "LevelTargetPanel");
}

}  // namespace

// The builders stay private to this unit; the result is false when the prefab could not be saved.
bool WriteLevelMapScreen(const std::string& out) { return WriteMap(out); }
bool WriteLevelTargetScreen(const std::string& out) { return WriteTarget(out); }

}  // namespace uikit
