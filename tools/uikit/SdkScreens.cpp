// The bridge's stand-in screens: the simulated ad, the banner strip and the quit question.
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sdk/SdkScreens.h"
#include "tools/uikit/Kit.h"
#include "tools/uikit/Screens.h"

using namespace kit;

namespace uikit {

namespace {

// Builds three interface prefabs entirely in code. Each writer makes a root, adds the panel
// component, creates the child objects, stores the ones the panel must reach in its fields, and
// hands the finished tree to Save. Button clicks are bound to the panel by method name. The
// writers share no state, so what links them is the chain in WriteSdkScreens, where a failed save
// stops the writers after it.
bool WriteAd(const std::string& out) {
    GameObject* root = ScreenRoot("SdkAdPanel");
    MakeScreen(root);
    auto* panel = root->AddComponent<SdkAdPanel>();
    panel->panelGroup = UIPanelGroup::TopSDK;
    panel->backHandleMode = UIPanelBackHandle::Block;
    AddColour(Node(root, "Dim", At::Fill), Color(0.02f, 0.04f, 0.08f, 0.92f), true);
    GameObject* frame = Node(root, "Frame", At::Centre, Vector2(0, 0), Vector2(820, 500));
    AddImage(frame, KitSprite("Panel"), Color::white, true);
    Label(frame, "Title", "sdk_ad_title", At::Top, Vector2(0, -26), Vector2(600, 56),
          {size::heading, true, colour::gold, TextAnchor::MiddleCenter, false});
    GameObject* screen = Node(frame, "Video", At::Centre, Vector2(0, -10), Vector2(700, 300));
    AddImage(screen, KitSprite("Card"));
    AddImage(Node(screen, "Glow", At::Centre, {}, Vector2(300, 300)), KitSprite("Glow"), Color(1, 1, 1, 0.5f));
    AddImage(Node(screen, "Icon", At::Centre, Vector2(0, 10), Vector2(150, 150)), DynamicSprite("icon_video"));
    GameObject* hint = Label(frame, "RewardHint", "sdk_ad_reward", At::Bottom, Vector2(0, 20), Vector2(700, 40),
                             {size::body, false, colour::quiet, TextAnchor::MiddleCenter, false});
    GameObject* count = Node(frame, "Countdown", At::TopLeft, Vector2(28, -22), Vector2(64, 64));
    AddImage(count, KitSprite("Badge"));
    // The number has no language key, only the literal 3, and countdownTxt keeps the reference
    // through which it can be changed.
    panel->countdownTxt = AddText(Node(count, "Number", At::Fill), {}, {size::heading, true, colour::text,
                                                                         TextAnchor::MiddleCenter, false}, "3");
    panel->rewardHint = hint;
    // The handler is a string, so renaming OnCloseClick in the panel class still compiles and the
    // name here must be changed by hand.
    panel->closeBtn = CloseButton(frame, At::TopRight, Vector2(16, 16), panel, "OnCloseClick");
    panel->closeBtn->SetActive(false);  // shown when the countdown has run out
    return Save(root, out, "SdkAdPanel");
}

bool WriteBanner(const std::string& out) {
    GameObject* root = ScreenRoot("SdkBannerPanel");
    auto* panel = root->AddComponent<SdkBannerPanel>();
    panel->panelGroup = UIPanelGroup::TopSDK;
    panel->backHandleMode = UIPanelBackHandle::Ignore;
    // One group on the root lets a single alpha value fade the strip, its edge, the text and the
    // tag together.
    root->AddComponent<CanvasGroup>();
    GameObject* strip = Node(root, "Strip", At::Bottom, Vector2(0, 0), Vector2(728, 90));
    AddColour(strip, Color(0.93f, 0.94f, 0.96f, 1), true);
    AddColour(Node(strip, "Edge", At::Top, Vector2(), Vector2(728, 3)), colour::goldShade, false);
    // Under a Fill anchor the size is added to the parent's, so -40 leaves 688 of the strip's 728
    // pixels, 20 free on each side.
    Label(strip, "Text", "sdk_banner", At::Fill, Vector2(), Vector2(-40, 0),
          {size::body, true, colour::textOnLight, TextAnchor::MiddleCenter, false});
    GameObject* tag = Node(strip, "Tag", At::TopRight, Vector2(-6, -8), Vector2(36, 22));
    AddColour(tag, colour::orange, false);
    Label(tag, "Ad", {}, At::Fill, {}, {}, {14, true, colour::text, TextAnchor::MiddleCenter, false}, "AD");
    return Save(root, out, "SdkBannerPanel");
}

bool WriteQuit(const std::string& out) {
    GameObject* root = ScreenRoot("SdkQuitPanel");
    auto* panel = root->AddComponent<SdkQuitPanel>();
    Dialog d = MakeDialog(root, Vector2(600, 360), "quit_title");
    panel->panelGroup = UIPanelGroup::TopSDK;
    panel->openAnim = Clip("UI/Kit/DialogOpen");
    panel->closeAnim = Clip("UI/Kit/DialogClose");
    Label(d.frame, "Message", "quit_message", At::Centre, Vector2(0, 30), Vector2(520, 110),
          {size::body + 2, false, colour::text, TextAnchor::MiddleCenter, false});
    // The buttons are 240 wide and centred at -135 and 135, so they span -255 to -15 and 15 to
    // 255. That leaves 30 between them and 45 to each side of the 600 wide dialog.
    LabelButton(d.frame, "Stay", Tone::Green, At::Bottom, Vector2(-135, 36), Vector2(240, 84), "quit_no", panel,
                "OnStayClick");
    LabelButton(d.frame, "Quit", Tone::Red, At::Bottom, Vector2(135, 36), Vector2(240, 84), "quit_yes", panel,
                "OnQuitClick");
    return Save(root, out, "SdkQuitPanel");
}

}  // namespace

// A false result can leave earlier prefabs already written, for example the ad's when the banner's
// save fails.
bool WriteSdkScreens(const std::string& out) { return WriteAd(out) && WriteBanner(out) && WriteQuit(out); }

}  // namespace uikit
