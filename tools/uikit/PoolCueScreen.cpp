// The cue collection: the list of cues down the left with previous and next buttons, the
// selected cue's model turning over a card at the top right (drag to spin it), its stats below
// and, beside them, the unlock-or-upgrade control with its fragment bar and the equip button.
#include <cmath>

#include "engine/render/Light.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "flow/cues/PoolCueInfo.h"
#include "framework/localisation/TextMultipleLanguages.h"
#include "screens/kit/KitButtonPress.h"
#include "screens/poolcue/PoolCueButtons.h"
#include "screens/poolcue/PoolCueList.h"
#include "screens/poolcue/PoolCueModelView.h"
#include "screens/poolcue/PoolCuePanel.h"
#include "tools/uikit/Kit.h"
#include "tools/uikit/ModelCameras.h"
#include "tools/uikit/Screens.h"

using namespace kit;

namespace uikit {

namespace {

// Goes to both the model view and ModelCamera; with two different values the models would be on a
// layer that the camera's mask leaves out.
constexpr int kPreviewLayer = 5;  // drawn by the screen's model camera only
constexpr float kCueLength = 1.448f;  // cue models start at the tip and run back along -Z

RectTransform* RT(GameObject* go) { return go->GetComponent<RectTransform>(); }

// Text that may not wrap, sized by best fit between 10 and `largest`. Pass at least 10, or the
// maximum falls below the minimum.
void FitOneLine(Text* t, int largest) {
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    t->resizeTextForBestFit = true;
    t->resizeTextMaxSize = largest;
    t->resizeTextMinSize = 10;
}

// A frame of four bars around a cell.
GameObject* Frame(GameObject* parent, Color c, float t) {
    GameObject* f = Node(parent, "Selected", At::Fill, {}, Vector2(6, 6));
    struct Side {
        const char* name;
        Vector2 min, max, size;
    };
    // Each bar stretches along its edge through its anchors, so its size on that axis is 0 and `t`
    // is its thickness: Top runs from (0, 1) to (1, 1) with size (0, t).
    const Side sides[] = {{"Top", {0, 1}, {1, 1}, {0, t}}, {"Bottom", {0, 0}, {1, 0}, {0, t}},
                          {"Left", {0, 0}, {0, 1}, {t, 0}}, {"Right", {1, 0}, {1, 1}, {t, 0}}};
    for (const Side& side : sides) {
        RectTransform* bar = RT(Node(f, side.name, At::Centre, {}, side.size));
        bar->SetAnchorMin(side.min);
        bar->SetAnchorMax(side.max);
        // The pivot is the middle of the anchors, (0.5, 1) for Top and (0, 0.5) for Left. With the
        // position at zero the bar then lies just inside its edge, and a larger `t` grows inwards.
        bar->SetPivot((side.min + side.max) * 0.5f);
        bar->SetAnchoredPosition(Vector2(0, 0));
        AddColour(bar->gameObject(), c, false);
    }
    return f;
}

// Builds the row that MakeList gives the list as its template. One cell holds both the unlocked
// and the locked look plus the equipped, upgradable and selected marks, each handed to
// PoolCueItem. Nothing is switched off here, so the template is saved with all of them active.
GameObject* CueCell(GameObject* list) {
    GameObject* cell = Node(list, "Cell", At::Top, {}, Vector2(330, 92));
    AddImage(cell, KitSprite("Card"), Color::white, true);
    auto* item = cell->AddComponent<PoolCueItem>();
    GameObject* unlocked = Node(cell, "Unlocked", At::Fill);
    item->unlockObj = unlocked;
    item->unlockIcon = AddImage(Node(unlocked, "Icon", At::Left, Vector2(10, 0), Vector2(76, 76)), DynamicSprite("icon_cue1"));
    GameObject* locked = Node(cell, "Locked", At::Fill);
    item->lockObj = locked;
    // Same place, size and starting sprite as the unlocked icon, only darkened by the tint, so the
    // picture doesn't jump when one look replaces the other.
    item->lockIcon = AddImage(Node(locked, "Icon", At::Left, Vector2(10, 0), Vector2(76, 76)), DynamicSprite("icon_cue1"),
                              Color(0.45f, 0.5f, 0.6f, 1));
    AddImage(Node(locked, "Lock", At::Left, Vector2(56, -18), Vector2(34, 34)), KitSprite("IconLock"));
    // The name fills the space between icon and badge: the icon ends at 10 + 76 = 86, the name
    // runs from 100 to 270, and the badge starts at 330 - 12 - 48 = 270.
    Text* name = AddText(Node(cell, "Name", At::Left, Vector2(100, 0), Vector2(170, 60)), {},
                         {size::body, true, colour::text, TextAnchor::MiddleLeft, true}, "-");
    name->resizeTextForBestFit = true;  // up to two lines, shrinking as far as it must
    name->resizeTextMaxSize = size::body;
    name->resizeTextMinSize = 10;
    name->gameObject()->AddComponent<TextMultipleLanguages>();
    item->nameTxt = name;
    GameObject* equip = Node(cell, "Equipped", At::Right, Vector2(-12, 0), Vector2(48, 48));
    AddImage(equip, KitSprite("Badge"), colour::green);
    AddImage(Node(equip, "Mark", At::Fill, {}, Vector2(-12, -12)), KitSprite("IconShield"));
    item->equipObj = equip;
    GameObject* red = Node(cell, "Upgradable", At::TopRight, Vector2(4, 4), Vector2(26, 26));
    AddImage(red, KitSprite("Badge"), colour::red);
    item->redTip = red;
    // Made last so that the frame draws over the other parts of the cell.
    item->selectObj = Frame(cell, colour::gold, 5);
    return cell;
}

void MakeList(GameObject* root) {
    GameObject* box = Node(root, "Cues", At::TopLeft, Vector2(24, -110), Vector2(378, 586));
    AddImage(box, KitSprite("Panel"));
    // The box leaves 84 above the view and 586 - 84 - 418 = 84 below it, room for a 64 button set
    // 10 from the edge at either end. A row takes 92 + 8 = 100, so four rows fit and 18 of the
    // fifth shows, a hint that the list goes on.
    GameObject* view = Node(box, "List", At::Top, Vector2(0, -84), Vector2(346, 418));
    // A Mask clips by the graphic on its own object, so the view needs this fill as well as the
    // component.
    AddColour(view, Color(0, 0, 0, 0.2f), true);
    view->AddComponent<Mask>();
    GameObject* content = Node(view, "Content", At::Top, {}, Vector2(346, 418));
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = RT(content);
    scroll->viewport = RT(view);
    scroll->horizontal = false;
    scroll->vertical = true;
    auto* list = view->AddComponent<PoolCueList>();
    list->layout = ListViewBase::Layout::Vertical;
    list->spacing = Vector2(0, 8);
    list->scrollRect = scroll;
    list->content = RT(content);
    list->itemTemplate = CueCell(content);
    // The buttons call the list's methods by name, so the list has to exist first, and renaming a
    // handler in PoolCueList means changing the string here too.
    GameObject* up = IconButton(box, "Previous", Tone::Blue, At::Top, Vector2(0, -10), 64, "Up", list, "OnPreButtonClick");
    GameObject* down = IconButton(box, "Next", Tone::Blue, At::Bottom, Vector2(0, 10), 64, "Down", list, "OnNextButtonClick");
    list->preBtn = up;
    list->nextBtn = down;
}

// The preview card: the model lies across it, its middle at the card's centre, and turns about
// the card's upright axis when dragged.
GameObject* MakePreview(GameObject* root) {
    // Pinned to the right edge, while the info card below is pinned to the left. Their left edges
    // meet on a canvas 1280 wide, 1280 - 24 - 830 = 426, and drift apart at other widths.
    GameObject* card = Node(root, "Preview", At::TopRight, Vector2(-24, -110), Vector2(830, 330));
    AddImage(card, KitSprite("Card"), Color::white, true);
    AddImage(Node(card, "Glow", At::Centre, {}, Vector2(520, 300)), KitSprite("Glow"), Color(1, 1, 1, 0.35f));
    auto* view = card->AddComponent<PoolCueModelView>();
    // Display sits at the card's centre and Model is offset inside it, so turning Display spins
    // the cue about its own middle rather than about its tip.
    GameObject* display = Node(card, "Display", At::Centre);
    GameObject* self = Node(display, "Model", At::Centre);
    constexpr float kRise = 12;  // degrees above the horizontal, tip up
    const float rad = kRise * 3.14159265f / 180;
    // Half the cue's length as shown, 1.448 * 330 / 2, about 239. If the models are shown at
    // another scale this number must follow, or the middle leaves the centre.
    const float half = kCueLength * 330 / 2;  // the shipped rows show cues at scale 330
    // The pitch of -12 lifts the local +Z axis and the yaw of 90 turns it to the right, so the tip
    // points right and up while the body, running back along -Z, goes left and down.
    self->transform()->SetLocalEulerAngles(Vector3(-kRise, 90, 0));
    // The model's origin is its tip, so the node moves half a length along the tip's direction, to
    // about (234, 50). The other end then falls near (-234, -50), which leaves the middle on the
    // centre.
    RT(self)->SetAnchoredPosition(Vector2(std::cos(rad), std::sin(rad)) * half);
    view->displayRoot = RT(display);
    view->selfRootNode = RT(self);
    view->renderLayer = kPreviewLayer;
    view->allowDragRotation = true;
    Label(card, "Hint", {}, At::Bottom, Vector2(0, 8), Vector2(60, 24), {size::small, false, colour::quiet}, "< >");
    return card;
}

// Hands the value's text back through `value`, here a field of PoolCueInfo, so the row needs no
// lookup later. The label is given a key; the value has only its starting text.
GameObject* StatRow(GameObject* parent, const char* name, const std::string& key, float y, Ref<Text>& value) {
    GameObject* row = Node(parent, name, At::TopLeft, Vector2(24, y), Vector2(220, 36));
    Text* label = AddText(Node(row, "Label", At::Left, {}, Vector2(140, 36)), key,
                          {size::body, false, colour::quiet, TextAnchor::MiddleLeft, false});
    FitOneLine(label, size::body);
    value = AddText(Node(row, "Value", At::Right, {}, Vector2(70, 36)), {},
                    {size::body, true, colour::gold, TextAnchor::MiddleRight, true}, "40");
    return row;
}

void MakeInfo(GameObject* root) {
    // Lines up with its neighbours by arithmetic: the preview ends at 110 + 330 = 440, 16 above
    // this card, and the card's bottom at 456 + 240 = 696 matches the list's at 110 + 586. Moving
    // one card means redoing the others.
    GameObject* card = Node(root, "Info", At::TopLeft, Vector2(426, -456), Vector2(500, 240));
    AddImage(card, KitSprite("Panel"));
    auto* info = card->AddComponent<PoolCueInfo>();
    info->nameText = AddText(Node(card, "Name", At::Top, Vector2(30, -14), Vector2(330, 44)), {},
                             {size::heading, true, colour::text, TextAnchor::MiddleLeft, true}, "-");
    FitOneLine(info->nameText.get(), size::heading);
    info->nameText->gameObject()->AddComponent<TextMultipleLanguages>();
    info->rankImage = AddImage(Node(card, "Rank", At::TopLeft, Vector2(22, -14), Vector2(44, 44)), DynamicSprite("Rank_01"));
    info->levelText = AddText(Node(card, "Level", At::TopRight, Vector2(-22, -16), Vector2(90, 40)), {},
                              {size::body, true, colour::gold, TextAnchor::MiddleRight, true}, "Lv. 1");
    // Rows are 36 high and step by 40, which leaves 4 between them.
    StatRow(card, "Power", "cue_power", -70, info->powerText);
    StatRow(card, "Aim", "cue_aim", -110, info->aimText);
    StatRow(card, "Spin", "cue_spin", -150, info->rotText);
    info->skillText = AddText(Node(card, "Skill", At::TopRight, Vector2(-20, -70), Vector2(220, 150)), {},
                              {size::small, false, colour::text, TextAnchor::UpperLeft, false}, "-");
    // FitOneLine isn't used here because it would stop the text from wrapping; the description may
    // need several lines in its 220 by 150 box.
    info->skillText->resizeTextForBestFit = true;
    info->skillText->resizeTextMaxSize = size::small;
    info->skillText->gameObject()->AddComponent<TextMultipleLanguages>();
}

// One look of the upgrade control: a button face with a label, a star and the star price.
GameObject* UpgradeFace(GameObject* control, const char* name, Tone tone, const std::string& key) {
    // The four faces share one place and size, so a later one covers an earlier one while both are
    // active. The face carries only its label, from 12 to 152; the price is a separate node of the
    // control that starts at 296 - 12 - 124 = 160.
    GameObject* face = Node(control, name, At::Bottom, {}, Vector2(296, 76));
    // A tone other than Green gets the grey sprite, so Tone::Blue would come out grey as well.
    AddImage(face, KitSprite(tone == Tone::Green ? "ButtonGreen" : "ButtonGrey"));
    Text* label = AddText(Node(face, "Label", At::Left, Vector2(12, 2), Vector2(140, 60)), key,
                          {size::button, true, colour::text, TextAnchor::MiddleCenter, true});
    FitOneLine(label, size::button);
    return face;
}

void MakeControls(GameObject* root, PoolCuePanel* panel) {
    GameObject* card = Node(root, "Controls", At::TopRight, Vector2(-24, -456), Vector2(318, 240));
    AddImage(card, KitSprite("Panel"));

    // The 136 of height holds the 44 bar at the top and a 76 face at the bottom, with 16 between
    // them.
    GameObject* control = Node(card, "Upgrade", At::Top, Vector2(0, -12), Vector2(296, 136));
    // Alpha 0 keeps this rectangle invisible; what shows is the bar and the faces inside it.
    AddColour(control, Color(0, 0, 0, 0), true);
    control->AddComponent<KitButtonPress>();
    auto* up = control->AddComponent<PoolCueUpgradeButton>();
    // The fragment bar: a track, and the fill (green when there are enough) inside a mask as wide
    // as the part filled.
    GameObject* track = Node(control, "FragBar", At::Top, Vector2(0, 0), Vector2(296, 44));
    AddImage(track, KitSprite("BarTrack"));
    auto fill = [&](const char* name, Color c) {
        // Mask and bar both start at 288, the track's 296 less 4 at each end. The bar keeps its
        // own width inside the mask, so narrowing the mask cuts it instead of squashing it: a mask
        // 144 wide shows the left half. The inner bar is returned, and the mask is its parent.
        GameObject* mask = Node(track, name, At::Left, Vector2(4, 0), Vector2(288, 36));
        // Hides the white graphic added next while still using its shape to clip.
        mask->AddComponent<Mask>()->showMaskGraphic = false;
        AddColour(mask, Color(1, 1, 1, 1), false);
        GameObject* bar = Node(mask, "Fill", At::Left, {}, Vector2(288, 36));
        AddImage(bar, KitSprite("BarFill"), c);
        return bar;
    };
    up->looks.fragFull = fill("Enough", colour::green);
    up->looks.fragLock = fill("Short", colour::orange);
    AddImage(Node(track, "Icon", At::Left, Vector2(-6, 0), Vector2(48, 48)), DynamicSprite("icon_frag_cue1"));
    // Made after both fills so that the count stays readable on top of them.
    up->looks.fragNumTxt = AddText(Node(track, "Count", At::Fill, Vector2(16, 0), Vector2(-40, 0)), {},
                                   {size::body, true, colour::text, TextAnchor::MiddleCenter, true}, "0/10");
    up->looks.upFull = UpgradeFace(control, "UpgradeReady", Tone::Green, "cue_upgrade");
    up->looks.upLock = UpgradeFace(control, "UpgradeShort", Tone::Grey, "cue_upgrade");
    up->unLockBtn = UpgradeFace(control, "UnlockReady", Tone::Green, "cue_unlock");
    up->unLockUnvalidBtn = UpgradeFace(control, "UnlockShort", Tone::Grey, "cue_unlock");
    // Starts hidden, unlike the four faces, which are saved active.
    GameObject* ad = Node(control, "Video", At::Bottom, {}, Vector2(60, 60));
    AddImage(ad, DynamicSprite("icon_video"));
    ad->SetActive(false);
    up->looks.upAd = ad;
    // One price serves all the faces; it is made after them so that it draws over whichever is
    // showing.
    GameObject* price = Node(control, "Price", At::BottomRight, Vector2(-12, 14), Vector2(124, 50));
    AddImage(Node(price, "Star", At::Left, {}, Vector2(44, 44)), KitSprite("Star"));
    up->looks.glodCostTxt = AddText(Node(price, "Count", At::Right, {}, Vector2(72, 50)), {},
                                    {size::button, true, colour::text, TextAnchor::MiddleCenter, true}, "10");
    panel->levelUpBtn = RT(control);

    // No target or method is passed, unlike the list's buttons; the PoolCueEquipButton component
    // is attached instead.
    GameObject* equip = Button(card, "Equip", Tone::Blue, At::Bottom, Vector2(0, 14), Vector2(296, 72), nullptr, {});
    Text* label = AddText(Node(equip, "Label", At::Fill, Vector2(0, 2), Vector2(-24, 0)), "cue_equip",
                          {size::button, true, colour::text, TextAnchor::MiddleCenter, true});
    FitOneLine(label, size::button);
    equip->AddComponent<PoolCueEquipButton>();
    panel->equipBtn = RT(equip);
}

}  // namespace

// Builds the whole tree in memory and writes it out at the end; the result is whatever Save
// returns. The panel component comes early because the later steps store their buttons in it.
bool WritePoolCueScreen(const std::string& out) {
    GameObject* root = InertScreenRoot("PoolCuePanel");
    MakeScreen(root);
    auto* panel = root->AddComponent<PoolCuePanel>();
    panel->panelGroup = UIPanelGroup::Dialog;
    panel->openAnim = Clip("UI/Kit/ScreenOpen");
    panel->closeAnim = Clip("UI/Kit/ScreenClose");
    // Siblings draw in order, so the full-screen backdrop has to come before the other parts.
    AddImage(Node(root, "Backdrop", At::Fill), KitSprite("Backdrop"), Color(0.55f, 0.62f, 0.78f, 1), true);

    GameObject* ribbon = Node(root, "Ribbon", At::Top, Vector2(0, -10), Vector2(520, 92));
    AddImage(ribbon, KitSprite("Ribbon"));
    Text* title = AddText(Node(ribbon, "Title", At::Fill, Vector2(0, 8), Vector2(-120, -20)), "cues_title",
                          {size::heading, true, colour::text, TextAnchor::MiddleCenter, false});
    title->material = kit::Material("Configs/Lanauage/Materials/Outline");
    FitOneLine(title, size::heading);
    GameObject* close = CloseButton(root, At::TopRight, Vector2(-30, -30), nullptr, {});
    close->AddComponent<PoolCueCloseButton>();
    panel->backBtn = RT(close);

    MakeList(root);
    GameObject* preview = MakePreview(root);
    MakeInfo(root);
    MakeControls(root, panel);

    // Has to follow MakePreview, since the card's rectangle becomes the camera's viewport.
    GameObject* camera = ModelCamera(root, preview, kPreviewLayer);
    // The view was made before its light existed, so this link is filled in last. The name is the
    // one ModelCamera gives the child.
    preview->GetComponent<PoolCueModelView>()->renderLight =
        Ref<Light>(camera->transform()->Find("ModelLight")->gameObject()->GetComponent<Light>());
    return Save(root, out, "PoolCuePanel");
}

}  // namespace uikit
