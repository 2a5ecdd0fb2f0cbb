#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Mask.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

// Writes every event it receives into the trace as "<object> <event>".
class Recorder : public MonoBehaviour,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IInitializePotentialDragHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
public:
    void Log(const char* what) { Trace().push_back(gameObject()->name() + " " + what); }
    void OnPointerEnter(PointerEventData&) override { Log("enter"); }
    void OnPointerExit(PointerEventData&) override { Log("exit"); }
    void OnPointerDown(PointerEventData&) override { Log("down"); }
    void OnPointerUp(PointerEventData&) override { Log("up"); }
    void OnPointerClick(PointerEventData&) override { Log("click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { Log("potential-drag"); }
    void OnBeginDrag(PointerEventData&) override { Log("begin-drag"); }
    void OnDrag(PointerEventData& e) override {
        Log("drag");
        Trace().push_back("  delta " + std::to_string(int(e.delta.x)) + "," + std::to_string(int(e.delta.y)));
    }
    void OnEndDrag(PointerEventData&) override { Log("end-drag"); }
    void OnSubmit(BaseEventData&) override { Log("submit"); }
    void OnCancel(BaseEventData&) override { Log("cancel"); }
};

// Only clicks: pressing on it still works (the press falls back to the click handler).
class ClickOnly : public MonoBehaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData&) override { Trace().push_back(gameObject()->name() + " click"); }
};

// Drags only, like a scroll view under its items.
class ScrollLike : public MonoBehaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    void OnBeginDrag(PointerEventData&) override { Trace().push_back(gameObject()->name() + " begin-drag"); }
    void OnDrag(PointerEventData&) override { Trace().push_back(gameObject()->name() + " drag"); }
    void OnEndDrag(PointerEventData&) override { Trace().push_back(gameObject()->name() + " end-drag"); }
};

// A button-like target: press, release and click, no drags.
class PressOnly : public MonoBehaviour,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler {
public:
    void OnPointerDown(PointerEventData&) override { Trace().push_back(gameObject()->name() + " down"); }
    void OnPointerUp(PointerEventData&) override { Trace().push_back(gameObject()->name() + " up"); }
    void OnPointerClick(PointerEventData&) override { Trace().push_back(gameObject()->name() + " click"); }
};

}  // namespace

using EventSystemTest = UITest;

// The layout: a full-screen backdrop, a dialog with a canvas group, a list inside a mask whose row
// pokes out below it, and a label on top that ignores the pointer.
TEST_F(EventSystemTest, HitTestingWithMasksGroupsAndRaycastTargets) {
    Box("Backdrop", canvas, {1280, 720});
    RectTransform* dialog = Box("Dialog", canvas, {600, 400});
    CanvasGroup* group = dialog->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* view = Box("View", dialog, {400, 200});  // centred: y from 260 to 460
    view->gameObject()->AddComponent<Mask>();
    Box("Row", view, {300, 100}, {0, -120});  // centre y 240: half of it below the mask
    RectTransform* label = Box("Label", canvas, {100, 40}, {0, 150});
    label->GetComponent<Image>()->raycastTarget = false;
    RectTransform* hidden = Box("Hidden", canvas, {100, 100}, {500, 0});
    hidden->gameObject()->SetActive(false);

    struct Case {
        Vector2 point;
        bool dialogBlocks;
        const char* topmost;
    };
    const Case cases[] = {
        {{640, 270}, true, "Row"},     // the row where it is inside the mask
        {{640, 250}, true, "Dialog"},  // the row's part outside the mask is cut off
        {{640, 360}, true, "View"},
        {{640, 510}, true, "Dialog"},  // under the label, which lets the pointer through
        {{100, 100}, true, "Backdrop"},
        {{1140, 360}, true, "Backdrop"},  // an inactive box catches nothing
        {{640, 270}, false, "Backdrop"},  // the dialog's group lets the pointer pass
        {{640, 700}, false, "Backdrop"},
    };
    for (const Case& c : cases) {
        group->blocksRaycasts = c.dialogBlocks;
        EXPECT_EQ(TopmostAt(c.point), c.topmost) << c.point.x << "," << c.point.y;
    }
    // The full list is topmost first.
    group->blocksRaycasts = true;
    std::vector<RaycastResult> hits;
    EventSystem::RaycastAll({640, 270}, hits);
    std::vector<std::string> names;
    for (const RaycastResult& r : hits) names.push_back(r.gameObject->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Row", "View", "Dialog", "Backdrop"}));
}

TEST_F(EventSystemTest, CanvasesHitInSortingOrder) {
    RectTransform* top = MakeCanvas("TopCanvas", 10);
    Box("Low", canvas, {200, 200});
    Box("High", top, {200, 200});
    EXPECT_EQ(TopmostAt({640, 360}), "High");
    top->GetComponent<Canvas>()->sortingOrder = -1;
    EXPECT_EQ(TopmostAt({640, 360}), "Low");
    // Without a raycaster a canvas is drawn but not hit.
    top->GetComponent<Canvas>()->sortingOrder = 10;
    top->GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(TopmostAt({640, 360}), "Low");
}

TEST_F(EventSystemTest, TapDeliveryOrder) {
    RectTransform* button = Box("Button", canvas, {200, 80});
    button->gameObject()->AddComponent<Recorder>();
    RectTransform* icon = Box("Icon", button, {40, 40});
    icon->gameObject()->AddComponent<Recorder>();
    Frame({100, 100});
    Frame({640, 360});               // onto the icon, inside the button
    Frame({640, 360}, true);         // press
    Frame({640, 360}, false, true);  // release
    Frame({700, 360});               // off the icon, still on the button
    Frame({100, 100});               // away
    EXPECT_EQ(TakeTrace(),
              (std::vector<std::string>{"Icon enter", "Button enter",        // innermost first
                                        "Icon down", "Icon potential-drag",  // the icon handles both itself
                                        "Icon up", "Icon click",
                                        "Icon exit",  // the button stays entered
                                        "Button exit"}));
}

TEST_F(EventSystemTest, PressBubblesUpAndReleaseElsewhereGivesNoClick) {
    RectTransform* card = Box("Card", canvas, {300, 300});
    card->gameObject()->AddComponent<ClickOnly>();
    Box("Picture", card, {100, 100});  // no handlers: events bubble to the card
    Frame({640, 360});
    Frame({640, 360}, true);
    Frame({640, 360}, false, true);
    Frame({640, 360}, true);
    Frame({100, 100}, false, true);  // released outside the card: no click
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"Card click"}));
}

