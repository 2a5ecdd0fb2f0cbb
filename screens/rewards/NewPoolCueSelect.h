#pragma once
// The choice between the equipped cue and the one a reward box just granted, at the start of the
// next level: the game waits while it is up, and closing it equips the picked cue.
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "framework/ui/UIPanel.h"

class Image;

class NewPoolCueItem : public MonoBehaviour {
public:
    Ref<Image> rankIcon;
    Ref<Transform> modelContainer;
    Ref<GameObject> equipObj;
    bool isSelect = false;
    std::string cueid;
    int modelLayer = 5;  // "UI": the screen's model camera draws it

    void SetPoolCueId(const std::string& id);
    void SetSelected(bool on);
    void VisitFields(FieldVisitor& v) override;

private:
    void UpdateView();
};

class NewPoolCueSelect : public UIPanel {
    EVENT_LISTENER(NewPoolCueSelect, UIPanel) {}

    static UIPanelAttribute PanelAttribute() { return {"NewPoolCueSelect", "NewPoolCueSelect"}; }

    Ref<NewPoolCueItem> prePool, newPool;

    void OnPrePoolClick();
    void OnNewPoolClick();
    void OnCloseClick();
    void OnButtonBackClicked() override {}
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnOpen() override;
};
