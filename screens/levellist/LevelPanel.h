#pragma once
// The level list screen: the levels as one horizontal pooled row of cells over a tiled strip,
// with arrows back to the current level. The second tutorial starts here. The star and path
// animation of a newly passed level plays on its cell.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/async/Task.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/config/ConfigTables.h"
#include "framework/events/EventCatalogue.h"
#include "framework/ui/ListView.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/UIPanelTypes.h"

class Animation;
class AnimationClip;
class RectTransform;
class Text;
class LevelList;

class LevelPanel : public UIPanel {
    EVENT_LISTENER(LevelPanel, UIPanel) {
        bind.On(UIEvent::EnableLevelScroll, &LevelPanel::OnEnableLevelScroll);
        bind.On(UIEvent::LevelGotoLastLevel, &LevelPanel::OnLevelGotoLastLevel);
    }

    static UIPanelAttribute PanelAttribute() { return {"LevelPanel", "LevelPanel"}; }

    Ref<LevelList> levelList;
    std::shared_ptr<AnimationClip> openAnimClip;
    std::shared_ptr<AnimationClip> loopAnim;
    Ref<RectTransform> poolCueBtn;
    Ref<GameObject> inputMask;
    Ref<Animation> anim;

    void OnEnableLevelScroll();
    void OnShopClick();
    void OnPoolCueClick();
    void OnLevelGotoLastLevel();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnOpen() override;
};

class LevelList : public ListViewSimple {
public:
    Ref<RectTransform> bottomTable;  // optional: background tiles scrolled with the list

    void RefreshListView() override;
    void OnStartIndexChange() override;
    void CheckLevelInview();
    void OnCellSelectHandle(int index, const std::any& data) override;
    // Wraps the background tiles round as the content scrolls.
    void UpdateBottomTable();
    // The first index to show when the screen opens: the level just played, else the next one.
    static int ChooseStartLevel();
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void ReportProgress(int first);
};

class LevelListItem : public ListViewItemBase {
    EVENT_LISTENER(LevelListItem, ListViewItemBase) {
        bind.On(UIEvent::LightMaxLevelNode, &LevelListItem::OnLightMaxLevelNode);
        bind.On(UIEvent::PanelOpen, &LevelListItem::OnPanelOpen);
        bind.On(UIEvent::PanelClose, &LevelListItem::OnPanelClose);
    }

    Ref<Text> title;
    std::vector<Ref<GameObject>> baseItems;  // one per group of five levels, in turn
    std::vector<Ref<RectTransform>> lineItems;  // the path piece of each base look
    Ref<RectTransform> unpassLine;
    std::vector<Ref<GameObject>> starItems;  // entry i shows i + 1 stars
    std::vector<Ref<GameObject>> starShowEffect;
    std::vector<std::shared_ptr<AnimationClip>> starShowAnim;  // entry i for i + 1 stars
    std::vector<std::string> ballIcons{"level_blue",   "level_green",  "level_red",  "level_brown",
                                       "level_purple", "level_yellow", "level_black"};
    const LevelConfigsData* data = nullptr;
    std::shared_ptr<AnimationClip> openAnim, loopAnim, loopAnimTarget;
    float animGapTime = 0.3f;
    float linieAnimGapTime = 0.15f;
    bool isPlayedAnim = false;
    bool isInView = false;
    Ref<RectTransform> contentRectTrans;
    Ref<Animation> anim;
    Ref<RectTransform> curLine;
    Ref<GameObject> iconBall;
    float lineWidth = 0.0f;

    void OnSetData(const std::any& value) override;
    bool IsInView();
    // Returns at once; the stars, then for a first pass the path growing to the next level.
    void PlayStarAnim(int stars);
    void PlayShowAnim();
    void OnLightMaxLevelNode(std::string id);
    void OnPointerClick(PointerEventData& e) override;
    void OnPanelOpen(std::type_index panelType);
    void OnPanelClose(std::type_index panelType, UIPanelGroup group);
    void OnListCellSelect(int) override {}
    bool IsTargetLevel() const;
    void UpdateNode();
    void OnShow();
    void OnHide() {}
    void VisitFields(FieldVisitor& v) override;

private:
    int Index() const { return index; }
    static Task<void> StarSequence(Ref<LevelListItem> self, int stars);
    Coroutine ShowRoutine();
    void ScaleFeedback(float scale);
};

// An arrow at one end of the list that scrolls back to the current level; shown only while the
// current level is off that side.
class LevelGotoLastLevelButton : public EventListener, public IPointerClickHandler {
    EVENT_LISTENER(LevelGotoLastLevelButton, EventListener) {
        bind.On(UIEvent::ShowLevelGotoLastLevelButton, &LevelGotoLastLevelButton::UpdateView);
    }

    bool isLeft = true;

    bool ListenOnlyActive() const override { return false; }
    void UpdateView(int startIndex);
    void OnPointerClick(PointerEventData& e) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override;
};
