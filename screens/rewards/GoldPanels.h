#pragma once
// The star counter shown on several screens (it follows the inventory's "gold", opens the more-stars
// dialog when tapped and flies a table pickup's stars into itself) and the more-stars dialog, whose
// video pays 10 more stars each time, up to 100.
#include "engine/async/Task.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/events/EventCatalogue.h"
#include "framework/ui/UIPanel.h"

class RectTransform;
class Text;

class CommonGoldPanel : public EventListener, public IPointerClickHandler {
    EVENT_LISTENER(CommonGoldPanel, EventListener) {
        bind.On(GameEventEnum::PlayerItemChange, &CommonGoldPanel::OnItemChange);
        bind.On(GameEventEnum::GetScenePropStar, &CommonGoldPanel::ShowStars);
    }

    Ref<Text> countTxt;
    Ref<GameObject> starEff;
    Ref<RectTransform> starImg;
    Ref<RectTransform> starTarget;
    bool isShowAnim = false;

    void OnItemChange();
    void ShowStars(Vector3 worldPos, int count);
    void OnPointerClick(PointerEventData&) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
    void OnEnable() override;

private:
    void ShowCount(int count);
    void ShowStarEff();
    static Task<> FlyIn(Ref<CommonGoldPanel> self, Vector3 worldPos, int count);
    int shown_ = 0;
};

class MoreGoldPanel : public UIPanel {
    EVENT_LISTENER(MoreGoldPanel, UIPanel) {}

    static UIPanelAttribute PanelAttribute() { return {"MoreGoldPanel", "MoreGoldPanel"}; }

    Ref<Text> goldTxt;
    int goldNum = 2;

    // What the next video pays after `watched` videos.
    static int RewardAfter(int watched);
    void OnVideoClick();
    void OnCloseClick() { ClosePanel(); }
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnOpen() override;
};
