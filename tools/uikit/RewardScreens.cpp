// The star counter, the more-stars dialog, the award dialog and the new-cue choice.
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/rewards/GoldPanels.h"
#include "screens/rewards/ItemAwardPanel.h"
#include "screens/rewards/NewPoolCueSelect.h"
#include "tools/uikit/Dialogs.h"
#include "tools/uikit/GameParts.h"
#include "tools/uikit/Kit.h"
#include "tools/uikit/Screens.h"

using namespace kit;

namespace uikit {

namespace {

// The cells, the cue cards and AddModelCamera must all get this same number, or the models and
// their camera end up on different layers.
constexpr int kModelLayer = 5;  // "UI": drawn by the screen's own model camera

RectTransform* RT(GameObject* go) { return go->GetComponent<RectTransform>(); }

// The panel is added before the buttons because they call its methods by name; the "x10" below is
// only starting text, replaceable through goldTxt.
bool WriteMoreGold(const std::string& out) {
    GameObject* root = ScreenRoot("MoreGoldPanel");
    auto* panel = DialogPanel<MoreGoldPanel>(root);
    Dialog d = MakeDialog(root, Vector2(600, 440), "more_stars_title");
    Label(d.frame, "Message", "more_stars_message", At::Top, Vector2(0, -66), Vector2(520, 80),
          {size::body + 2, false, colour::text, TextAnchor::MiddleCenter, false});
    GameObject* reward = Node(d.frame, "Reward", At::Centre, Vector2(0, 0), Vector2(300, 110));
    AddImage(Node(reward, "Glow", At::Centre, Vector2(-60, 0), Vector2(200, 200)), KitSprite("Glow"),
             Color(1, 0.9f, 0.5f, 0.6f));
    Star(reward, "Star", At::Centre, Vector2(-60, 0), 100);
    panel->goldTxt = AddText(Node(reward, "Count", At::Centre, Vector2(60, 0), Vector2(160, 80)), {},
                             {52, true, colour::gold, TextAnchor::MiddleLeft, true}, "x10");
    GameObject* video = Button(d.frame, "Video", Tone::Green, At::Bottom, Vector2(0, 34), Vector2(320, 90), panel,
                               "OnVideoClick");
    AddImage(Node(video, "Icon", At::Left, Vector2(22, 2), Vector2(56, 56)), DynamicSprite("icon_video"));
    // With At::Fill the size is added to the parent's, so the label is 320 - 100 = 220 wide.
    // Shifted by 34 it runs from 84 to 304, clear of the icon, which ends at 22 + 56 = 78.
    Label(video, "Label", "more_stars_watch", At::Fill, Vector2(34, 2), Vector2(-100, 0),
          {size::button, true, colour::text, TextAnchor::MiddleCenter, true});
    CloseButton(d.frame, At::TopRight, Vector2(16, 16), panel, "OnCloseClick");
    return Save(root, out, "MoreGoldPanel");
}

// One award cell: an item with its count, a fragment card, or the holder of a turning cue.
GameObject* AwardCell(GameObject* row, int i) {
    // Cells are 136 wide and step by 150, a gap of 14, so four take 3 * 150 + 136 = 586, the row
    // width set in WriteItemAward. Names count from one: i = 0 gives "Cell1".
    GameObject* cell = Node(row, "Cell" + std::to_string(i + 1), At::Left, Vector2(i * 150.0f, 0), Vector2(136, 170));
    auto* node = cell->AddComponent<ItemAwardNode>();
    node->modelLayer = kModelLayer;
    GameObject* item = Node(cell, "Item", At::Fill);
    AddImage(item, KitSprite("Card"));
    node->iconImg = AddImage(Node(item, "Icon", At::Centre, Vector2(0, 16), Vector2(96, 96)), DynamicSprite("icon_gold"));
    // Keeps an icon that isn't square from being stretched to the 96 by 96 box.
    node->iconImg->preserveAspect = true;
    node->numTxt = AddText(Node(item, "Count", At::Bottom, Vector2(0, 8), Vector2(130, 40)), {},
                           {30, true, colour::text, TextAnchor::MiddleCenter, true}, "x1");
    node->itemBox = item;
    // Covers the same area as Item and is switched off below, so a cell starts out in its plain
    // item look.
    GameObject* card = Node(cell, "Fragment", At::Fill);
    AddImage(card, KitSprite("ButtonBlue"), Color(0.85f, 0.55f, 1, 1));
    node->cardIconImg = AddImage(Node(card, "Icon", At::Centre, Vector2(0, 16), Vector2(96, 96)), DynamicSprite("icon_gold"));
    node->cardIconImg->preserveAspect = true;
    node->cardNumTxt = AddText(Node(card, "Count", At::Bottom, Vector2(0, 8), Vector2(130, 40)), {},
                               {30, true, colour::text, TextAnchor::MiddleCenter, true}, "x1");
    card->SetActive(false);
    node->cardBox = card;
    // The node's scale sizes the model: a cue of about 1.5 units comes to about 150, which fits
    // along the cell's height of 170 but not across its width of 136.
    GameObject* cue = Node(cell, "Cue", At::Centre, {}, Vector2(10, 10));
    // Cue models are about 1.5 units long: at this scale one fits the cell.
    RT(cue)->SetLocalScale(Vector3(100, 100, 100));
    node->poolCueNode = RT(cue);
    return cell;
}

bool WriteItemAward(const std::string& out) {
    GameObject* root = ScreenRoot("ItemAwardPanel");
    auto* panel = DialogPanel<ItemAwardPanel>(root);
    Dialog d = MakeDialog(root, Vector2(680, 440), "award_title");
    GameObject* glow = Node(d.frame, "Glow", At::Centre, Vector2(0, 20), Vector2(560, 360));
    AddImage(glow, KitSprite("Glow"), Color(1, 0.9f, 0.5f, 0.45f));
    // Four cells, centred as a row.
    GameObject* row = Node(d.frame, "Cells", At::Centre, Vector2(0, 20), Vector2(586, 170));
    // AwardCell fills in the fields of its own node, and the panel isn't given the cells here, so
    // the returned object is dropped.
    for (int i = 0; i < 4; ++i) AwardCell(row, i);
    LabelButton(d.frame, "Claim", Tone::Green, At::Bottom, Vector2(0, 30), Vector2(300, 86), "award_claim", panel,
                "ClosePanel");
    // The row, not the whole dialog, is the camera's area, since the cue holders are all inside
    // its cells.
    AddModelCamera(root, row, kModelLayer);
    return Save(root, out, "ItemAwardPanel");
}

// Builds one of the two choices. The whole card is a button that calls `method` on `panel`, and
// `item` returns the new component so that WriteNewCue can link it.
GameObject* CueCard(GameObject* parent, const std::string& name, Vector2 at, const std::string& caption,
                    NewPoolCueItem*& item, Object* panel, const std::string& method) {
    GameObject* card = Button(parent, name, Tone::Blue, At::Centre, at, Vector2(250, 300), panel, method);
    item = card->AddComponent<NewPoolCueItem>();
    item->modelLayer = kModelLayer;
    Label(card, "Caption", caption, At::Top, Vector2(0, -12), Vector2(220, 40),
          {size::body, true, colour::text, TextAnchor::MiddleCenter, true});
    GameObject* well = Node(card, "Well", At::Centre, Vector2(0, -6), Vector2(210, 190));
    AddImage(well, KitSprite("Card"));
    // Has to come after the well, because it overlaps the well's top left corner: the well starts
    // 20 from the card's left and 61 from its top, while the badge covers 14 to 70 and 56 to 112.
    GameObject* rank = Node(card, "Rank", At::TopLeft, Vector2(14, -56), Vector2(56, 56));
    item->rankIcon = AddImage(rank, DynamicSprite("Rank_01"));
    item->rankIcon->preserveAspect = true;
    GameObject* models = Node(well, "Model", At::Centre, {}, Vector2(10, 10));
    // A cue 1.448 long comes to about 188 at this scale, just inside the 210 by 190 well.
    RT(models)->SetLocalScale(Vector3(130, 130, 130));
    item->modelContainer = RT(models);
    GameObject* tick = Node(card, "Picked", At::Bottom, Vector2(0, 10), Vector2(200, 44));
    AddImage(tick, KitSprite("ButtonGreen"));
    Label(tick, "Label", "new_cue_picked", At::Fill, Vector2(0, 2), Vector2(-16, 0),
          {size::body, true, colour::text, TextAnchor::MiddleCenter, true});
    // Hidden on both cards at first, so neither looks picked until its equipObj is switched on.
    tick->SetActive(false);
    item->equipObj = tick;
    return card;
}

bool WriteNewCue(const std::string& out) {
    GameObject* root = ScreenRoot("NewPoolCueSelect");
    auto* panel = DialogPanel<NewPoolCueSelect>(root);
    // Back is set to Block and no CloseButton is made here, so the Confirm button below is the
    // control that calls OnCloseClick.
    panel->backHandleMode = UIPanelBackHandle::Block;
    Dialog d = MakeDialog(root, Vector2(700, 560), "new_cue_title");
    Label(d.frame, "Message", "new_cue_message", At::Top, Vector2(0, -62), Vector2(620, 50),
          {size::body, false, colour::text, TextAnchor::MiddleCenter, false});
    GameObject* cards = Node(d.frame, "Cards", At::Centre, Vector2(0, 0), Vector2(600, 300));
    // CueCard sets these through its reference parameter, so they are null until its two calls
    // return and are passed to the panel only after that.
    NewPoolCueItem* pre = nullptr;
    NewPoolCueItem* fresh = nullptr;
    // Centres at -150 and 150 with cards 250 wide leave a gap of 50 between them.
    CueCard(cards, "Equipped", Vector2(-150, 0), "new_cue_current", pre, panel, "OnPrePoolClick");
    CueCard(cards, "New", Vector2(150, 0), "new_cue_new", fresh, panel, "OnNewPoolClick");
    panel->prePool = pre;
    panel->newPool = fresh;
    LabelButton(d.frame, "Confirm", Tone::Green, At::Bottom, Vector2(0, 30), Vector2(300, 86), "new_cue_confirm", panel,
                "OnCloseClick", "Play");
    AddModelCamera(root, cards, kModelLayer);
    return Save(root, out, "NewPoolCueSelect");
}

}  // namespace

// Unlike the Write functions, this adds a part under the caller's parent and saves nothing;
// writing it out is left to the caller.
GameObject* MakeGoldCounter(GameObject* parent) {
    GameObject* counter = Node(parent, "GoldCounter", At::Right, {}, Vector2(210, 72));
    auto* panel = counter->AddComponent<CommonGoldPanel>();
    AddImage(counter, KitSprite("Card"), Color::white, true);
    GameObject* star = Star(counter, "Star", At::Left, Vector2(4, 2), 64);
    panel->starTarget = RT(star);
    panel->countTxt = AddText(Node(counter, "Count", At::Left, Vector2(76, 0), Vector2(124, 60)), {},
                              {36, true, colour::text, TextAnchor::MiddleLeft, true}, "0");
    // Centred on the fixed star to within a unit: the star's middle is at 4 + 32 = 36 and the
    // glow's at -28 + 65 = 37. If the star moves, this offset must move too.
    GameObject* burst = Node(counter, "Burst", At::Left, Vector2(-28, 2), Vector2(130, 130));
    AddImage(burst, KitSprite("Glow"), Color(1, 0.9f, 0.5f, 1));
    burst->SetActive(false);
    panel->starEff = burst;
    // A second star, hidden at first and stored as starImg; the fixed one above is starTarget.
    GameObject* flying = Star(counter, "FlyingStar", At::Centre, {}, 56);
    flying->SetActive(false);
    panel->starImg = RT(flying);
    return counter;
}

// Stops at the first failure: if WriteItemAward returns false, WriteNewCue isn't run, while the
// dialog already saved stays written.
bool WriteRewardScreens(const std::string& out) { return WriteMoreGold(out) && WriteItemAward(out) && WriteNewCue(out); }

}  // namespace uikit
