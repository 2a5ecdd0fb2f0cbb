#pragma once
// The platform bridge's desktop stand-in shown on the top layer: the simulated ad with its
// countdown and close button, the banner strip, and the quit confirmation. ScreenSdkPresenter
// hands them to the bridge.
#include <functional>

#include "engine/sdk/TarvoSdk.h"
#include "framework/ui/UIPanel.h"

class Text;

class SdkAdPanel : public UIPanel {
    EVENT_LISTENER(SdkAdPanel, UIPanel) {}

    static UIPanelAttribute PanelAttribute() { return {"SdkAdPanel", "SdkAdPanel"}; }

    Ref<Text> countdownTxt;
    Ref<GameObject> rewardHint;
    Ref<GameObject> closeBtn;

    // Starts the countdown; `closed(completed)` runs once, when the close button is pressed.
    void Play(TarvoAdType type, float seconds, std::function<void(bool)> closed);
    void OnCloseClick();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void Update() override;

private:
    float left_ = 0;
    std::function<void(bool)> closed_;
};

class SdkBannerPanel : public UIPanel {
    EVENT_LISTENER(SdkBannerPanel, UIPanel) {}

    static UIPanelAttribute PanelAttribute() { return {"SdkBannerPanel", "SdkBannerPanel"}; }
};

class SdkQuitPanel : public UIPanel {
    EVENT_LISTENER(SdkQuitPanel, UIPanel) {}

    static UIPanelAttribute PanelAttribute() { return {"SdkQuitPanel", "SdkQuitPanel"}; }

    void Ask(std::function<void(bool)> answer);
    void OnQuitClick();
    void OnStayClick();
    // The back key answers "stay".
    void OnButtonBackClicked() override { OnStayClick(); }
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;

private:
    void Answer(bool quit);
    std::function<void(bool)> answer_;
};

class ScreenSdkPresenter : public TarvoSdkPresenter {
public:
    void ShowAd(TarvoAdType type, float seconds, std::function<void(bool)> closed) override;
    void ShowBanner(int position) override;
    void HideBanner() override;
    void ConfirmQuit(std::function<void(bool)> answer) override;
    void ShowRating() override;
};
