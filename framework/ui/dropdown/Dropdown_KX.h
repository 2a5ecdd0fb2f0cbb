#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISignal.h"
#include "framework/localisation/LanguageType.h"
#include "framework/ui/dropdown/TweenRunner.h"

class Canvas;
class Image;
class RectTransform;
class Sprite;
class TextMultipleLanguages;
class Toggle;

namespace KX::UI {

// A dropdown whose caption and options are text keys shown through TextMultipleLanguages, so
// the list follows the interface language; an option can also fix its text to one language (a
// language list shows each language's name in that language). Clicking opens a list cloned
// from `m_Template`, faded in over a full-screen blocker that closes it; choosing an option
// raises m_OnValueChanged with its index. Everything is laid out by the screen asset.
class Dropdown_KX : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    struct OptionData {
        std::string Text;  // a text key; empty: none
        std::shared_ptr<Sprite> image;
        bool overrideLanguage = false;
        LanguageType language = LanguageType::English;

        OptionData() = default;
        OptionData(std::string text, bool overrideLanguage, LanguageType language)
            : Text(std::move(text)), overrideLanguage(overrideLanguage), language(language) {}
        OptionData(std::shared_ptr<Sprite> image, bool overrideLanguage, LanguageType language)
            : image(std::move(image)), overrideLanguage(overrideLanguage), language(language) {}
        OptionData(std::string text, std::shared_ptr<Sprite> image, bool overrideLanguage, LanguageType language)
            : Text(std::move(text)), image(std::move(image)), overrideLanguage(overrideLanguage), language(language) {}

        void VisitFields(FieldVisitor& v);
    };

    struct OptionDataList {
        std::vector<OptionData> options;
        void VisitFields(FieldVisitor& v) { v.Field("options", options); }
    };

    using DropdownEvent = UISignal<int>;

    // On every shown option: hovering selects it for the move keys; cancel closes the list.
    class DropdownItem : public MonoBehaviour, public IPointerEnterHandler, public ICancelHandler {
    public:
        Ref<TextMultipleLanguages> Text;
        Ref<Image> image;
        Ref<RectTransform> rectTransform;
        Ref<Toggle> toggle;

        void OnPointerEnter(PointerEventData& e) override;
        void OnCancel(BaseEventData& e) override;
        void VisitFields(FieldVisitor& v) override;
    };

    Ref<RectTransform> m_Template;
    Ref<TextMultipleLanguages> m_CaptionTextMultipleLanguages;
    Ref<Image> m_CaptionImage;
    Ref<TextMultipleLanguages> m_ItemText;
    Ref<Image> m_ItemImage;
    int m_Value = 0;
    OptionDataList m_Options;
    DropdownEvent m_OnValueChanged;
    float m_AlphaFadeSpeed = 0.15f;

    // Stands for the option when there is none.
    static const OptionData& EmptyOption();

    RectTransform* templateRect() const { return m_Template.get(); }
    void SetTemplate(RectTransform* t);
    void SetCaptionTextMultipleLanguages(TextMultipleLanguages* t);
    void SetCaptionImage(Image* i);
    void SetItemText(TextMultipleLanguages* t);
    void SetItemImage(Image* i);
    const std::vector<OptionData>& options() const { return m_Options.options; }
    void SetOptions(std::vector<OptionData> options);
    DropdownEvent& onValueChanged() { return m_OnValueChanged; }
    float alphaFadeSpeed() const { return m_AlphaFadeSpeed; }
    void SetAlphaFadeSpeed(float s) { m_AlphaFadeSpeed = s; }

    int value() const { return m_Value; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void Set(int value, bool sendCallback);
    void RefreshShownValue();

    void AddOptions(const std::vector<OptionData>& options);
    // No override; the texts follow the current language.
    void AddOptions(const std::vector<std::string>& keys);
    void AddOptions(const std::vector<std::shared_ptr<Sprite>>& images);
    void ClearOptions();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(m_Dropdown); }
    GameObject* list() const { return m_Dropdown.get(); }
    GameObject* blocker() const { return m_Blocker.get(); }
    const std::vector<Ref<DropdownItem>>& items() const { return m_Items; }

    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit(BaseEventData& e) override;
    void OnCancel(BaseEventData& e) override;

    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;

    // Factory slots a derived dropdown may change.
    virtual GameObject* CreateBlocker(Canvas* rootCanvas);
    virtual void DestroyBlocker(GameObject* blocker);
    virtual GameObject* CreateDropdownList(GameObject* templateObject);
    virtual void DestroyDropdownList(GameObject* dropdownList);
    virtual DropdownItem* CreateItem(DropdownItem* itemTemplate);
    virtual void DestroyItem(DropdownItem* item);

private:
    bool SetupTemplate();
    DropdownItem* AddItem(const OptionData& data, bool selected, DropdownItem* itemTemplate);
    void OnSelectItem(Toggle* toggle);
    void AlphaFadeList(float duration, float start, float end);
    void ImmediateDestroyDropdownList();
    Coroutine DelayedDestroyDropdownList(float delay);
    static void ShowText(TextMultipleLanguages* text, const OptionData& data);

    Ref<GameObject> m_Dropdown;
    Ref<GameObject> m_Blocker;
    std::vector<Ref<DropdownItem>> m_Items;
    TweenRunner m_AlphaTweenRunner;
    bool validTemplate = false;
};

}  // namespace KX::UI
