// The tutorial's screens: the focus overlay (a darkness with a hole, a gold frame that closes in,
// a tap area over the control, a pointing finger) and the tutorial game screen (a dark mask, the
// aiming wheel and the force bar, each with a hand that shows the gesture and a short caption).
#include "balls/controls/AimingControls.h"
#include "balls/controls/GameKickForceView.h"
#include "balls/controls/ShotControlAssets.h"
#include "engine/anim/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/guide/GuideFoucsPanel.h"
#include "screens/guide/GuideGamePanel.h"
#include "tools/uikit/Kit.h"
#include "tools/uikit/Screens.h"

using namespace kit;

namespace uikit {

namespace {

RectTransform* RT(GameObject* go) { return go->GetComponent<RectTransform>(); }

bool WriteFocus(const std::string& out) {
    GameObject* root = ScreenRoot("GuideFoucsPanel");
    root->AddComponent<CanvasGroup>();
    auto* panel = root->AddComponent<GuideFoucsPanel>();
    panel->panelGroup = UIPanelGroup::Guide;
    // The tutorial goes on only through its control: the back key does not close it.
    panel->backHandleMode = UIPanelBackHandle::Block;
    panel->clickSound = "button_click";

    GameObject* back = Node(root, "Back", At::Fill);
    auto* dark = back->AddComponent<GuideFoucsBack>();
    dark->color = Color(0, 0, 0, 0);
    dark->raycastTarget = true;  // taps beside the control go nowhere
    panel->back = dark;

    // Under the frame, so with the frame shown a tap on the control is the frame's.
    GameObject* mask = Node(root, "MaskRect", At::Centre, {}, Vector2(100, 100));
    AddColour(mask, Color(1, 1, 1, 0), true);
    OnClick(mask, panel, "OnMaskRectClick");
    panel->maskRect = RT(mask);

    GameObject* frame = Node(root, "FoucsRect", At::Centre, {}, Vector2(170, 170));
    AddImage(frame, KitSprite("FocusFrame"), Color::white, true);
    OnClick(frame, panel, "OnTargetClick");
    panel->foucsRect = RT(frame);
    dark->hole = RT(frame);

    // The finger's tip on the control's centre: the hand hangs below and right of it.
    GameObject* finger = Node(root, "Finger", At::Centre, {}, Vector2(0, 0));
    Finger(finger, At::Centre, Vector2(8, -40));
    finger->SetActive(false);
    panel->finger = finger;
    return Save(root, out, "GuideFoucsPanel");
}

// A hand that plays `clip` on a loop; its relay sits on the same object, where the clip's events land.
GameObject* Hand(GameObject* parent, const char* name, At at, Vector2 pos, const char* clip) {
    GameObject* hand = Node(parent, name, at, pos, Vector2(96, 96));
    auto* anim = hand->AddComponent<Animation>();
    anim->clip = Clip(clip);
    anim->clips = {anim->clip};
    anim->playAutomatically = true;
    GameObject* art = Node(hand, "Art", At::Centre, {}, Vector2(96, 96));
    AddImage(art, KitSprite("IconFinger"));
    return hand;
}

void Caption(GameObject* control, const char* key, At at, Vector2 pos) {
    GameObject* box = Node(control, "Caption", at, pos, Vector2(300, 110));
    AddImage(box, KitSprite("Card"));
    Text* text = AddText(Node(box, "Text", At::Fill, {}, Vector2(-24, -14)), key,
                         {size::body, true, colour::text, TextAnchor::MiddleCenter, false});
    // Long languages shrink rather than spill out of the card.
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = size::small;
    text->resizeTextMaxSize = size::body;
}

bool WriteGuideGame(const std::string& out) {
    GameObject* root = ScreenRoot("GuideGamePanel");
    root->AddComponent<CanvasGroup>();
    auto* panel = root->AddComponent<GuideGamePanel>();
    panel->panelGroup = UIPanelGroup::Scene;
    panel->backHandleMode = UIPanelBackHandle::Ignore;

    GameObject* mask = Node(root, "Mask", At::Fill);
    panel->mask = AddColour(mask, Color(0, 0, 0, 0.55f), true);

    GameObject* wheel = Billiard::ShotControlAssets::PlaceControl("AimWheel", root->transform());
    GameObject* bar = Billiard::ShotControlAssets::PlaceControl("ForceBar", root->transform());
    if (!wheel || !bar) return false;
    // Beside the wheel and the bar, clear of the pockets.
    Caption(wheel, "guide_roll_wheel", At::Right, Vector2(330, 90));
    Caption(bar, "guide_pull_force", At::Left, Vector2(-330, -230));
    panel->kickDirView = wheel;
    panel->kickForceView = bar;

    // The wheel's centre is 62 from the left edge, the bar's 64 from the right; both 40 above the middle.
    GameObject* roll = Hand(root, "KickDirAnim", At::Left, Vector2(14, 130), "UI/GuideGamePanel/WheelHand");
    roll->AddComponent<GuideGamePanelScrollAnimEvent>()->scrollDirView = wheel->GetComponent<Billiard::GameScrollDirView>();
    panel->kickDirAnim = roll;
    GameObject* pull = Hand(root, "KickForceAnim", At::Right, Vector2(-16, 200), "UI/GuideGamePanel/PullHand");
    auto* relay = pull->AddComponent<GuideGamePanelPullAnimEvent>();
    relay->kickForceView = bar->GetComponent<Billiard::GameKickForceView>();
    relay->maxMoveDistance = 300;
    relay->maxForcePercent = 0.8f;
    panel->kickForceAnim = pull;
    return Save(root, out, "GuideGamePanel");
}

}  // namespace

bool WriteGuideScreens(const std::string& out) { return WriteFocus(out) && WriteGuideGame(out); }

}  // namespace uikit
