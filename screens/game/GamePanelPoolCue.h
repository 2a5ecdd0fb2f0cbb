#pragma once
// Changing the cue without leaving the level: a button on the game screen opens a popup listing
// the owned cues, best quality first, each with its rank and its 3D model; choosing one equips
// it, and the cue on the table swaps its model (its own handler of PoolCueEquipChange).
#include <string>

#include "engine/async/Task.h"
#include "engine/events/EventListener.h"
#include "engine/ui/EventInterfaces.h"
#include "framework/config/ConfigTables.h"
#include "framework/ui/ListView.h"

class Animation;
class Image;
class RectTransform;
class GamePanelSelectPoolCue;

// The button that opens the popup, only while the player is aiming.
class GamePanelShowPoolCueButton : public EventListener, public IPointerClickHandler {
    EVENT_LISTENER(GamePanelShowPoolCueButton, EventListener) {}

    Ref<GamePanelSelectPoolCue> poolCuePanel;

    void OnPointerClick(PointerEventData& e) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
};

// The popup: its open clip plays when it appears; while it is up the table camera is off.
class GamePanelSelectPoolCue : public MonoBehaviour {
public:
    static constexpr const char* kOpenClip = "SelectPool_open";
    static constexpr const char* kCloseClip = "SelectPool_close";

    Ref<Animation> anim;
    Ref<GameObject> panel;  // the framed part, for the asset's clips

    // The close button: the close clip, then the popup goes and the table camera is back.
    void onCloseClick();
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    static Task<void> Close(Ref<GamePanelSelectPoolCue> self);
};

// The owned cues (their base rows), refilled each time the popup opens. Every row has a cell;
// the selected one is kept in view.
class GamePanelPoolCueList : public ListViewSimple {
public:
    // The base rows of the owned cues, best quality first.
    static std::vector<PoolCueLevelConfigsData*> OwnedCues();

    void Init() override;
    void RefreshListView() override;
    void OnStartIndexChange() override {}
    void OnCellSelectHandle(int index, const std::any& data) override;
    // Scrolls the content just enough that the selected cell is wholly in view.
    void OnSelectIndexChange();
    // True while the list lays its cells out (filling, redrawing): a cell that finds itself
    // selected then is only drawn so, not equipped.
    bool isLayingOut() const { return layingOut_; }

protected:
    void OnEnable() override;

private:
    bool layingOut_ = false;
};

// One cue of the list: its rank, whether it is the one chosen, and its model, drawn by the
// popup's model camera on `renderLayer`.
class GamePanelPoolCueItem : public ListViewItemBase {
    EVENT_LISTENER(GamePanelPoolCueItem, ListViewItemBase) {}

    // The model lies across the cell, its tip to the right.
    static constexpr float kModelYaw = 90.0f;

    PoolCueLevelConfigsData* data = nullptr;  // the cell's cue (base row); owned by the cue table
    int renderLayer = 5;
    Ref<Image> rankIcon;
    Ref<Image> rankBack;
    Ref<GameObject> equipObj;
    Ref<RectTransform> modelContainer;
    std::string showPath;  // model shown now or being loaded
    Ref<GameObject> showObject;

    bool IsSelect() const;
    bool IsEquip() const;
    void OnSetData(const std::any& value) override;
    void OnListCellSelect(int selectIndex) override;
    void Redraw();
    void ShowPrefab(const std::string& path);
    // A model of `path` has been made: kept when the cell still shows that path, else dropped.
    void OnModelLoaded(const std::string& path, GameObject* model);
    void VisitFields(FieldVisitor& v) override;
};
