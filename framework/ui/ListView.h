#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/events/EventListener.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UISignal.h"

class RectTransform;
class ScrollRect;
class ListViewItemBase;

using ListData = std::vector<std::any>;

// A list of data shown by items: the data, a selection and the items' shared data.
class IListView : public MonoBehaviour {
public:
    virtual int selectIndex() const { return _selectIndex; }
    // Stores it, then runs the selection (CellSelectHandle).
    virtual void SetSelectIndex(int index);

    // `Init` on the first call; a selection not below the new count becomes 0 (quietly); then
    // the list is refreshed and OnDataChange runs.
    void SetData(ListData data, ListData shared = {});
    template <class T>
    void SetData(const std::vector<T>& data, ListData shared = {}) {
        SetData(ToList(data), std::move(shared));
    }
    const ListData& GetData() const { return lstData; }
    const std::any* GetSelectData() const;

    virtual void OnDataChange() {}
    virtual void Init() {}
    virtual void RefreshListView() {}
    virtual void CellSelectHandle() {}
    virtual void OnClick(int /*index*/) {}

    template <class T>
    static ListData ToList(const std::vector<T>& data) {
        return ListData(data.begin(), data.end());
    }

    int _selectIndex = 0;
    ListData lstData;
    ListData sharedData;
    bool initialized = false;
};

// A pooled, scrolling list: only the items in view (plus a spare) exist; scrolling fills the same
// objects with other data and only when the first visible index changes.
class ListViewBase : public IListView, public IPointerClickHandler {
public:
    enum class Layout { Vertical = 0, Horizontal = 1 };
    enum class Alignment { Left = 0, Mid = 1, Right = 2, Top = 3, Bottom = 4 };

    Layout layout = Layout::Vertical;
    Vector2 spacing;
    bool needMask = false;
    Ref<ScrollRect> scrollRect;
    Ref<RectTransform> content;
    Vector2 scrollRectSize;
    int lastStartInex = 0;
    Vector2 leftTopCorner;
    bool leftTopCornerInit = false;
    std::function<void()> OnSelectedCellChange;
    std::vector<Ref<ListViewItemBase>> activeItemCells;
    UISignal<int, std::any> cellSelectHandler;

    void Init() override;
    void RefreshListView() override;
    void CellSelectHandle() override;
    void OnPointerClick(PointerEventData& e) override;
    void HandleEachActiveCell(const std::function<void(ListViewItemBase*)>& action);

    virtual void OnStartIndexChange() { RefreshListView(); }
    virtual int GetCurrentShowItemNum();
    virtual void OnCellSelectHandle(int index, const std::any& data) {
        cellSelectHandler.Invoke(index, data);
    }
    virtual void OnProgress(float /*progress*/) {}
    virtual int GetDataCount() const { return static_cast<int>(lstData.size()); }
    virtual int GetMaxShowItemNum() = 0;
    virtual Vector2 GetContentSize() = 0;
    virtual Vector2 GetItemAnchorPos(int index) = 0;
    virtual int GetStartIndex() = 0;
    virtual GameObject* GetItemEntity(int k) = 0;
    virtual void HideNonuseableItems() = 0;
    virtual Vector2 GetItemSize(int index) = 0;

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnValueChanged(Vector2 position);
    // A start index below 0, or at or past the count, is 0.
    int ClampStart(int start) const;
    RectTransform* selfRect() const;
    Vector2 contentRectSize() const;
    // The pool: an inactive template cloned on demand; objects are never destroyed.
    GameObject* PooledEntity(std::vector<Ref<GameObject>>& pool, GameObject* templ, int k);
    static void HidePoolFrom(std::vector<Ref<GameObject>>& pool, size_t from);
};

// One item of a list. Its data comes with SetData; a click selects it in its list.
class ListViewItemBase : public EventListener, public IPointerClickHandler {
    EVENT_LISTENER(ListViewItemBase, EventListener) {}

    Ref<IListView> listView;
    int index = 0;
    ListData sharedData;
    std::any data;

    RectTransform* rectTransform();
    // Stores it, OnSetData, then OnListCellSelect with the list's selection.
    void SetData(const std::any& value);
    virtual void OnSetData(const std::any& value) = 0;
    virtual Vector2 GetItemSize(const std::any& value);
    virtual void OnClickHandler() {}
    virtual void OnListCellSelect(int /*selectIndex*/) {}
    void OnPointerClick(PointerEventData& e) override;

private:
    Ref<RectTransform> rectTransform_;
};

// A single row or column of equal items.
class ListViewSimple : public ListViewBase {
public:
    Ref<GameObject> itemTemplate;
    // Left unless the asset says otherwise: Mid also resizes the list to its content.
    Alignment alignment = Alignment::Left;
    std::vector<Ref<GameObject>> lstItems;
    Vector2 itemSize;

    void OnDataChange() override;
    void Init() override;
    int GetMaxShowItemNum() override;
    Vector2 GetContentSize() override;
    Vector2 GetItemAnchorPos(int index) override;
    int GetStartIndex() override;
    GameObject* GetItemEntity(int k) override;
    void HideNonuseableItems() override;
    Vector2 GetItemSize(int) override { return itemSize; }

    template <class T>
    void SetDataAndStartIndex(const std::vector<T>& data, int selectIndex, ListData shared = {}) {
        SetDataAndStartIndex(ToList(data), selectIndex, std::move(shared));
    }
    // Sets the data with `selectIndex` chosen (no selection event) and scrolls so that it shows,
    // centred in a row; near the end of the data the list shows its end instead.
    void SetDataAndStartIndex(ListData data, int selectIndex, ListData shared);
    void InitStartIndex(int index);
    Vector2 GetContentAnchorPos(int index, bool centre);
    Vector2 GetMaxHorizentalPos();

    void VisitFields(FieldVisitor& v) override;

private:
    // The content position that shows the end of the data, in either layout.
    Vector2 EndContentPos();
};

// Rows and columns of equal items.
class ListViewGrid : public ListViewBase {
public:
    Ref<GameObject> itemTemplate;
    std::vector<Ref<GameObject>> lstItems;
    int numPerRow = 1;
    int numPerColumn = 1;
    Vector2 padding;
    Vector2 centerOffset;
    Vector2 itemSize;

    void Init() override;
    int GetMaxShowItemNum() override;
    Vector2 GetContentSize() override;
    Vector2 GetItemAnchorPos(int index) override;
    int GetStartIndex() override;
    GameObject* GetItemEntity(int k) override;
    void HideNonuseableItems() override;
    Vector2 GetItemSize(int) override { return itemSize; }

    void VisitFields(FieldVisitor& v) override;
};

// A fixed set of cells (every item below it), one per data entry.
class ListViewConstant : public IListView, public IPointerClickHandler {
public:
    std::vector<Ref<ListViewItemBase>> activeItemCells;
    std::function<void()> OnSelectedCellChange;

    void Init() override;
    void RefreshListView() override;
    void CellSelectHandle() override;
    void OnPointerClick(PointerEventData&) override {}
    void InitSelectIndex(int index);
    template <class T>
    T* GetSelectNodeComponent() const {
        if (_selectIndex < 0 || _selectIndex >= static_cast<int>(activeItemCells.size())) return nullptr;
        ListViewItemBase* cell = activeItemCells[_selectIndex].get();
        return cell ? cell->GetComponent<T>() : nullptr;
    }
};
