#pragma once
// The home screen with its play button, the menu music and sound switches, the rate-us dialog
// with the button that opens it from the pause dialog, and the buttons that open outside web
// pages (their addresses are remote settings).
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/ui/UIPanel.h"

class HomePanel : public UIPanel {
    EVENT_LISTENER(HomePanel, UIPanel) {}

    static UIPanelAttribute PanelAttribute() { return {"HomePanel", "HomePanel"}; }

    // From the menus (no level running) back to the home screen: the level screens close.
    static void ReturnFromMenus();
};

class HomePlayButton : public MonoBehaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& e) override;
};

// A switch of the saved `musicOn`: shows `musicOn` or `musicOff`, flips and saves on a click and
// tells the audio manager.
class MusicButton : public MonoBehaviour, public IPointerClickHandler {
public:
    Ref<GameObject> musicOn;
    Ref<GameObject> musicOff;

    void UpdateView();
    void OnMusicClick();
    void OnPointerClick(PointerEventData& e) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override { UpdateView(); }
};

class SoundButton : public MonoBehaviour, public IPointerClickHandler {
public:
    Ref<GameObject> soundOn;
    Ref<GameObject> soundOff;

    void UpdateView();
    void OnSoundClick();
    void OnPointerClick(PointerEventData& e) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override { UpdateView(); }
};

// On the pause dialog: swaps it for the rate-us dialog. The level paused under them runs again
// when the rate-us dialog closes.
class RateButton : public MonoBehaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& e) override;
};

class RateUsPanel : public UIPanel {
    EVENT_LISTENER(RateUsPanel, UIPanel) {}

    static UIPanelAttribute PanelAttribute() { return {"RateUsPanel", "RateUsPanel"}; }

    void OnCloseClick();
    void OnRateClick();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;

protected:
    void OnOpen() override;
    void OnClose() override;
};

// The three outside pages, by their remote setting.
namespace WebPages {
inline constexpr const char* kPrivacyPolicy = "privacy_policy_url";
inline constexpr const char* kTermsOfUse = "terms_of_use_url";
inline constexpr const char* kSocialPage = "social_page_url";
// Opens the page of `setting` in the system browser (http and https only).
void Open(const char* setting);
}  // namespace WebPages

class PrivacyPolicyButton : public MonoBehaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { WebPages::Open(WebPages::kPrivacyPolicy); }
};

class PrivacyServiceButton : public MonoBehaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { WebPages::Open(WebPages::kTermsOfUse); }
};

class SocialButton : public MonoBehaviour, public IPointerClickHandler {
public:
    void OnSocialClick() { WebPages::Open(WebPages::kSocialPage); }
    void OnPointerClick(PointerEventData&) override { OnSocialClick(); }
};
