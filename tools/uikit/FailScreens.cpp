// The screens of a lost or paused level: the revive offer with its countdown, the retry dialog,
// the failure dialog with the best combo and the pause dialog.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/failure/GameFailPanel.h"
#include "screens/failure/ResetPanel.h"
#include "screens/failure/RevivePanel.h"
#include "screens/pause/PausePanel.h"
#include "tools/uikit/Dialogs.h"
#include "tools/uikit/Kit.h"
#include "tools/uikit/Screens.h"

using namespace kit;

namespace uikit {

namespace {

// Shared by the revive and the retry dialog, so their messages keep the same look.
const kit::TextStyle kMessage{size::body + 2, false, colour::text, TextAnchor::MiddleCenter, false};

// Builds the revive offer as an object tree, hands the parts that change at run time to the two
// components, and saves it. RevivePanel gets the finger and the close button; RevivePanelADButton
// gets the ring and both button faces, and receives the clicks.
bool WriteRevive(const std::string& out) {
    GameObject* root = ScreenRoot("RevivePanel");
    auto* panel = DialogPanel<RevivePanel>(root);
    // The countdown decides how it ends; the back key does not.
    panel->backHandleMode = UIPanelBackHandle::Block;
    Dialog d = MakeDialog(root, Vector2(640, 460), "revive_title");
    Label(d.frame, "Message", "revive_message", At::Top, Vector2(0, -66), Vector2(560, 84), kMessage);

    // The heart with its +5 inside a ring that empties as the time runs out.
    GameObject* clock = Node(d.frame, "Countdown", At::Centre, Vector2(0, 10), Vector2(170, 170));
    // A faint full ring stays under the gold one. Both use the same sprite and area, so the track
    // shows through exactly where the gold has run out.
    AddImage(clock, KitSprite("Ring"), Color(1, 1, 1, 0.25f));
    GameObject* fillGo = Node(clock, "Fill", At::Fill);
    Image* fill = AddImage(fillGo, KitSprite("Ring"), colour::gold);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Radial360;
    fill->fillOrigin = 2;  // from the top
    // The fill runs counter-clockwise from the top, so as the amount drops the gap opens
    // clockwise, as on a clock: at 0.75 the upper right quarter is missing.
    fill->fillClockwise = false;
    Heart(clock, "Heart", At::Centre, Vector2(0, 4), 110);
    // The key is left empty because "+5" is given as literal text and not looked up.
    Label(clock, "Moves", {}, At::Centre, Vector2(0, 6), Vector2(110, 60),
          {40, true, colour::text, TextAnchor::MiddleCenter, true}, "+5");

    // Created without a click target, because the component that handles the click is added to
    // this same object and does not exist yet. OnClick connects it two steps later.
    GameObject* video = Button(d.frame, "Video", Tone::Green, At::Bottom, Vector2(0, 34), Vector2(340, 92), nullptr, {});
    auto* button = video->AddComponent<RevivePanelADButton>();
    OnClick(video, button, "OnPointerClick");
    // The countdown ring lives outside the button, so its component has to be given the image
    // explicitly.
    button->img = fill;
    // First of two faces that cover the same button: an icon and label for when a video is ready,
    // and a dark veil with its own label for when none is. Both are saved as built, and the
    // component gets a reference to each.
    GameObject* valid = Node(video, "Ready", At::Fill);
    AddImage(Node(valid, "Icon", At::Left, Vector2(22, 2), Vector2(56, 56)), DynamicSprite("icon_video"));
    Label(valid, "Label", "revive_button", At::Fill, Vector2(34, 2), Vector2(-100, 0),
          {size::button, true, colour::text, TextAnchor::MiddleCenter, true});
    GameObject* invalid = Node(video, "NotReady", At::Fill);
    AddColour(invalid, Color(0.1f, 0.1f, 0.1f, 0.45f), false);
    Label(invalid, "Label", "revive_no_video", At::Fill, Vector2(0, 2), Vector2(-30, 0),
          {size::body, true, colour::quiet, TextAnchor::MiddleCenter, true});
    button->adValid = valid;
    button->adInvilid = invalid;
    GameObject* finger = Finger(video, At::Right, Vector2(10, -30));
    panel->finger = finger;
    // The corner button calls the video button's component, not the panel, so both ways out of the
    // offer reach the object that holds the countdown ring. The panel keeps a reference to the
    // button itself.
    panel->closeBtn = CloseButton(d.frame, At::TopRight, Vector2(16, 16), button, "OnCloseClick");
    return Save(root, out, "RevivePanel");
}

// Builds the retry dialog. The back key is blocked and no corner button is added here, which
// leaves Home and Retry as the choices.
bool WriteReset(const std::string& out) {
    GameObject* root = ScreenRoot("ResetPanel");
    auto* panel = DialogPanel<ResetPanel>(root);
    panel->backHandleMode = UIPanelBackHandle::Block;
    Dialog d = MakeDialog(root, Vector2(620, 420), "fail_title");
    // The panel keeps this text so that it can reach the level caption on the saved screen.
    panel->levelTxt = AddText(Node(d.frame, "Level", At::Top, Vector2(0, -66), Vector2(520, 50)), "level_caption",
                              {size::heading, true, colour::gold, TextAnchor::MiddleCenter, true});
    GameObject* heart = Heart(d.frame, "BrokenHeart", At::Centre, Vector2(0, 16), 96);
    // Image colour multiplies the sprite, so this slightly blue grey dulls the heart. It relies on
    // Heart returning the object that carries the Image itself.
    heart->GetComponent<Image>()->color = Color(0.75f, 0.75f, 0.8f, 1);
    Label(d.frame, "Message", "fail_message", At::Centre, Vector2(0, -56), Vector2(540, 44), kMessage);
    // Handlers are named by strings, so the compiler does not notice when a method of the panel is
    // renamed; the name here has to follow. The two 250 wide buttons sit at -140 and 140, which
    // leaves a gap of 30.
    LabelButton(d.frame, "Home", Tone::Blue, At::Bottom, Vector2(-140, 34), Vector2(250, 84), "fail_home", panel,
                "OnCloseClick", "Home");
    LabelButton(d.frame, "Retry", Tone::Green, At::Bottom, Vector2(140, 34), Vector2(250, 84), "fail_retry", panel,
                "OnResetClick", "Play");
    return Save(root, out, "ResetPanel");
}

// Builds the failure dialog. It does not block the back key as the revive and retry dialogs do,
// and both Home and the corner button call OnCloseClick.
bool WriteFail(const std::string& out) {
    GameObject* root = ScreenRoot("GameFailPanel");
    auto* panel = DialogPanel<GameFailPanel>(root);
    Dialog d = MakeDialog(root, Vector2(560, 380), "fail_title");
    Label(d.frame, "ComboLabel", "best_combo", At::Centre, Vector2(0, 60), Vector2(480, 44),
          {size::heading, true, colour::quiet, TextAnchor::MiddleCenter, false});
    // The "0" is the literal starting text; the panel holds the Text so the combo can be put in.
    panel->comboTxt = AddText(Node(d.frame, "Combo", At::Centre, Vector2(0, -8), Vector2(300, 80)), {},
                              {64, true, colour::gold, TextAnchor::MiddleCenter, true}, "0");
    LabelButton(d.frame, "Home", Tone::Blue, At::Bottom, Vector2(0, 34), Vector2(280, 84), "fail_home", panel,
                "OnCloseClick", "Home");
    CloseButton(d.frame, At::TopRight, Vector2(16, 16), panel, "OnCloseClick");
    return Save(root, out, "GameFailPanel");
}

// Builds the pause dialog. Resume and the corner button share OnCloseClick, while Restart and Home
// have handlers of their own.
bool WritePause(const std::string& out) {
    GameObject* root = ScreenRoot("PausePanel");
    auto* panel = DialogPanel<PausePanel>(root);
    Dialog d = MakeDialog(root, Vector2(560, 520), "pause_title");
    // The three main buttons are 86 high and start 100 apart, at -78, -178 and -278, which leaves
    // 14 between neighbours. A change of height has to keep that step in mind.
    LabelButton(d.frame, "Resume", Tone::Green, At::Top, Vector2(0, -78), Vector2(380, 86), "pause_resume", panel,
                "OnCloseClick", "Play");
    LabelButton(d.frame, "Restart", Tone::Orange, At::Top, Vector2(0, -178), Vector2(380, 86), "pause_restart", panel,
                "OnResetClick", "Back");
    LabelButton(d.frame, "Home", Tone::Blue, At::Top, Vector2(0, -278), Vector2(380, 86), "fail_home", panel,
                "OnMainClick", "Home");
    // One style for both legal links, so the pair stays alike.
    const kit::TextStyle link{size::small, true, colour::text, TextAnchor::MiddleCenter, true};
    // The two links are 240 wide and centred at -130 and 130: a gap of 20, and 500 in total within
    // the 560 wide frame.
    GameObject* policy = Button(d.frame, "Policy", Tone::Grey, At::Bottom, Vector2(-130, 26), Vector2(240, 64), panel,
                                "OnButtonPolicyClick");
    Label(policy, "Label", "privacy_policy", At::Fill, Vector2(0, 2), Vector2(-20, 0), link);
    GameObject* terms = Button(d.frame, "Terms", Tone::Grey, At::Bottom, Vector2(130, 26), Vector2(240, 64), panel,
                               "OnButtonServiceClick");
    Label(terms, "Label", "terms_of_use", At::Fill, Vector2(0, 2), Vector2(-20, 0), link);
    CloseButton(d.frame, At::TopRight, Vector2(16, 16), panel, "OnCloseClick");
    return Save(root, out, "PausePanel");
}

}  // namespace

// Writes the screens in this order and stops at the first that fails, so the later ones are then
// not written in that run.
bool WriteFailScreens(const std::string& out) {
    return WriteRevive(out) && WriteReset(out) && WriteFail(out) && WritePause(out);
}

}  // namespace uikit
