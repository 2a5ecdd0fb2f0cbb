/*
 * Shows a drop-down list made by cloning a template, and keeps the chosen index, caption text and
 * caption image in step. Show has SetupTemplate check a template that is not yet validated, clones
 * it into a list, adds a row per option, fits and places the list, then puts a canvas-wide blocker
 * underneath. A row's toggle leads to OnSelectItem, which stores the value through Set and calls
 * Hide; a click on the blocker calls Hide directly. Hide fades the list and destroys it after a
 * delay, and m_Dropdown stays set until then, which keeps a second list from opening.
 */
#include "framework/ui/dropdown/Dropdown_KX.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/FieldVisitor.h"
#include "engine/log/Debug.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/localisation/TextMultipleLanguages.h"

namespace KX::UI {

namespace {

const bool kRegistered [[maybe_unused]] = ComponentRegistry::Register<Dropdown_KX>("Dropdown_KX") &&
                                         ComponentRegistry::Register<Dropdown_KX::DropdownItem>("DropdownItem");

// Mirrors a rectangle's layout on one axis (pivot, anchors and position), so a list that would
// leave the canvas opens the other way.
void FlipLayoutOnAxis(RectTransform* rt, int axis) {
    // On the y axis, a list with pivot 1, anchors 0 to 0 and position 2 hangs from its parent's
    // lower edge; it becomes pivot 0, anchors 1 to 1 and position -2, standing on the upper edge.
    Vector2 pivot = rt->pivot(), min = rt->anchorMin(), max = rt->anchorMax(), pos = rt->anchoredPosition();
    float& p = axis == 0 ? pivot.x : pivot.y;
    float& lo = axis == 0 ? min.x : min.y;
    float& hi = axis == 0 ? max.x : max.y;
    float& at = axis == 0 ? pos.x : pos.y;
    p = 1.0f - p;
    // lo is overwritten before hi is computed, so its old value is kept: anchors 0.2 and 0.5
    // become 0.5 and 0.8.
    const float oldLo = lo;
    lo = 1.0f - hi;
    hi = 1.0f - oldLo;
    at = -at;
    rt->SetPivot(pivot);
    rt->SetAnchorMin(min);
    rt->SetAnchorMax(max);
    rt->SetAnchoredPosition(pos);
}

// The canvas the list measures itself against and the blocker covers: the first root canvas.
Canvas* FirstRootCanvas() {
    for (Canvas* c : Canvas::all())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) return c;
    return nullptr;
}

// The raycaster of the canvas nearest above `go`, copied onto `target` (a plain one when none).
void CopyRaycaster(const GameObject* go, GameObject* target) {
    auto* raycaster = target->AddComponent<GraphicRaycaster>();
    for (Transform* t = go->transform(); t; t = t->parent()) {
        if (!t->gameObject()->GetComponent<Canvas>()) continue;
        if (auto* own = t->gameObject()->GetComponent<GraphicRaycaster>())
            raycaster->ignoreReversedGraphics = own->ignoreReversedGraphics;
        return;
    }
}

}  // namespace

void Dropdown_KX::OptionData::VisitFields(FieldVisitor& v) {
    v.Field("Text", Text);
    v.Field("image", image);
    v.Field("overrideLanguage", overrideLanguage);
    v.Field("language", language);
}

const Dropdown_KX::OptionData& Dropdown_KX::EmptyOption() {
    static const OptionData empty;
    return empty;
}

// ---- the option items

void Dropdown_KX::DropdownItem::OnPointerEnter(PointerEventData&) {
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Dropdown_KX::DropdownItem::OnCancel(BaseEventData&) {
    if (Dropdown_KX* dropdown = GetComponentInParent<Dropdown_KX>()) dropdown->Hide();
}

void Dropdown_KX::DropdownItem::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("Text", Text);
    v.Field("image", image);
    v.Field("rectTransform", rectTransform);
    v.Field("toggle", toggle);
}

// ---- properties

void Dropdown_KX::SetTemplate(RectTransform* t) {
    m_Template = t;
    validTemplate = false;
    RefreshShownValue();
}
void Dropdown_KX::SetCaptionTextMultipleLanguages(TextMultipleLanguages* t) {
    m_CaptionTextMultipleLanguages = t;
    RefreshShownValue();
}
void Dropdown_KX::SetCaptionImage(Image* i) {
    m_CaptionImage = i;
    RefreshShownValue();
}
void Dropdown_KX::SetItemText(TextMultipleLanguages* t) {
    m_ItemText = t;
    RefreshShownValue();
}
void Dropdown_KX::SetItemImage(Image* i) {
    m_ItemImage = i;
    RefreshShownValue();
}
void Dropdown_KX::SetOptions(std::vector<OptionData> options) {
    m_Options.options = std::move(options);
    RefreshShownValue();
}

