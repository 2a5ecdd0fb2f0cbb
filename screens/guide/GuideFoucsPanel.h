#pragma once
// The tutorial's focus overlay: the screen goes dark except one control, a frame closes in on it,
// a finger points at it, and the player's tap on it reaches the control as "OnGuideClick".
#include <string>

#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIPanel.h"

class RectTransform;

// The darkness around the frame: its colour over the whole screen except the frame's rectangle.
// It takes every tap, so only the frame (above it) answers.
class GuideFoucsBack : public Image {
public:
    Ref<RectTransform> hole;

    void Draw(const UIDrawContext& ctx) override;
    void VisitFields(FieldVisitor& v) override;
};

// Opened with [target] or [target, onlyFinger] (the screen manager's ShowGuideFoucsMask gives
// the first form).
class GuideFoucsPanel : public UIPanel {
    EVENT_LISTENER(GuideFoucsPanel, UIPanel) {}

    static UIPanelAttribute PanelAttribute() { return {"GuideFoucsPanel", "GuideFoucsPanel"}; }

    // How long the frame takes to close in, and its margin round the control.
    static constexpr float kCloseInSeconds = 1.0f;
    static constexpr float kBackAlpha = 0.6f;
    static inline const Vector2 kFrameMargin{70, 70};
    static inline const Vector2 kFrameBeyondCanvas{100, 100};

    Ref<Image> back;
    Ref<RectTransform> foucsRect;
    Ref<RectTransform> maskRect;
    Ref<GameObject> finger;
    std::string clickSound;
    Ref<RectTransform> foucsTarget;
    bool onlyFinger = false;

    void SetFoucs(RectTransform* target);
    // The control's centre in this screen's space.
    static Vector2 TargetCentre(RectTransform* target);
    void OnTargetClick();
    void OnMaskRectClick();

    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnOpen() override;
    void OnClose() override;
};
