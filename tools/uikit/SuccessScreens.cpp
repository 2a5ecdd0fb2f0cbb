// The result screen of a won level with its reward box, and the award cards the box shows.
#include <array>
#include <filesystem>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/success/GameSuccessPanel.h"
#include "tools/tabletool/PrefabWriter.h"
#include "tools/uikit/Kit.h"
#include "tools/uikit/Screens.h"

using namespace kit;

namespace uikit {

namespace {

// Builds the success panel's prefab and two small award card prefabs. WriteSuccess lays out the
// screen, MakeBox fills the view of the reward box, and Grade makes the star rows of the result
// view. The box's balls, lights, labels and level clips are parallel lists in which one index
// means one slot, and the panel's star rows and clips are likewise ordered by grade, so the order
// of the pushes must be kept. The cards are written only after the panel has been saved.
constexpr std::array<float, 6> kSlotX = {-140, -84, -28, 28, 84, 140};
constexpr float kSlotY = -106;
// The box lives in a space where one unit is this many pixels, so its slide of one unit to the
// left clears the middle of the screen for the result view.
constexpr float kUnit = 320;

RectTransform* RT(GameObject* go) { return go->GetComponent<RectTransform>(); }

Animation* AnimationOf(GameObject* go, std::initializer_list<const char*> clips) {
    auto* a = go->AddComponent<Animation>();
    a->playAutomatically = false;
    for (const char* c : clips) a->clips.push_back(Clip(c));
    // The first name in the list becomes the default clip. An empty list leaves the default unset,
    // as for the labels, whose clips are added afterwards.
    if (!a->clips.empty()) a->clip = a->clips.front();
    return a;
}

GameObject* MakeBox(GameObject* boxView, GameSuccessBoxView* view) {
    GameObject* space = Node(boxView, "BoxSpace", At::Centre, Vector2(0, 10), Vector2(1, 1));
    RT(space)->SetLocalScale(Vector3(kUnit, kUnit, 1));
    GameObject* box = Node(space, "Box", At::Centre, {}, Vector2(440, 380));
    // Cancels the parent's scale: 320 x 1/320 = 1, so everything inside the box is still sized in
    // pixels. Only the box's own position is measured in units of 320.
    RT(box)->SetLocalScale(Vector3(1 / kUnit, 1 / kUnit, 1));
    auto* animator = box->AddComponent<Animator>();
    animator->runtimeAnimatorController = Controller("UI/GameSuccessPanel/GameSuccessBox");
    box->AddComponent<GameSuccessBoxAnimCtrl>();
    view->boxAnim = animator;

    GameObject* glow = Node(box, "BottomGlow", At::Centre, Vector2(0, -30), Vector2(520, 520));
    AddImage(glow, KitSprite("Glow"), Color(1, 0.85f, 0.4f, 0.9f));
    glow->SetActive(false);
    view->boxBottomEff = glow;

    GameObject* lid = Node(box, "Lid", At::Centre, Vector2(0, 30), Vector2(340, 128));
    // Moves the pivot to the lower edge, so the lid turns about its hinge line. That edge then
    // lies at y = 30, exactly where the chest's top is: -70 + 200 / 2.
    RT(lid)->SetPivot(Vector2(0.5f, 0));
    AddImage(lid, KitSprite("ChestLid"));
    AddImage(Node(box, "Chest", At::Centre, Vector2(0, -70), Vector2(320, 200)), KitSprite("Chest"));
    AddImage(Node(box, "SlotStrip", At::Centre, Vector2(0, kSlotY), Vector2(348, 62)), KitSprite("Card"),
             Color(0.2f, 0.1f, 0.05f, 0.85f));

    // The award rises out of the open chest, in front of it.
    GameObject* card = Node(box, "Card", At::Centre, Vector2(0, 150), Vector2(160, 200));
    card->SetActive(false);
    view->cardAnim = AnimationOf(card, {"UI/GameSuccessPanel/CardLoop"});
    GameObject* cue = Node(box, "PoolCue", At::Centre, Vector2(0, 90), Vector2(60, 300));
    view->poolCueParent = RT(cue);
    // The opening clip is listed first and so becomes the default.
    view->poolCueAni = AnimationOf(cue, {"UI/GameSuccessPanel/PoolCuesopen", "UI/GameSuccessPanel/PoolCuesLoop"});

    GameObject* slots = Node(box, "Slots", At::Centre, {}, Vector2(440, 380));
    view->staticBallNode = RT(slots);
    for (int i = 0; i < 6; ++i) {
        // Ring, light and ball of a slot share this position. Slots are 56 apart, so balls 48 wide
        // keep 8 between them, and the outer ones end at 164, inside the strip's edge at 174.
        const Vector2 at(kSlotX[i], kSlotY);
        AddImage(Node(slots, "Empty" + std::to_string(i + 1), At::Centre, at, Vector2(40, 40)), KitSprite("Ring"),
                 Color(1, 1, 1, 0.35f));
        GameObject* light = Node(slots, "Light" + std::to_string(i + 1), At::Centre, at, Vector2(84, 84));
        AddImage(light, KitSprite("Glow"), Color(1, 0.85f, 0.3f, 0.8f));
        view->allBallsLight.push_back(RT(light));
    }
    // A second loop, so that all balls come after all lights. The lights are 84 wide and reach
    // into neighbouring slots, where they would otherwise draw over a ball made earlier.
    for (int i = 0; i < 6; ++i) {
        GameObject* ball = Node(slots, "Ball" + std::to_string(i + 1), At::Centre, Vector2(kSlotX[i], kSlotY),
                                Vector2(48, 48));
        AddImage(ball, KitSprite("KeyBall"));
        view->allBallsNode.push_back(RT(ball));
    }
    GameObject* hit = Node(slots, "Hit", At::Centre, {}, Vector2(120, 120));
    AddImage(hit, KitSprite("Glow"), Color(1, 1, 0.8f, 1));
    // AnimationOf turns automatic play off. It is turned back on here because this effect is
    // started by activating its object.
    AnimationOf(hit, {"UI/Kit/Pop"})->playAutomatically = true;
    hit->SetActive(false);
    view->successHitEff = hit;

    GameObject* labels = Node(box, "Labels", At::Centre, {}, Vector2(440, 380));
    view->allLevelAnim = AnimationOf(labels, {});
    // The clip for level i lands at index i - 1, the same index as that slot's label and ball.
    for (int i = 1; i <= 6; ++i)
        view->allLevelAnim->clips.push_back(Clip("UI/GameSuccessPanel/GameSuccessBoxLevel" + std::to_string(i)));
    for (int i = 0; i < 6; ++i) {
        GameObject* tag = Node(labels, "Label" + std::to_string(i + 1), At::Centre, Vector2(kSlotX[i], -194),
                               Vector2(84, 34));
        view->allLevelTxt.push_back(AddText(tag, {}, {20, true, colour::gold, TextAnchor::MiddleCenter, true}, "Lv.1"));
    }
    GameObject* flying = Node(box, "AnimBallNode", At::Centre, Vector2(0, 190), Vector2(1, 1));
    view->animBallNode = RT(flying);

    GameObject* award = Node(box, "Award", At::Centre, Vector2(110, 250), Vector2(120, 50));
    view->awardNumTxt = AddText(award, {}, {36, true, colour::gold, TextAnchor::MiddleLeft, true}, "x10");
    award->SetActive(false);
    view->awardNode = award;
    // Returns the inner box rather than its scaled parent, so what the caller adds is sized in
    // pixels and moves with the box.
    return box;
}

// Three star slots of one grade, the all-clear badge on the last grade.
GameObject* Grade(GameObject* stars, int g) {
    GameObject* row = Node(stars, "Grade" + std::to_string(g), At::Fill);
    // These positions and the star sizes are repeated for the empty stars in WriteSuccess, so that
    // a won star covers its slot exactly. Change both together.
    const Vector2 at[3] = {{-120, -10}, {0, 14}, {120, -10}};
    // Grade 4 is capped at three stars and differs from grade 3 only by its badge. Grade 2 fills
    // the left and middle slots.
    for (int k = 0; k < std::min(g, 3); ++k)
        Star(row, "Star" + std::to_string(k + 1), At::Centre, at[k], k == 1 ? 124 : 104);
    if (g == 4) {
        GameObject* badge = Node(row, "AllClear", At::Centre, Vector2(0, -82), Vector2(300, 52));
        AddImage(badge, KitSprite("ButtonOrange"));
        Label(badge, "Label", "all_clear", At::Fill, Vector2(0, 2), Vector2(-20, 0),
              {size::body, true, colour::text, TextAnchor::MiddleCenter, true});
    }
    row->SetActive(false);
    return row;
}

bool WriteSuccess(const std::string& out) {
    GameObject* root = ScreenRoot("GameSuccessPanel");
    MakeScreen(root);
    auto* panel = root->AddComponent<GameSuccessPanel>();
    panel->panelGroup = UIPanelGroup::Dialog;
    panel->backHandleMode = UIPanelBackHandle::Ignore;
    // No open clip: the star clips play on the screen's own animation as it opens.
    panel->closeAnim = Clip("UI/Kit/ScreenClose");
    AddColour(Node(root, "Dim", At::Fill), Color(0.04f, 0.07f, 0.14f, 0.82f), true);
    // Relies on the root already having an Animation by now. The same four clips go into starAnims
    // below, in the same order.
    for (int g = 1; g <= 4; ++g)
        root->GetComponent<Animation>()->clips.push_back(Clip("UI/GameSuccessPanel/Stars" + std::to_string(g)));

    GameObject* boxView = Node(root, "BoxView", At::Centre, Vector2(0, 0), Vector2(500, 560));
    panel->boxView = RT(boxView);
    auto* view = boxView->AddComponent<GameSuccessBoxView>();
    panel->boxViewCtrl = view;
    // The hint moves aside with the box.
    GameObject* hint = Label(MakeBox(boxView, view), "KeyHint", "box_hint", At::Bottom, Vector2(0, -80), Vector2(480, 60),
                             {size::body, true, colour::quiet, TextAnchor::MiddleCenter, true});
    hint->GetComponent<Text>()->resizeTextForBestFit = true;
    panel->fragView = RT(hint);

    GameObject* result = Node(root, "SuccessView", At::Right, Vector2(-40, -10), Vector2(580, 620));
    panel->successView = RT(result);
    AddImage(result, KitSprite("Panel"), Color::white, true);
    GameObject* ribbon = Node(result, "Ribbon", At::Top, Vector2(0, 44), Vector2(520, 92));
    AddImage(ribbon, KitSprite("Ribbon"));
    Label(ribbon, "Title", "level_complete", At::Fill, Vector2(0, 8), Vector2(-120, -20),
          {size::heading, true, colour::text, TextAnchor::MiddleCenter, true});
    GameObject* stars = Node(result, "Stars", At::Top, Vector2(0, -80), Vector2(480, 220));
    GameObject* shine = Node(stars, "Shine", At::Centre, Vector2(0, 0), Vector2(420, 420));
    AddImage(shine, KitSprite("Glow"), Color(1, 0.9f, 0.5f, 0.45f));
    const Vector2 at[3] = {{-120, -10}, {0, 14}, {120, -10}};
    // Made before the grade rows so that those draw on top.
    for (int k = 0; k < 3; ++k) Star(stars, "Empty" + std::to_string(k + 1), At::Centre, at[k], k == 1 ? 124 : 104, false);
    // Grade g sits at index g - 1. The rows are saved hidden, and a row holds all the stars of its
    // grade, so only one needs showing.
    for (int g = 1; g <= 4; ++g) panel->stars.push_back(Grade(stars, g));
    for (int g = 1; g <= 4; ++g) panel->starAnims.push_back(Clip("UI/GameSuccessPanel/Stars" + std::to_string(g)));
    // Grades 1 and 2 have no loop, so their entries are null and must be checked before playing.
    // Grades 3 and 4 share one clip.
    panel->starAnimsLoop = {nullptr, nullptr, Clip("UI/GameSuccessPanel/StarsLoop"), Clip("UI/GameSuccessPanel/StarsLoop")};

    GameObject* combo = Node(result, "Combo", At::Centre, Vector2(0, -70), Vector2(440, 96));
    AddImage(combo, KitSprite("Card"));
    panel->comboTxt = AddText(Node(combo, "Label", At::Left, Vector2(20, 0), Vector2(250, 70)), "best_combo",
                              {size::heading - 2, true, colour::quiet, TextAnchor::MiddleLeft, false});
    panel->comboTxt->resizeTextForBestFit = true;
    // This is the left digit. It stands 56 further in than the second, exactly one digit's width,
    // so the two touch without overlapping.
    GameObject* d1 = Node(combo, "Digit1", At::Right, Vector2(-96, 0), Vector2(56, 78));
    panel->comboNumber1 = AddImage(d1, DynamicSprite("0"));
    // Keeps a narrow digit in its own proportions instead of stretching it to 56 x 78.
    panel->comboNumber1->preserveAspect = true;
    GameObject* d2 = Node(combo, "Digit2", At::Right, Vector2(-40, 0), Vector2(56, 78));
    panel->comboNumber2 = AddImage(d2, DynamicSprite("0"));
    panel->comboNumber2->preserveAspect = true;
    LabelButton(result, "Continue", Tone::Green, At::Bottom, Vector2(0, 40), Vector2(340, 96), "result_continue", panel,
                "OnCloseClick", "Play");
    // Saved hidden, which leaves the box alone on the screen at first. successView holds the
    // reference for showing it.
    result->SetActive(false);
    return Save(root, out, "GameSuccessPanel");
}

// The cards the opened box shows above itself.
bool WriteCard(const std::string& out, const std::string& name, Color tint, const std::string& icon) {
    // A card is a root of its own and has no parent. The cast picks the Transform version of Node,
    // since a bare nullptr would fit a GameObject pointer as well.
    GameObject* root = Node(static_cast<Transform*>(nullptr), name, At::Centre, {}, Vector2(150, 190));
    AddImage(Node(root, "Glow", At::Centre, {}, Vector2(300, 300)), KitSprite("Glow"), Color(1, 0.9f, 0.5f, 0.7f));
    AddImage(Node(root, "Face", At::Fill), KitSprite("ButtonBlue"), tint);
    AddImage(Node(root, "Rim", At::Fill, {}, Vector2(-12, -12)), KitSprite("Card"), Color(1, 1, 1, 0.18f));
    // Tests for the prefix "Icon", and case matters: "IconCue" is taken from the kit's sprites,
    // while "icon_gold" goes to DynamicSprite.
    AddImage(Node(root, "Icon", At::Centre, Vector2(0, 6), Vector2(104, 104)), icon.rfind("Icon", 0) == 0 ? KitSprite(icon) : DynamicSprite(icon));
    const std::string file = out + "/Cards/" + name + ".prefab.json";
    // The file is written directly through PrefabWriter, so its folder is made first. An existing
    // folder is fine, but failing to create one throws instead of returning false.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    return PrefabWriter::Save(*root, file);
}

}  // namespace

bool WriteSuccessScreens(const std::string& out) {
    return WriteSuccess(out) && WriteCard(out, "ItemCard", Color(1, 1, 1, 1), "icon_gold") &&
           WriteCard(out, "FragmentCard", Color(0.85f, 0.55f, 1, 1), "IconCue");
}

}  // namespace uikit
