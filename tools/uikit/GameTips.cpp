// The game screen's tips: the result banners, the fingers over the force bar and the aiming wheel,
// the special-ball cards, the immune marker, the reward icon and the banner placeholder.
#include "balls/controls/AimingControls.h"
#include "balls/controls/GameKickForceView.h"
#include "engine/anim/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/game/GamePanelFingerTips.h"
#include "screens/game/GamePanelTips.h"
#include "tools/uikit/GameParts.h"
#include "tools/uikit/Kit.h"

using namespace kit;

namespace uikit {

// Adds a new Animation on each call, so call it once per object. The clips keep the order of the
// list, and an empty list leaves the default clip unset.
Animation* AddClips(GameObject* go, std::initializer_list<const char*> clips, bool autoPlay) {
    auto* a = go->AddComponent<Animation>();
    a->playAutomatically = autoPlay;
    for (const char* c : clips) a->clips.push_back(Clip(c));
    // front() on an empty vector is undefined, hence the check.
    if (!a->clips.empty()) a->clip = a->clips.front();
    return a;
}

// Returns the same object so that it can wrap a Node call. The banners, cards and reward icon
// later fetch this CanvasGroup to set its alpha, so they need no second one.
GameObject* PassThrough(GameObject* go) {
    go->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    return go;
}

namespace {


// A ribbon across the middle of the table with a glow behind it.
template <class Tip>
void ResultBanner(GameObject* root, const char* name, const char* key, Color glow) {
    GameObject* go = PassThrough(Node(root, name, At::Centre, Vector2(0, 40), Vector2(720, 200)));
    go->AddComponent<Tip>();
    AddClips(go, {"UI/GamePanel/ResultBannerShow"});
    // Invisible until its clip plays: the screen's first frame comes before the banner hides.
    go->GetComponent<CanvasGroup>()->alpha = 0;
    // Made before the ribbon so that it stays behind it. It is 300 high in a banner of 200 and
    // spills over by 50 above and below.
    AddImage(Node(go, "Glow", At::Centre, {}, Vector2(640, 300)), KitSprite("Glow"), glow);
    GameObject* ribbon = Node(go, "Ribbon", At::Centre, {}, Vector2(620, 130));
    AddImage(ribbon, KitSprite("Ribbon"));
    // On a filling node the size is added to the parent's: the ribbon's 620 by 130 leaves 480 by
    // 100 for the title, which keeps it off the ribbon's ends.
    Text* t = AddText(Node(ribbon, "Title", At::Fill, Vector2(0, 8), Vector2(-140, -30)), key,
                      {54, true, colour::text, TextAnchor::MiddleCenter, true});
    t->resizeTextForBestFit = true;
}

void ForceFinger(GameObject* root) {
    // The bar is found by type anywhere under root, so the shot controls must already be in the
    // tree. Without one the tip is skipped and the rest of the screen is still built.
    auto* bar = root->GetComponentInChildren<Billiard::GameKickForceView>();
    if (!bar) return;
    // Two nodes, since the clip moves the finger: the anchor holds the place on the bar, and the
    // inner node starts at zero, so the clip's motion is relative to the anchor. Being a child of
    // the bar, the anchor follows it.
    GameObject* holder = Node(bar->gameObject(), "ForceTipAnchor", At::Top, Vector2(0, -44), Vector2(84, 84));
    GameObject* go = Node(holder, "ForceTip", At::Centre, {}, Vector2(84, 84));
    auto* tip = go->AddComponent<GamePanelChangeForceTip>();
    tip->kickForceView = bar;
    // These two values go with the length of the clip's movement. The tutorial's pull hand uses
    // the same pair, 300 and 0.8.
    tip->maxMoveDistance = 300;  // the clip's pull
    tip->maxForcePercent = 0.8f;
    tip->finger = AddImage(go, KitSprite("IconFinger"));
    tip->finger->color.a = 0;  // the clip fades it in
    AddClips(go, {"UI/GamePanel/FingerForce"});
}

// Works like ForceFinger: the wheel must already be under root, and the anchor keeps the place
// while the inner node is animated.
void WheelFinger(GameObject* root) {
    auto* wheel = root->GetComponentInChildren<Billiard::GameScrollDirView>();
    if (!wheel) return;
    GameObject* holder = Node(wheel->gameObject(), "WheelTipAnchor", At::Centre, Vector2(18, 0), Vector2(84, 84));
    GameObject* go = Node(holder, "WheelTip", At::Centre, {}, Vector2(84, 84));
    auto* tip = go->AddComponent<GamePanelScrollAngleTip>();
    tip->scrollDirView = wheel;
    Image* finger = AddImage(go, KitSprite("IconFinger"));
    // Invisible in the saved screen. Neither clip plays by itself, so a visible finger would rest
    // on the wheel from the start.
    finger->color.a = 0;
    // The tip holds both clips so that it can pick a direction, and the Animation below lists the
    // same two. Keep the paths equal in both places.
    tip->upAnim = Clip("UI/GamePanel/FingerWheelUp");
    tip->downAnim = Clip("UI/GamePanel/FingerWheelDown");
    AddClips(go, {"UI/GamePanel/FingerWheelUp", "UI/GamePanel/FingerWheelDown"});
}

// One card per special-ball kind, in kind order: the ball's picture and what it does.
void BlockCards(GameObject* root) {
    GameObject* go = PassThrough(Node(root, "BlockTips", At::Centre, Vector2(0, 150), Vector2(560, 190)));
    auto* view = go->AddComponent<GamePanelBlockTipView>();
    AddClips(go, {"UI/GamePanel/BlockTipShow"});
    go->GetComponent<CanvasGroup>()->alpha = 0;  // until a card's clip plays
    // Kinds count from 1 but the list from 0: kind 3 uses the picture CardBlockBall3 and the text
    // block_tip_3 and ends up as tips[2]. A new kind needs its sprite and text under the next
    // number.
    for (int kind = 1; kind <= 8; ++kind) {
        const std::string n = std::to_string(kind);
        GameObject* card = Node(go, "Card" + n, At::Fill);
        AddImage(card, KitSprite("Panel"));
        AddImage(Node(card, "Picture", At::Left, Vector2(22, 0), Vector2(150, 150)), KitSprite("CardBlockBall" + n));
        Text* t = AddText(Node(card, "Text", At::Left, Vector2(190, 0), Vector2(340, 150)), "block_tip_" + n,
                          {size::body, true, colour::text, TextAnchor::MiddleLeft, false});
        t->resizeTextForBestFit = true;
        view->tips.push_back(card);
    }
}

void ImmuneMarker(GameObject* root) {
    // The view sits on the holder, which stays active, and only the shield inside is hidden. On
    // the shield itself the view would be inactive along with it.
    GameObject* go = PassThrough(Node(root, "ImmuneTips", At::Fill));
    auto* view = go->AddComponent<GamePanelImmuneTips>();
    GameObject* tip = Node(go, "Shield", At::Centre, {}, Vector2(44, 44));
    AddImage(tip, KitSprite("IconShield"));
    AddClips(tip, {"UI/GamePanel/ImmunePulse"}, true);
    tip->SetActive(false);
    view->tip = tip;
}

void RewardIcon(GameObject* root) {
    GameObject* go = PassThrough(Node(root, "Reward", At::Centre, Vector2(0, 60), Vector2(120, 120)));
    auto* view = go->AddComponent<GamePanelReweadView>();
    view->anim = AddClips(go, {"UI/GamePanel/RewardPop"});
    // Hidden through the group's alpha and not by deactivating, so the object and its view stay
    // active and the clip can bring it in.
    go->GetComponent<CanvasGroup>()->alpha = 0;  // until a reward pops
    AddImage(Node(go, "Glow", At::Centre, {}, Vector2(200, 200)), KitSprite("Glow"), Color(1, 0.9f, 0.5f, 0.7f));
    view->icon = AddImage(Node(go, "Icon", At::Centre, {}, Vector2(96, 96)), DynamicSprite("icon_gold"));
    view->icon->preserveAspect = true;
    view->rewardSound = "reward_pop";
}

}  // namespace

// Call after the shot controls are in the tree. The two fingers attach to the controls themselves,
// the other tips to root, and the result banners come after the cards, the shield and the reward,
// so they are drawn over those.
void MakeGameTips(GameObject* root) {
    ForceFinger(root);
    WheelFinger(root);
    BlockCards(root);
    ImmuneMarker(root);
    RewardIcon(root);
    ResultBanner<GamePanelSuccessTip>(root, "SuccessTip", "tip_success", Color(1, 0.9f, 0.5f, 0.8f));
    ResultBanner<GamePanelAllClearTip>(root, "AllClearTip", "tip_all_clear", Color(0.6f, 1, 0.7f, 0.8f));
    ResultBanner<GamePanelFailureTip>(root, "FailureTip", "tip_failure", Color(1, 0.4f, 0.4f, 0.7f));
    // Has no size and no picture of its own; it only marks the place at the bottom edge and
    // carries the view.
    Node(root, "BannerView", At::Bottom, {}, Vector2(0, 0))->AddComponent<GamePanelBannerView>();
}

}  // namespace uikit
