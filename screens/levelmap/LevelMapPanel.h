#pragma once
// The level map: a horizontally scrolling path of level nodes on a small ring of reusable pages
// (node k is level k + 1), with the after-win star animation, the lighting of the next node and
// the level-target dialog that follows it.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/events/EventCatalogue.h"
#include "framework/ui/UIPanel.h"

class Animation;
class AnimationClip;
class ListViewSimple;
class RectTransform;
class ScrollRect;
class Text;
struct LevelConfigsData;

class LevelMapPanel : public UIPanel {
    EVENT_LISTENER(LevelMapPanel, UIPanel) {
        bind.On(UIEvent::EnableLevelScroll, &LevelMapPanel::OnEnableLevelScroll);
        bind.On(UIEvent::LevelGotoLastLevel, &LevelMapPanel::OnLevelGotoLastLevel);
    }

    static UIPanelAttribute PanelAttribute() { return {"LevelMapPanel", "LevelMapPanel"}; }

    Ref<GameObject> inputMask;
    Ref<ListViewSimple> levelList;
    Ref<RectTransform> poolCueBtn;

    void OnEnableLevelScroll();
    void OnShopClick();
    void OnPoolCueClick();
    void OnLevelGotoLastLevel();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnOpen() override;
};

class LevelMapListItem;

// One page of the ring: a fixed set of nodes.
class LevelMapItemGroup : public MonoBehaviour {
public:
    Ref<LevelMapItemGroup> preGroup;
    Ref<LevelMapItemGroup> nextGroup;
    int dataGroupID = 0;
    int itemCount = 0;
    std::vector<Ref<LevelMapListItem>> items;
    int startIndex = 0;
    bool inited = false;

    void init();
    // Fills the nodes from level index `startId` on; returns `startId` + `itemCount`.
    int SetData(int startId);
    LevelMapListItem* getItem(int index) const;
    RectTransform* rect() const;

protected:
    void OnEnable() override { init(); }
};

// The scroller that owns the ring of pages.
class LevelMapList : public MonoBehaviour {
public:
    Ref<RectTransform> content;
    std::vector<Ref<LevelMapItemGroup>> itemGroups;
    int startIndex = 0;
    int uiGroupCount = 0;
    int dataGroupCount = 0;
    float groupWidth = 0;
    float groupHeight = 0;
    Ref<ScrollRect> scrollRect;
    Ref<LevelMapItemGroup> firstGroup;
    Ref<LevelMapItemGroup> lastGroup;
    bool inited = false;

    void init();
    int getGroupIDByNodeIndex(int nodeIndex) const;
    int getUIGroupId(int dataGroupID) const;
    LevelMapItemGroup* SetGroup(int dataGroupID);
    void SetDataAndStartIndex(int startIndex);
    void UpdateContentSize(int groupCount);
    // The width of the visible strip of pages, in canvas units.
    float ViewWidth() const;
    void onScrollValueChanged(Vector2 position);
    // The node index the map opens on, from the record and the last level played.
    static int ChooseStartIndex();

    Vector2 GetContentSize() const { return {3000, 720}; }
    int GetMaxShowItemNum() const { return 100; }
    int GetStartIndex() const { return startIndex; }
    void RefreshListView();
    void OnStartIndexChange() {}
    void CheckLevelInview() {}
    void OnCellSelectHandle(int index, const LevelConfigsData& row);

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
};

// One level node.
class LevelMapListItem : public EventListener, public IPointerClickHandler {
    EVENT_LISTENER(LevelMapListItem, EventListener) {
        bind.On(UIEvent::LightMaxLevelNode, &LevelMapListItem::OnLightMaxLevelNode);
        bind.On(UIEvent::PanelClose, &LevelMapListItem::OnPanelClose);
    }

    Ref<Text> title;
    Ref<Text> lockTitle;
    Ref<Text> currentTitle;
    Ref<GameObject> baseItem;
    std::vector<Ref<GameObject>> starItems;
    std::vector<Ref<GameObject>> starShowEffect;
    std::shared_ptr<AnimationClip> star4ShowAnim;
    std::vector<std::string> ballIcons{"level_blue", "level_green", "level_red", "level_brown", "level_purple", "level_yellow"};
    std::string blackBall = "level_black";
    const LevelConfigsData* data = nullptr;
    std::shared_ptr<AnimationClip> openAnim, loopAnim, loopAnimTarget, selectAnim, deselectAnim;
    float animGapTime = 0.3f;
    float linieAnimGapTime = 0.15f;
    bool isPlayedAnim = false;
    bool isInView = false;
    Ref<RectTransform> contentRectTrans;
    Ref<Animation> anim;
    Ref<GameObject> iconBall;
    Ref<RectTransform> rectTransform;
    int index = 0;
    float lineWidth = 0;

    void SetData(int index);
    void PlayStarAnim(int stars);
    Task<void> OnLightMaxLevelNodeAsync(std::string id);
    void OnLightMaxLevelNode(const std::string& id) { OnLightMaxLevelNodeAsync(id); }
    void OnPanelClose(std::type_index panelType);
    void OnPointerClick(PointerEventData& e) override;
    bool IsTargetLevel() const;

    void PlayShowAnim();
    void OnShow();
    void OnHide() {}
    void UpdateNode(bool isSelect);
    bool IsInView() const { return false; }

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnDisable() override;

private:
    static Task<void> StarSequence(Ref<LevelMapListItem> self, int stars);
    Coroutine ShowAnimRoutine();
    // Plays `clip` on the node (from its start), when it has both.
    bool PlayClip(const std::shared_ptr<AnimationClip>& clip);
    void QueueClip(const std::shared_ptr<AnimationClip>& clip);
    void Pose(const std::shared_ptr<AnimationClip>& clip);
};
