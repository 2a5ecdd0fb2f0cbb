#pragma once
// The daily shop: sections side by side (today's cue and fragment packs, the discount, the prop
// pick, the star picks, offers set in the asset), each bought with stars or a video.
#include <vector>

#include "engine/async/Task.h"
#include "engine/math/Vector3.h"
#include "framework/events/EventCatalogue.h"
#include "framework/ui/UIPanel.h"

class RectTransform;
class Text;

class ShopPanel : public UIPanel {
    EVENT_LISTENER(ShopPanel, UIPanel) { bind.On(UIEvent::UpdateShopPanelWidth, &ShopPanel::UpdateContentWidth); }

    static UIPanelAttribute PanelAttribute() { return {"ShopPanel", "ShopPanel"}; }

    Ref<RectTransform> content;

    // The sections' row is as wide as the sections showing.
    void UpdateContentWidth();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnClose() override;
};

// Bought double stars fly into their counter; each flying star adds its share when it lands.
class ShopPanelDoubleStarView : public EventListener {
    EVENT_LISTENER(ShopPanelDoubleStarView, EventListener) {
        bind.On(UIEvent::ShowAddDoubleStar, &ShopPanelDoubleStarView::OnShowAddDoubleStar);
    }
    bool ListenOnlyActive() const override { return false; }

    static constexpr int kPerStar = 5;
    static constexpr float kHiddenOffsetX = -220.0f;

    Ref<Text> starNum;
    Ref<RectTransform> starPos;
    Ref<RectTransform> starImg;

    // The double stars each flying star carries: chunks of 5 and one for what is left (a count
    // below 5 flies one by one). Every bought star is granted.
    static std::vector<int> StarChunks(int count);

    void OnShowAddDoubleStar(Vector3 position, int count) { ShowAddStartAsync(position, count); }
    Task<void> ShowAddStartAsync(Vector3 position, int count);
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;

private:
    static Task<void> Fly(Ref<ShopPanelDoubleStarView> self, Vector3 position, int count);
};