// ---- value and caption

void Dropdown_KX::Set(int value, bool sendCallback) {
    const int count = static_cast<int>(options().size());
    // An empty list leaves the value as it is. With three options, Set(7) stores 2 and Set(-1)
    // stores 0.
    if (count == 0 || value == m_Value) return;
    m_Value = std::clamp(value, 0, count - 1);
    RefreshShownValue();
    if (sendCallback) m_OnValueChanged.Invoke(m_Value);
}

void Dropdown_KX::ShowText(TextMultipleLanguages* text, const OptionData& data) {
    if (!text) return;
    if (data.Text.empty()) text->SetText(std::string(), {});
    else if (data.overrideLanguage) text->SetText(data.language, data.Text, {});
    else text->SetText(data.Text, {});
}

void Dropdown_KX::RefreshShownValue() {
    // The index is clamped because SetOptions can shorten the list without touching m_Value: with
    // m_Value 5 and three options, the caption shows the option at index 2.
    const OptionData& data =
        options().empty() ? EmptyOption() : options()[std::clamp<size_t>(m_Value, 0, options().size() - 1)];
    ShowText(m_CaptionTextMultipleLanguages.get(), data);
    if (Image* image = m_CaptionImage.get()) {
        image->sprite = data.image;
        image->SetEnabled(data.image != nullptr);
    }
}

