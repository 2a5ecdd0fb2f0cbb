#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "framework/ui/UIPanel.h"

class CanvasGroup;
class TextMultipleLanguages;

// One notice: the clone of the template that floats in and out.
class TipMessageUIItem : public MonoBehaviour {
public:
    Ref<CanvasGroup> canvasGroup;
    Ref<TextMultipleLanguages> showMessageText;

    // Shows the key's text in the current language with "{i}" replaced by the values.
    void SetMessage(const std::string& key, const std::vector<std::string>& replaces);
    void VisitFields(FieldVisitor& v) override;
};

// The toast screen: queues notices (dropping one equal to a notice still waiting), starts one
// every `minShowInterval` seconds of wall-clock time, and closes itself when nothing is left.
class TipMessageUI : public UIPanel {
    EVENT_LISTENER(TipMessageUI, UIPanel) {}

    static UIPanelAttribute PanelAttribute() { return {"TipMessageUI", "Common"}; }

    struct MessageParam {
        std::string key;
        std::vector<std::string> replaces;
        bool operator==(const MessageParam& o) const { return key == o.key && replaces == o.replaces; }
    };

    Ref<GameObject> tipItemTemplate;
    float minShowInterval = 1.0f;
    std::deque<MessageParam> queueMessage;
    std::deque<Sequence::Ptr> tweenMessage;
    double lastTweenTotalSec = 0.0;
    float FadeInDuration = 0.3f;
    Ease FadeInEase = Ease::OutQuad;
    float MoveInHieght = 60.0f;
    float MoveInDuration = 0.3f;
    Ease MoveInEase = Ease::OutBack;
    float idleSec = 1.2f;
    float FadeOutDuration = 0.3f;
    Ease FadeOutEase = Ease::InQuad;
    float MoveOutHieght = 60.0f;
    float MoveOutDuration = 0.3f;
    Ease MoveOutEase = Ease::InQuad;

    void ShowMessage(const std::string& key, const std::vector<std::string>& values);
    void OnTweenCallback();
    void OnButtonBackClicked() override {}

    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnOpen() override;
    void OnClose() override {}
    void Update() override;

private:
    void SpawnOneMessageTween();
};
