// The home screen and the rate-us dialog.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/home/HomePanel.h"
#include "tools/uikit/Kit.h"
#include "tools/uikit/Screens.h"

using namespace kit;

namespace uikit {

namespace {

// An icon switch: the "On" and "Off" looks as children (off is the icon with a red slash).
void SwitchLooks(GameObject* button, const std::string& icon, Ref<GameObject>& on, Ref<GameObject>& off) {
    const float side = 52;
    // The single icon would show behind both looks, so it goes first. It is removed at once
    // because the tree is saved in the same run. A button without an "Icon" child is left as it
    // is.
    if (Transform* old = button->transform()->Find("Icon")) GameObject::DestroyImmediate(old->gameObject());
    GameObject* onLook = Node(button, "On", At::Centre, Vector2(0, 3), Vector2(side, side));
    AddImage(onLook, KitSprite("Icon" + icon));
    GameObject* offLook = Node(button, "Off", At::Centre, Vector2(0, 3), Vector2(side, side));
    // Only this image is faded to 0.55. The slash is an image of its own and keeps its full
    // strength.
    AddImage(offLook, KitSprite("Icon" + icon), Color(1, 1, 1, 0.55f));
    // A child of the off look, so it appears and disappears with it and needs no handling by the
    // switch.
    GameObject* slash = Node(offLook, "Slash", At::Fill);
    AddImage(slash, KitSprite("IconOff"));
    // `on` and `off` refer to the switch component's own fields, such as musicOn and musicOff, so
    // these two lines do the wiring.
    on = onLook;
    off = offLook;
}

// The buttons here get no handler on the panel, hence nullptr and an empty name; each carries a
// component of its own instead. The backdrop is made first so that everything else is drawn over
// it.
bool WriteHome(const std::string& out) {
    GameObject* root = ScreenRoot("HomePanel");
    MakeScreen(root);
    auto* panel = root->AddComponent<HomePanel>();
    panel->panelGroup = UIPanelGroup::Scene;
    panel->backHandleMode = UIPanelBackHandle::Ignore;
    panel->openAnim = Clip("UI/Kit/ScreenOpen");
    panel->closeAnim = Clip("UI/Kit/ScreenClose");

    AddImage(Node(root, "Backdrop", At::Fill), KitSprite("Backdrop"), Color::white, true);
    // Raised by 120, so of its 700 height the top 120 lie above the screen and 580 show.
    AddImage(Node(root, "Lamp", At::Top, Vector2(0, 120), Vector2(1100, 700)), KitSprite("Glow"), Color(1, 1, 1, 0.35f));

    // The logo: a small rack of balls over the title.
    GameObject* logo = Node(root, "Logo", At::Top, Vector2(0, -40), Vector2(900, 260));
    // Runs parallel to `rack`: entry i of one belongs to entry i of the other, and the loop's 6 is
    // the length of both.
    const char* balls[] = {"level_yellow", "level_blue", "level_red", "level_purple", "level_green", "level_black"};
    // A triangle of one, two and three balls. Neighbours in a row are 68 apart and rows are 58
    // apart, so diagonal neighbours are about 67 apart, just over the 66 of a ball: they nearly
    // touch without overlapping.
    const Vector2 rack[] = {{0, -10}, {-34, -68}, {34, -68}, {-68, -126}, {0, -126}, {68, -126}};
    for (int i = 0; i < 6; ++i) {
        GameObject* b = Node(logo, "Ball" + std::to_string(i + 1), At::Top, rack[i] + Vector2(0, 0), Vector2(66, 66));
        AddImage(b, DynamicSprite(balls[i]));
    }
    Label(logo, "Title", "game_title", At::Bottom, Vector2(0, -8), Vector2(900, 90),
          {64, true, colour::gold, TextAnchor::MiddleCenter, true});
    Label(root, "Subtitle", "home_subtitle", At::Centre, Vector2(0, 8), Vector2(900, 44),
          {size::heading - 4, false, colour::quiet, TextAnchor::MiddleCenter, true});

    GameObject* play = LabelButton(root, "Play", Tone::Green, At::Centre, Vector2(0, -110), Vector2(400, 116), "play",
                                   nullptr, {}, "Play");
    play->AddComponent<HomePlayButton>();
    // The label is found by the child name "Label"; if there is none, the size is left alone.
    if (Transform* label = play->transform()->Find("Label")) SetTextSize(label->gameObject()->GetComponent<Text>(), 44);

    // Sound takes 24 to 108 from the right edge and Music 124 to 208, so the gap is 16. Moving one
    // means moving the other.
    GameObject* music = IconButton(root, "Music", Tone::Blue, At::TopRight, Vector2(-124, -24), 84, "Music", nullptr, {});
    auto* musicSwitch = music->AddComponent<MusicButton>();
    SwitchLooks(music, "Music", musicSwitch->musicOn, musicSwitch->musicOff);
    GameObject* sound = IconButton(root, "Sound", Tone::Blue, At::TopRight, Vector2(-24, -24), 84, "Sound", nullptr, {});
    auto* soundSwitch = sound->AddComponent<SoundButton>();
    SwitchLooks(sound, "Sound", soundSwitch->soundOn, soundSwitch->soundOff);

    LabelButton(root, "Privacy", Tone::Grey, At::BottomLeft, Vector2(24, 24), Vector2(250, 64), "privacy_policy", nullptr,
                {}, "Privacy")
        ->AddComponent<PrivacyPolicyButton>();
    // Privacy ends at 24 + 250 = 274, so starting at 290 leaves a gap of 16.
    LabelButton(root, "Terms", Tone::Grey, At::BottomLeft, Vector2(290, 24), Vector2(250, 64), "terms_of_use", nullptr,
                {}, "Terms")
        ->AddComponent<PrivacyServiceButton>();
    IconButton(root, "Social", Tone::Blue, At::BottomRight, Vector2(-24, 24), 76, "Social", nullptr, {})
        ->AddComponent<SocialButton>();
    // The names must match those given to the two buttons above, since the results of Find are
    // used unchecked.
    for (const char* name : {"Privacy", "Terms"}) {
        Text* t = root->transform()->Find(name)->Find("Label")->gameObject()->GetComponent<Text>();
        SetTextSize(t, size::small + 2);
    }
    return Save(root, out, "HomePanel");
}

// Everything visible hangs under the dialog's frame, while the handlers are bound by name to the
// panel on root. Only two handlers are used: the cross and "Later" share OnCloseClick, the stars
// and "Rate" share OnRateClick.
bool WriteRateUs(const std::string& out) {
    GameObject* root = ScreenRoot("RateUsPanel");
    auto* panel = root->AddComponent<RateUsPanel>();
    Dialog d = MakeDialog(root, Vector2(660, 420), "rate_title");
    panel->panelGroup = UIPanelGroup::Dialog;
    panel->openAnim = Clip("UI/Kit/DialogOpen");
    panel->closeAnim = Clip("UI/Kit/DialogClose");
    panel->openAudio = Audio("Audio/panel_open");
    CloseButton(d.frame, At::TopRight, Vector2(16, 16), panel, "OnCloseClick");
    GameObject* stars = Node(d.frame, "Stars", At::Top, Vector2(0, -70), Vector2(460, 84));
    for (int i = 0; i < 5; ++i) {
        // Steps of 92 for stars 84 wide leave gaps of 8. The last one starts at 368 and ends at
        // 452, inside the 460 wide row.
        GameObject* s = Star(stars, "Star" + std::to_string(i + 1), At::Left, Vector2(i * 92.0f, 0), 84);
        // Each star is bound to the same handler as the "Rate" button and passes no number, so the
        // handler is not told which star was tapped.
        OnClick(s, panel, "OnRateClick");
        // The star's picture is the tap area, so it has to take the pointer for the click to
        // arrive.
        s->GetComponent<Image>()->raycastTarget = true;
    }
    Label(d.frame, "Message", "rate_message", At::Centre, Vector2(0, -4), Vector2(560, 90),
          {size::body, false, colour::text, TextAnchor::MiddleCenter, false});
    // Centred at 150 to either side and 250 wide, the two buttons leave 50 between them.
    LabelButton(d.frame, "Later", Tone::Grey, At::Bottom, Vector2(-150, 36), Vector2(250, 84), "rate_later", panel,
                "OnCloseClick");
    LabelButton(d.frame, "Rate", Tone::Green, At::Bottom, Vector2(150, 36), Vector2(250, 84), "rate_button", panel,
                "OnRateClick", "Rate");
    return Save(root, out, "RateUsPanel");
}

}  // namespace

// Stops at the first failure: if the home screen cannot be saved, the rate dialog is not written
// either.
bool WriteHomeScreens(const std::string& out) { return WriteHome(out) && WriteRateUs(out); }

}  // namespace uikit