void Dropdown_KX::AddOptions(const std::vector<OptionData>& more) {
    m_Options.options.insert(m_Options.options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown_KX::AddOptions(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) m_Options.options.emplace_back(key, false, LanguageType::English);
    RefreshShownValue();
}

void Dropdown_KX::AddOptions(const std::vector<std::shared_ptr<Sprite>>& images) {
    for (const auto& image : images) m_Options.options.emplace_back(image, false, LanguageType::English);
    RefreshShownValue();
}

void Dropdown_KX::ClearOptions() {
    m_Options.options.clear();
    m_Value = 0;
    RefreshShownValue();
}

// ---- lifecycle

void Dropdown_KX::Awake() {
    Selectable::Awake();
    if (Image* image = m_CaptionImage.get()) image->SetEnabled(image->sprite != nullptr);
    if (RectTransform* t = m_Template.get()) t->gameObject()->SetActive(false);
}

void Dropdown_KX::Start() {
    Selectable::Start();
    m_AlphaTweenRunner.Init(this);
    RefreshShownValue();
}

void Dropdown_KX::OnDisable() {
    Selectable::OnDisable();
    // Closes without a fade, because Hide's delayed destruction needs a routine on an active
    // component.
    ImmediateDestroyDropdownList();
    if (GameObject* b = m_Blocker.get()) DestroyBlocker(b);
    m_Blocker = nullptr;
}

// ---- input

void Dropdown_KX::OnPointerClick(PointerEventData&) { Show(); }
void Dropdown_KX::OnSubmit(BaseEventData&) { Show(); }
void Dropdown_KX::OnCancel(BaseEventData&) { Hide(); }

// ---- the template

bool Dropdown_KX::SetupTemplate() {
    validTemplate = false;
    RectTransform* templ = m_Template.get();
    if (!templ) {
        Debug::LogError("Dropdown_KX: the dropdown template is not assigned; assign a child of the dropdown as its template");
        return false;
    }
    GameObject* templateObject = templ->gameObject();
    // Switched on so that GetComponentInChildren, called here without its include-inactive
    // argument, can find the toggle; both ways out of the method below switch it off again.
    templateObject->SetActive(true);
    Toggle* itemToggle = templ->gameObject()->GetComponentInChildren<Toggle>();
    const char* problem = nullptr;
    // The toggle's object is what gets copied per option, so it may not be the template root, and
    // its parent must be a RectTransform because Show casts it to one. The text and image must lie
    // inside it so that a copy refers to its own children instead of the template's. The first
    // failed check is the one reported.
    if (!itemToggle || itemToggle->gameObject() == templateObject)
        problem = "Dropdown_KX: the template has no child item with a Toggle component";
    else if (!dynamic_cast<RectTransform*>(itemToggle->transform()->parent()))
        problem = "Dropdown_KX: the item's Toggle must sit under a parent with a RectTransform";
    else if (TextMultipleLanguages* t = m_ItemText.get(); t && !t->transform()->IsChildOf(itemToggle->transform()))
        problem = "Dropdown_KX: the item's TextMultipleLanguages must be on the item or below it";
    else if (Image* i = m_ItemImage.get(); i && !i->transform()->IsChildOf(itemToggle->transform()))
        problem = "Dropdown_KX: the item's Image must be on the item or below it";
    if (problem) {
        Debug::LogError(problem);
        templateObject->SetActive(false);
        return false;
    }

    // The item component goes onto the template, so the cloned list and the rows cloned from it
    // arrive with these references filled in.
    auto* item = itemToggle->gameObject()->AddComponent<DropdownItem>();
    item->Text = m_ItemText;
    item->image = m_ItemImage;
    item->toggle = itemToggle;
    item->rectTransform = static_cast<RectTransform*>(itemToggle->transform());

    auto* popupCanvas = templateObject->GetComponent<Canvas>();
    if (!popupCanvas) popupCanvas = templateObject->AddComponent<Canvas>();
    popupCanvas->overrideSorting = true;
    popupCanvas->sortingOrder = 30000;
    if (!templateObject->GetComponent<GraphicRaycaster>()) CopyRaycaster(gameObject(), templateObject);
    if (!templateObject->GetComponent<CanvasGroup>()) templateObject->AddComponent<CanvasGroup>();
    templateObject->SetActive(false);
    // Set only on success, so a template that failed a check is examined again on the next Show.
    validTemplate = true;
    return true;
}

// ---- opening

void Dropdown_KX::Show() {
    if (!isActiveAndEnabled() || !IsInteractable() || m_Dropdown) return;
    Canvas* rootCanvas = FirstRootCanvas();
    if (!rootCanvas) return;
    if (!validTemplate && !SetupTemplate()) return;

    RectTransform* templ = m_Template.get();
    templ->gameObject()->SetActive(true);
    // Done before cloning: the list inherits the layer, and CreateBlocker reads it back from the
    // list.
    if (auto* c = templ->gameObject()->GetComponent<Canvas>()) c->sortingLayerName = rootCanvas->sortingLayerName;

    GameObject* list = CreateDropdownList(templ->gameObject());
    list->SetName("Dropdown List");
    list->SetActive(true);
    auto* listRect = static_cast<RectTransform*>(list->transform());
    listRect->SetParent(templ->transform()->parent(), false);
    m_Dropdown = list;

    DropdownItem* itemTemplate = list->GetComponentInChildren<DropdownItem>(true);
    if (!itemTemplate) {
        Debug::LogError("Dropdown_KX: the list has no item");
        ImmediateDestroyDropdownList();
        return;
    }
    auto* content = static_cast<RectTransform*>(itemTemplate->rectTransform->parent());
    itemTemplate->gameObject()->SetActive(true);

    const Rect contentRect = content->rect();
    const Rect itemRect = itemTemplate->rectTransform->rect();
    const Vector3 itemLocal = itemTemplate->rectTransform->localPosition();
    // Offsets between the item's edges and the content's, in content space. With content spanning
    // y -28 to 0 and an item spanning -10 to 10 at local y -14, bottomMargin is -10 + 28 - 14 = 4
    // and topMargin is 10 - 0 - 14 = -4, so a gap at the top comes out negative.
    const float bottomMargin = itemRect.yMin() - contentRect.yMin() + itemLocal.y;
    const float topMargin = itemRect.yMax() - contentRect.yMax() + itemLocal.y;
    const float itemHeight = itemRect.height;

    m_Items.clear();
    Toggle* previous = nullptr;
    for (size_t i = 0; i < options().size(); ++i) {
        DropdownItem* item = AddItem(options()[i], static_cast<int>(i) == m_Value, itemTemplate);
        if (!item) continue;
        Toggle* toggle = item->toggle.get();
        // Set silently and before the listener is added, so marking the current option does not
        // count as a choice.
        toggle->SetIsOnWithoutNotify(static_cast<int>(i) == m_Value);
        Ref<Toggle> toggleRef = toggle;
        Ref<Dropdown_KX> self = this;
        toggle->onValueChanged.AddListener([self, toggleRef](bool) {
            if (Dropdown_KX* d = self.get()) d->OnSelectItem(toggleRef.get());
        });
        if (toggle->isOn()) toggle->Select();
        // Neighbouring rows are linked both ways for keyboard or pad movement; the first row gets
        // no upward link here and the last no downward one.
        if (previous) {
            previous->navigation.mode = Navigation::Mode::Explicit;
            previous->navigation.selectOnDown = toggle;
            toggle->navigation.mode = Navigation::Mode::Explicit;
            toggle->navigation.selectOnUp = previous;
        }
        previous = toggle;
    }

    Vector2 size = content->sizeDelta();
    // Three rows of height 20 with the margins above give 20 * 3 + 4 + 4 = 68.
    size.y = itemHeight * static_cast<float>(m_Items.size()) + bottomMargin - topMargin;
    content->SetSizeDelta(size);
    // A list taller than its content shrinks to fit: 150 against 68 loses 82. A shorter one keeps
    // its height and the content extends past it.
    const float extra = listRect->rect().height - content->rect().height;
    if (extra > 0.0f) listRect->SetSizeDelta({listRect->sizeDelta().x, listRect->sizeDelta().y - extra});

    // Open the other way on an axis where the list would leave the canvas.
    const Rect canvasBounds = rootCanvas->rectTransform()->WorldBounds();
    for (int axis = 0; axis < 2; ++axis) {
        Vector3 corners[4];
        // Corners are read again for each axis, since a flip on x has already moved the list;
        // kEdge keeps rounding error from counting as outside.
        listRect->GetWorldCorners(corners);
        bool outside = false;
        for (const Vector3& c : corners) {
            const float v = axis == 0 ? c.x : c.y;
            const float lo = axis == 0 ? canvasBounds.xMin() : canvasBounds.yMin();
            const float hi = axis == 0 ? canvasBounds.xMax() : canvasBounds.yMax();
            constexpr float kEdge = 1e-3f;
            if ((v < lo - kEdge) || (v > hi + kEdge)) outside = true;
        }
        if (outside) FlipLayoutOnAxis(listRect, axis);
    }

    for (size_t i = 0; i < m_Items.size(); ++i) {
        RectTransform* rt = m_Items[i]->rectTransform.get();
        // Both vertical anchors go to the bottom edge first, so the position is measured from
        // there and the size delta equals the row height. With three rows of 20, margin 4 and
        // pivot 0.5, row 0 lands at 4 + 40 + 10 = 54 and row 2 at 14, so options run from top to
        // bottom.
        rt->SetAnchorMin({rt->anchorMin().x, 0.0f});
        rt->SetAnchorMax({rt->anchorMax().x, 0.0f});
        const float n = static_cast<float>(m_Items.size());
        rt->SetAnchoredPosition({rt->anchoredPosition().x, bottomMargin + itemHeight * (n - 1.0f - static_cast<float>(i)) +
                                                               itemHeight * rt->pivot().y});
        rt->SetSizeDelta({rt->sizeDelta().x, itemHeight});
    }

    AlphaFadeList(m_AlphaFadeSpeed, 0.0f, 1.0f);
    templ->gameObject()->SetActive(false);
    // The item template stays in the content as its hidden first child; OnSelectItem relies on
    // that when it turns a sibling index into an option index.
    itemTemplate->gameObject()->SetActive(false);
    // Comes after m_Dropdown is set, as the blocker takes its sorting from the list's canvas.
    m_Blocker = CreateBlocker(rootCanvas);
}

Dropdown_KX::DropdownItem* Dropdown_KX::AddItem(const OptionData& data, bool, DropdownItem* itemTemplate) {
    DropdownItem* item = CreateItem(itemTemplate);
    if (!item) return nullptr;
    item->transform()->SetParent(itemTemplate->transform()->parent(), false);
    item->gameObject()->SetActive(true);
    item->gameObject()->SetName("Item " + std::to_string(m_Items.size()) + (data.Text.empty() ? "" : ": " + data.Text));
    if (Toggle* toggle = item->toggle.get()) toggle->SetIsOnWithoutNotify(false);
    ShowText(item->Text.get(), data);
    if (Image* image = item->image.get()) {
        image->sprite = data.image;
        image->SetEnabled(data.image != nullptr);
    }
    m_Items.push_back(item);
    return item;
}

GameObject* Dropdown_KX::CreateBlocker(Canvas* rootCanvas) {
    GameObject* blocker = GameObject::Create("Blocker", rootCanvas->transform());
    auto* rt = blocker->AddComponent<RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the blocker over the whole root
    // canvas.
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    auto* canvas = blocker->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    const Canvas* listCanvas = m_Dropdown ? m_Dropdown->GetComponent<Canvas>() : nullptr;
    canvas->sortingLayerName = listCanvas ? listCanvas->sortingLayerName : std::string("Default");
    // With the list at 30000 the blocker sits at 29999: rows still receive clicks, and clicks
    // beside the list reach the blocker.
    canvas->sortingOrder = (listCanvas ? listCanvas->sortingOrder : 30000) - 1;
    CopyRaycaster(gameObject(), blocker);
    auto* image = blocker->AddComponent<Image>();
    image->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
    auto* button = blocker->AddComponent<Button>();
    button->transition = Selectable::Transition::None;
    Ref<Dropdown_KX> self = this;
    button->onClick.AddListener([self] {
        if (Dropdown_KX* d = self.get()) d->Hide();
    });
    return blocker;
}

void Dropdown_KX::DestroyBlocker(GameObject* blocker) { Object::Destroy(blocker); }

GameObject* Dropdown_KX::CreateDropdownList(GameObject* templateObject) {
    return GameObject::Instantiate(templateObject);
}

void Dropdown_KX::DestroyDropdownList(GameObject* dropdownList) { Object::Destroy(dropdownList); }

Dropdown_KX::DropdownItem* Dropdown_KX::CreateItem(DropdownItem* itemTemplate) {
    return GameObject::Instantiate(itemTemplate->gameObject())->GetComponent<DropdownItem>();
}

// Rows are children of the list's content, so DestroyDropdownList takes them along.
void Dropdown_KX::DestroyItem(DropdownItem*) {}

// ---- choosing and closing

void Dropdown_KX::OnSelectItem(Toggle* toggle) {
    if (!toggle) return;
    // Clicking the current row switches its toggle off, so it is put back on silently; Set then
    // returns early on the unchanged value and Hide still closes the list.
    if (!toggle->isOn()) toggle->SetIsOnWithoutNotify(true);
    // The inactive item template is the content's first child.
    const int index = toggle->transform()->GetSiblingIndex() - 1;
    // Sibling 3 is option 2; the item template itself would give -1.
    if (index < 0) return;
    Set(index, true);
    Hide();
}

void Dropdown_KX::AlphaFadeList(float duration, float start, float end) {
    GameObject* list = m_Dropdown.get();
    auto* group = list ? list->GetComponent<CanvasGroup>() : nullptr;
    if (!group || end == start) return;
    Ref<CanvasGroup> target = group;
    m_AlphaTweenRunner.StartTween({start, end, duration, true, [target](float a) {
                                       if (CanvasGroup* g = target.get()) g->alpha = a;
                                   }});
}

void Dropdown_KX::Hide() {
    if (GameObject* list = m_Dropdown.get()) {
        auto* group = list->GetComponent<CanvasGroup>();
        // Starts from the present alpha, so closing during the fade-in at 0.4 goes on from 0.4
        // instead of jumping to 1.
        AlphaFadeList(m_AlphaFadeSpeed, group ? group->alpha : 1.0f, 0.0f);
        // The same duration serves the fade and the delay, so the list goes as the fade ends.
        // While disabled no routine is started; OnDisable destroys the list itself.
        if (isActiveAndEnabled()) StartCoroutine(DelayedDestroyDropdownList(m_AlphaFadeSpeed));
    }
    if (GameObject* b = m_Blocker.get()) DestroyBlocker(b);
    m_Blocker = nullptr;
    // Moves selection from a row about to be destroyed back to the dropdown.
    Select();
}

Coroutine Dropdown_KX::DelayedDestroyDropdownList(float delay) {
    // Real time lets the list go away even while game time is stopped.
    co_await WaitForSecondsRealtime{delay};
    ImmediateDestroyDropdownList();
}

void Dropdown_KX::ImmediateDestroyDropdownList() {
    for (const Ref<DropdownItem>& item : m_Items)
        if (DropdownItem* i = item.get()) DestroyItem(i);
    // Clearing m_Items and m_Dropdown lets Show open again; a second call finds nothing to do.
    m_Items.clear();
    if (GameObject* list = m_Dropdown.get()) DestroyDropdownList(list);
    m_Dropdown = nullptr;
}

// The open list, its rows, the blocker and validTemplate are runtime state and are not visited.
void Dropdown_KX::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("m_Template", m_Template);
    v.Field("m_CaptionTextMultipleLanguages", m_CaptionTextMultipleLanguages);
    v.Field("m_CaptionImage", m_CaptionImage);
    v.Field("m_ItemText", m_ItemText);
    v.Field("m_ItemImage", m_ItemImage);
    v.Field("m_Value", m_Value);
    v.Field("m_Options", m_Options);
    v.Field("m_OnValueChanged", m_OnValueChanged);
    v.Field("m_AlphaFadeSpeed", m_AlphaFadeSpeed);
}

}  // namespace KX::UI
