// The game screen: level and moves at the top left, the score bar at the top centre, the targets
// and the pause button at the top right, the combo and "amazing" banners and the ball ring.
#include "balls/controls/ShotControlAssets.h"
#include "engine/anim/Animation.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/props/GameCleanBallHand.h"
#include "flow/props/GameCleanRandomBallView.h"
#include "flow/props/GamePropButtons.h"
#include "flow/props/GamePutBallHand.h"
#include "screens/game/GamePanel.h"
#include "tools/uikit/GameParts.h"
#include "tools/uikit/Kit.h"
#include "tools/uikit/Screens.h"

using namespace kit;

namespace uikit {

namespace {

// Forwards to AddClips with the same default. The order of the paths matters at each call: for the
// heart in the level box HeartBeat comes first, so it becomes the default clip and HeartBreak is
// only in the list.
Animation* AnimationWith(GameObject* go, std::initializer_list<const char*> clips, bool autoPlay = false) {
    return AddClips(go, clips, autoPlay);
}

// The callers use the result unchecked, so `go` must already have a RectTransform.
RectTransform* RT(GameObject* go) { return go->GetComponent<RectTransform>(); }

// Builds two boxes under one full-screen holder and points the view at the parts it drives. The
// names "Targets" and "LevelBox" matter beyond this method: MakeProps finds the level box by that
// path.
void MakeTargets(GameObject* root, GamePanel* panel) {
    GameObject* holder = Node(root, "Targets", At::Fill);
    auto* view = holder->AddComponent<GameTargetView>();
    // The same four clips are listed again on the Animation components of the heart and the target
    // box below. A path changed here has to change there too, or the view and the component hold
    // different clips.
    view->heartAnimNormal = Clip("UI/GamePanel/HeartBeat");
    view->heartAnimSpecial = Clip("UI/GamePanel/HeartBreak");
    view->targetOpen = Clip("UI/GamePanel/TargetOpen");
    view->targetComplete = Clip("UI/GamePanel/TargetComplete");
    view->heartBrokenSound = "heart_spend";

    // Level and moves.
    GameObject* level = Node(holder, "LevelBox", At::TopLeft, Vector2(24, -24), Vector2(250, 116));
    AddImage(level, KitSprite("Card"));
    view->levelTxt = AddText(Node(level, "Level", At::Top, Vector2(0, -8), Vector2(230, 38)), "level_caption",
                             {28, true, colour::gold, TextAnchor::MiddleCenter, true});
    GameObject* heart = Heart(level, "Heart", At::Bottom, Vector2(-58, 8), 64);
    view->heartAnim = AnimationWith(heart, {"UI/GamePanel/HeartBeat", "UI/GamePanel/HeartBreak"});
    Label(level, "MovesLabel", "moves", At::Bottom, Vector2(40, 42), Vector2(130, 26),
          {size::small, false, colour::quiet, TextAnchor::MiddleCenter, false});
    view->stepTxt = AddText(Node(level, "Moves", At::Bottom, Vector2(40, 4), Vector2(130, 44)), {},
                            {40, true, colour::text, TextAnchor::MiddleCenter, true}, "10");
    // The view and the panel both get the rect of this one visible heart, the panel a few lines
    // down, so moving it moves the landing point for both.
    view->heartTarget = RT(heart);
    // Same anchor, offset and size as the heart above, so it lies exactly over it. It is a
    // separate object so that it can move while the real heart stays in place.
    GameObject* flyHeart = Heart(level, "FlyingHeart", At::Bottom, Vector2(-58, 8), 64);
    flyHeart->SetActive(false);
    view->heartImg = RT(flyHeart);
    panel->heartTarget = RT(heart);

    // Targets potted over the target count.
    GameObject* targets = Node(holder, "TargetBox", At::TopRight, Vector2(-120, -24), Vector2(230, 100));
    AddImage(targets, KitSprite("Card"));
    // TargetOpen is first and so is the default clip. Nothing plays by itself here, since autoplay
    // is left off.
    view->targetAnim = AnimationWith(targets, {"UI/GamePanel/TargetOpen", "UI/GamePanel/TargetComplete"});
    AddImage(Node(targets, "Ball", At::Left, Vector2(12, 0), Vector2(70, 70)), DynamicSprite("level_yellow"));
    view->scoreTxt = AddText(Node(targets, "Potted", At::Left, Vector2(84, 0), Vector2(60, 64)), {},
                             {44, true, colour::text, TextAnchor::MiddleRight, true}, "0");
    view->targetTxt = AddText(Node(targets, "Target", At::Left, Vector2(146, 0), Vector2(80, 64)), {},
                              {34, true, colour::quiet, TextAnchor::MiddleLeft, true}, "/5");
    GameObject* done = Node(targets, "Done", At::TopRight, Vector2(10, 10), Vector2(40, 40));
    AddImage(done, KitSprite("Badge"), colour::green);
    done->SetActive(false);
}

void MakeScore(GameObject* root) {
    GameObject* bar = Node(root, "Score", At::Top, Vector2(0, -58), Vector2(440, 34));
    AddImage(bar, KitSprite("BarTrack"));
    auto* view = bar->AddComponent<GameScoreView>();
    // Starts with zero width, an empty bar. Its height of 28 in a track of 34 leaves 3 above and
    // below, the same as the inset of 3 on the left.
    GameObject* fill = Node(bar, "Fill", At::Left, Vector2(3, 0), Vector2(0, 28));
    // With the pivot on the left edge the fill grows only to the right. A centred pivot would
    // spread it both ways and push it out of the track.
    RT(fill)->SetPivot(Vector2(0, 0.5f));
    AddImage(fill, KitSprite("BarFill"));
    view->barMask = RT(fill);
    // Star positions measured from the left edge of the 440 wide bar: 132 is 30 percent of it, 264
    // is 60 percent and 440 is the very end. They have to be recalculated if the bar's width
    // changes.
    const float xs[] = {132, 264, 440};
    for (int i = 0; i < 3; ++i) {
        GameObject* mark = Node(bar, "Star" + std::to_string(i + 1), At::Left, Vector2(xs[i], 2), Vector2(56, 56));
        // The pivot in the middle makes xs the centre of the star: the first, 56 wide, covers 104
        // to 160, and the last covers 412 to 468, half of it past the end of the bar.
        RT(mark)->SetPivot(Vector2(0.5f, 0.5f));
        AddImage(Node(mark, "Empty", At::Fill), KitSprite("StarEmpty"));
        // Lies over the empty star and covers it once active, so lighting a star needs no change
        // to the empty one.
        GameObject* full = Node(mark, "Full", At::Fill);
        AddImage(full, KitSprite("Star"));
        full->SetActive(false);
        AnimationWith(mark, {"UI/GamePanel/StarMarkLit"});
        // Pushed from left to right, so stars[0] is the mark at 132 and stars[2] the one at the
        // end of the bar.
        view->stars.push_back(RT(mark));
    }
    GameObject* extro = Star(bar, "ExtraStar", At::Right, Vector2(40, 0), 52);
    extro->SetActive(false);
    view->extroStar = RT(extro);
    // The clip is set to play by itself, but the object is saved inactive, so no burst shows when
    // the screen first appears.
    GameObject* burst = Node(bar, "Burst", At::Left, {}, Vector2(150, 150));
    AddImage(burst, KitSprite("Glow"));
    AnimationWith(burst, {"UI/LevelMapPanel/StarBurst"}, true);
    burst->SetActive(false);
    view->starEffect = burst;
    GameObject* heart = Heart(bar, "LeftoverHeart", At::Left, Vector2(-300, -30), 52);
    heart->SetActive(false);
    view->heartPos = RT(heart);
    GameObject* starImg = Star(bar, "StarImg", At::Centre, {}, 40);
    starImg->SetActive(false);
    view->starImg = RT(starImg);
}

void MakeBanners(GameObject* root) {
    GameObject* combo = Node(root, "Combo", At::Top, Vector2(0, -150), Vector2(400, 110));
    // The banner lies over the play area, so its whole subtree must let the pointer through. The
    // amazing banner below does the same.
    combo->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    auto* comboView = combo->AddComponent<GameComboView>();
    AnimationWith(combo, {"UI/GamePanel/ComboShow"});
    GameObject* box = Node(combo, "Box", At::Fill);
    Label(box, "Label", "combo", At::Left, Vector2(20, 0), Vector2(210, 80),
          {44, true, colour::orange, TextAnchor::MiddleRight, true});
    // The two digit boxes are 60 wide but only 50 apart, 240 to 300 and 290 to 350, so they
    // overlap by 10 and the digits read as one number. The sprites "2" and "0" are only the
    // starting picture.
    GameObject* d1 = Node(box, "Digit1", At::Left, Vector2(240, 0), Vector2(60, 84));
    comboView->comboNumber1 = AddImage(d1, DynamicSprite("2"));
    // Digits differ in width; without this a narrow one would be stretched to fill its 60 by 84
    // box.
    comboView->comboNumber1->preserveAspect = true;
    GameObject* d2 = Node(box, "Digit2", At::Left, Vector2(290, 0), Vector2(60, 84));
    comboView->comboNumber2 = AddImage(d2, DynamicSprite("0"));
    comboView->comboNumber2->preserveAspect = true;

    GameObject* amazing = Node(root, "Amazing", At::Centre, Vector2(0, 130), Vector2(700, 120));
    amazing->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    amazing->AddComponent<GameAmazingView>();
    AnimationWith(amazing, {"UI/GamePanel/AmazingShow"});
    // Made before the label so that it stays behind the text. At 200 high in a holder of 120 it
    // spills 40 above and 40 below.
    AddImage(Node(amazing, "Glow", At::Centre, {}, Vector2(620, 200)), KitSprite("Glow"), Color(1, 0.9f, 0.5f, 0.6f));
    Label(amazing, "Label", "amazing", At::Fill, {}, {}, {72, true, colour::gold, TextAnchor::MiddleCenter, true});

    GameObject* ring = Node(root, "SelectRing", At::Centre, {}, Vector2(110, 110));
    auto* ringView = ring->AddComponent<GameSelectBallEffectView>();
    AnimationWith(ring, {"UI/GamePanel/RingPulse"});
    ringView->imgs.push_back(AddImage(ring, KitSprite("Ring")));
    // Ball colours 1 to 8 (9 to 15 repeat them): yellow, blue, red, purple, orange, green, maroon, black.
    for (const char* hex : {"#F2C230", "#3A7FD8", "#E5484D", "#8E5BD6", "#F39A2B", "#3CB95A", "#B0413E", "#D9DEE8"})
        ringView->colors.push_back(Hex(hex));
}

// One prop button: the item's icon, its count on a badge, or a video badge when none is owned.
template <class B>
B* PropButton(GameObject* props, const char* name, Vector2 at, const char* icon) {
    // Made without a handler because the component that handles the click does not exist yet. It
    // is added next and then bound by the name "OnClick", so each type used as B needs a handler
    // of that name as well as the fields propImg, stepTxt, numObj and addBtn.
    GameObject* go = Button(props, name, Tone::Blue, At::BottomLeft, at, Vector2(72, 74), nullptr, {});
    auto* button = go->AddComponent<B>();
    OnClick(go, button, "OnClick");
    GameObject* art = Node(go, "Icon", At::Centre, Vector2(0, 3), Vector2(52, 52));
    AddImage(art, DynamicSprite(icon));
    button->propImg = RT(art);
    GameObject* count = Node(go, "Count", At::TopRight, Vector2(10, 10), Vector2(34, 34));
    AddImage(count, KitSprite("Badge"));
    button->stepTxt = AddText(Node(count, "Number", At::Fill), {}, {20, true, colour::text, TextAnchor::MiddleCenter, true}, "2");
    button->numObj = count;
    // Sits in the same corner as the count badge, so only one of the two should be active. The
    // saved state is the owned one: the count shown and the video badge hidden.
    GameObject* video = Node(go, "Video", At::TopRight, Vector2(12, 12), Vector2(40, 36));
    AddImage(video, KitSprite("ButtonGreen"));
    AddImage(Node(video, "Icon", At::Centre, Vector2(0, 2), Vector2(26, 26)), DynamicSprite("icon_video"));
    video->SetActive(false);
    button->addBtn = video;
    return button;
}

// The finger is a child of the button, so it moves and hides with it. The caller stores the
// returned object, which is the only reference kept here to show it later.
GameObject* HiddenFinger(GameObject* beside) {
    GameObject* finger = Finger(beside, At::Top, Vector2(10, 56));
    finger->SetActive(false);
    return finger;
}

// The four prop buttons two by two in the bottom-left corner, clear of the table's corner pocket
// and below the aiming wheel. The add-moves button's hearts land on the move counter.
void MakeProps(GameObject* root) {
    // The "Props" node must exist before this call, since the result of Find is used unchecked.
    // WriteGame makes it on the line just before.
    Transform* props = root->transform()->Find("Props");
    GameObject* holder = props->gameObject();
    // The offsets and sizes fill the "Props" node exactly: 78 + 72 = 150 wide and 80 + 74 = 154
    // high, with gaps of 6 between the buttons. A change to the button size or the steps needs the
    // node's size in WriteGame changed as well.
    auto* extend = PropButton<Billiard::GameExtendLineButton>(holder, "ExtendLine", Vector2(0, 80), "icon_extend_line");
    extend->finger = HiddenFinger(extend->gameObject());
    PropButton<Billiard::GamePutWhiteBallButton>(holder, "PutWhiteBall", Vector2(78, 80), "icon_put_white_ball");
    PropButton<Billiard::GameClearBallButton>(holder, "ClearBall", Vector2(0, 0), "icon_clear_ball");
    auto* steps = PropButton<Billiard::GameAddStepButton>(holder, "AddStep", Vector2(78, 0), "icon_move_step");
    steps->finger = HiddenFinger(steps->gameObject());
    // Needs MakeTargets to have run. The path is used unchecked, so renaming either node there
    // breaks this line.
    GameObject* level = root->transform()->Find("Targets/LevelBox")->gameObject();
    // Matches the anchor, offset and size of the heart made in MakeTargets. As a child of the
    // level box, not of the button, it has that heart's place as its own starting position.
    GameObject* heart = Heart(level, "PropHeart", At::Bottom, Vector2(-58, 8), 64);
    heart->SetActive(false);
    steps->heartImg = RT(heart);
}

// The hands of the props and the removal markers, over everything else on the screen.
void MakeHands(GameObject* root) {
    GameObject* put = Node(root, "PutBallHand", At::Fill);
    auto* putHand = put->AddComponent<Billiard::GamePutBallHand>();
    GameObject* pointer = Node(put, "BallPointer", At::Centre, {}, Vector2(70, 70));
    // The last argument makes the ring take the pointer, so it can be touched and dragged. The
    // hand's art below does not ask for this and leaves touches to the ring.
    AddImage(pointer, KitSprite("Ring"), colour::green, true);
    AnimationWith(pointer, {"UI/GamePanel/RingPulse"}, true);
    putHand->ballPointer = RT(pointer);
    // handTrans is the outer node and the picture hangs 18 right and 48 below its centre. Code
    // that moves the outer node can use the plain target point, and the picture keeps its
    // distance.
    GameObject* drag = Node(put, "Hand", At::Centre, {}, Vector2(96, 96));
    AddImage(Node(drag, "Art", At::Centre, Vector2(18, -48), Vector2(110, 110)), KitSprite("HandOpen"));
    putHand->handTrans = RT(drag);

    GameObject* markers = Node(root, "CleanRandomBall", At::Fill);
    auto* view = markers->AddComponent<Billiard::GameCleanRandomBallView>();
    GameObject* marker = Node(markers, "Marker", At::Centre, {}, Vector2(60, 60));
    AddImage(marker, KitSprite("Ring"), colour::red);
    AnimationWith(marker, {"UI/GamePanel/RingPulse"}, true);
    view->selectEffect = marker;

    GameObject* clean = Node(root, "CleanBallHand", At::Centre, {}, Vector2(120, 120));
    auto* cleanHand = clean->AddComponent<Billiard::GameCleanBallHand>();
    // The open and the closed hand fill the same node, so exactly one should be active. The saved
    // state is open.
    cleanHand->openHand = Node(clean, "Open", At::Fill);
    AddImage(cleanHand->openHand.get(), KitSprite("HandOpen"));
    cleanHand->holdHand = Node(clean, "Hold", At::Fill);
    AddImage(cleanHand->holdHand.get(), KitSprite("HandHold"));
    cleanHand->holdHand->SetActive(false);
    cleanHand->offset = Vector2(64, 48);
    cleanHand->holeOffset = Vector2(4, -26);
}

// Builds the whole tree and then saves it, and the order of the steps matters. MakeTargets comes
// before MakeProps, which looks up the level box; the shot controls come before MakeGameTips,
// which searches the tree for them; and siblings made later are drawn over earlier ones.
bool WriteGame(const std::string& out) {
    GameObject* root = ScreenRoot("GamePanel");
    root->AddComponent<CanvasGroup>();
    auto* panel = root->AddComponent<GamePanel>();
    panel->panelGroup = UIPanelGroup::Scene;
    panel->backHandleMode = UIPanelBackHandle::Ignore;
    MakeTargets(root, panel);
    MakeScore(root);
    MakeBanners(root);
    // Takes 24 to 108 from the right edge. The target box starts at 120, which leaves a gap of 12
    // between them. The handler is bound by name, so renaming OnPauseClick on the panel must be
    // matched here.
    IconButton(root, "Pause", Tone::Blue, At::TopRight, Vector2(-24, -24), 84, "Pause", panel, "OnPauseClick");
    GameObject* heart = Heart(root, "PickupHeart", At::Centre, {}, 60);
    heart->SetActive(false);
    panel->heartImg = RT(heart);
    // The shot controls from their own assets: the wheel in the margin left of the table above the
    // prop buttons, the force bar, shoot button and spin indicator in the one right of it.
    GameObject* controls = Node(root, "Controls", At::Fill);
    panel->kickAreaBtn = Billiard::ShotControlAssets::Place(root->transform(), controls->transform());
    // Leaves before Save, so a failure to place the controls writes no GamePanel at all rather
    // than one without its controls.
    if (!panel->kickAreaBtn) return false;
    Node(root, "Props", At::BottomLeft, Vector2(24, 24), Vector2(150, 154));
    MakeProps(root);
    // The star counter waits off the right edge until a table pickup's stars fly in; it comes to
    // rest below the targets, in the margin.
    GameObject* goldSlot = Node(root, "GoldSlot", At::TopRight, Vector2(-24, -134), Vector2(210, 72));
    // The slot ends 24 inside the screen and the counter is 210 wide, so at 260 its left edge is
    // 260 - 210 - 24 = 26 past the screen's edge and nothing of it shows.
    RT(MakeGoldCounter(goldSlot))->SetAnchoredPosition(Vector2(260, 0));  // its width + 50
    MakeHands(root);
    // Must follow the placing of the controls: the finger tips search under root for the force bar
    // and the wheel, and are left out without an error when these are not found.
    MakeGameTips(root);
    MakeCueSelection(root);
    return Save(root, out, "GamePanel");
}

}  // namespace

// The entry point for the rest of the tool. False means that the controls could not be placed or
// that the save failed.
bool WriteGameScreen(const std::string& out) { return WriteGame(out); }

}  // namespace uikit