TEST_F(EventSystemTest, DragAfterTheThresholdTakesThePressOver) {
    RectTransform* list = Box("List", canvas, {400, 400});
    list->gameObject()->AddComponent<Recorder>();
    RectTransform* item = Box("Item", list, {100, 100});
    item->gameObject()->AddComponent<ClickOnly>();
    Frame({640, 360});
    Frame({640, 360}, true);
    Frame({640, 365});  // 5 px: below the 10 px threshold
    Frame({640, 380});  // 20 px from the press: the drag starts
    Frame({640, 400});
    Frame({640, 400}, false, true);
    // The press bubbles past the item (it only handles clicks) to the list, which also drags: the
    // item gets no click.
    EXPECT_EQ(TakeTrace(),
              (std::vector<std::string>{"List enter", "List down", "List potential-drag", "List begin-drag",
                                        "List drag", "  delta 0,15", "List drag", "  delta 0,20", "List up",
                                        "List end-drag"}));
}

TEST_F(EventSystemTest, ADragStartedOffThePressedObjectEndsItsPress) {
    RectTransform* list = Box("List", canvas, {400, 400});
    list->gameObject()->AddComponent<ScrollLike>();
    RectTransform* item = Box("Item", list, {100, 100});
    item->gameObject()->AddComponent<PressOnly>();
    Frame({640, 360});
    Frame({640, 360}, true);
    Frame({640, 390});
    Frame({640, 390}, false, true);
    // The item hears its press end when the list starts dragging, and gets no click.
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"Item down", "List begin-drag", "Item up", "List drag",
                                                     "List end-drag"}));
}

TEST_F(EventSystemTest, DestroyedHandlersAreForgotten) {
    RectTransform* a = Box("A", canvas, {200, 200});
    a->gameObject()->AddComponent<Recorder>();
    Frame({640, 360});
    Frame({640, 360}, true);
    Object::DestroyImmediate(a->gameObject());
    Frame({640, 360}, false, true);  // no up or click to a destroyed object
    Frame({100, 100});
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"A enter", "A down", "A potential-drag"}));

}

TEST_F(EventSystemTest, SubmitCancelAndForwardedEvents) {
    RectTransform* a = Box("A", canvas, {200, 200});
    a->gameObject()->AddComponent<Recorder>();
    events->SetSelectedGameObject(a->gameObject());
    EXPECT_TRUE(events->SendSubmit());
    EXPECT_TRUE(events->SendCancel());
    events->SetSelectedGameObject(nullptr);
    EXPECT_FALSE(events->SendSubmit());
    // Executing a handler on a chosen object, as forwarding does.
    PointerEventData data;
    EXPECT_TRUE(ExecuteEvents::Execute(a->gameObject(), data, &IPointerClickHandler::OnPointerClick));
    EXPECT_FALSE(ExecuteEvents::Execute(canvas->gameObject(), data, &IPointerClickHandler::OnPointerClick));
    a->GetComponent<Recorder>()->SetEnabled(false);
    EXPECT_FALSE(ExecuteEvents::Execute(a->gameObject(), data, &IPointerClickHandler::OnPointerClick));
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"A submit", "A cancel", "A click"}));
}
