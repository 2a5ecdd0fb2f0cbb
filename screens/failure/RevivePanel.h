#pragma once
// The revive offer after a lost level from level 3 on: five more moves for a rewarded video,
// with a countdown that gives up by itself.
#include "engine/core/MonoBehaviour.h"
#include "framework/ui/UIPanel.h"

class Image;

class RevivePanel : public UIPanel {
    EVENT_LISTENER(RevivePanel, UIPanel) {}

    static UIPanelAttribute PanelAttribute() { return {"RevivePanel", "RevivePanel"}; }

    Ref<GameObject> closeBtn;
    Ref<GameObject> finger;

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnOpen() override;
};

// The video button of the revive screen and its countdown. The countdown stops for good at the
// first press; the video's reward reaches the level even when it arrives after the screen closed.
class RevivePanelADButton : public MonoBehaviour {
public:
    float duration = 4;  // seconds
    Ref<Image> img;      // its fill shows the time left
    Ref<GameObject> adValid, adInvilid;
    float timer = 0;
    bool pause = false;
    bool isFree = false;

    void OnPointerClick();
    void OnCloseClick() { CancelRevive(); }
    void CancelRevive();
    // What the watched video pays: the screen goes and the level gets its moves, once.
    static void GrantRevive();

    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
};
