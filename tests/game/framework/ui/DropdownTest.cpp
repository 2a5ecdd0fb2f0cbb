// The localised dropdown, built as a screen asset would lay it out and driven through the pointer.
#include <gtest/gtest.h>

#include "engine/assets/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "framework/localisation/LanauageManager.h"
#include "framework/localisation/TextMultipleLanguages.h"
#include "framework/ui/dropdown/Dropdown_KX.h"
#include "tests/engine/ui/UIFixture.h"
#include "tests/support/ScratchDataFolder.h"
#include "tests/support/ScratchResourceFolder.h"

using KX::UI::Dropdown_KX;

namespace {

// Builds dropdowns in code on the base fixture's canvas and gives the tests short ways to open
// one, read its texts and let time pass.
class DropdownTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Language names: each in English, French and its own language.
        res.Write("Configs/ExcelExport/LanguageMap.json", R"({"dataArray": [
          {"key": "lang_th", "English": "Thai", "French": "Thaï", "Thai": "ไทย"},
          {"key": "lang_ar", "English": "Arabic", "French": "Arabe", "Arabic": "العربية"},
          {"key": "lang_de", "English": "German", "French": "Allemand", "German": "Deutsch"}]})");
        // Thai and Arabic get a language file that names their own font; German gets none. The
        // font files hold just the word face, since the tests look at the path of a font and not
        // at its glyphs.
        for (const char* lang : {"Thai", "Arabic"}) {
            res.Write(std::string("Fonts/") + lang + ".ttf", "face");
            res.Write(std::string("Configs/Lanauage/") + lang + ".json",
                      std::string(R"({"font": "Fonts/)") + lang + R"("})");
        }
        // Set after the files are in place and before the dropdown is built, so its first caption
        // is already in English.
        LanauageManager::Instance()->ChangeCurrentLanauage(LanguageType::English);
        dropdown = Build(canvas, {0, 100});
    }

    // Dropdown 300 x 60 with a caption; its template hangs below it, 200 high, holding a content
    // strip with one 50-high item (toggle, label) 3 units inside the content's top and bottom.
    Dropdown_KX* Build(RectTransform* parent, Vector2 at) {
        RectTransform* root = Box("Dropdown", parent, {300, 60}, at);
        GameObject* go = root->gameObject();
        go->SetActive(false);  // every field in place before Awake, as an asset would have it
        auto* d = go->AddComponent<Dropdown_KX>();
        RectTransform* caption = MakeRect("Label", root, {0, 0}, {1, 1}, {0, 0});
        caption->gameObject()->AddComponent<Text>();
        d->m_CaptionTextMultipleLanguages = caption->gameObject()->AddComponent<TextMultipleLanguages>();

        // Anchored to the bottom edge with its pivot at the top, so it starts 2 units below the
        // dropdown.
        RectTransform* templ = MakeRect("Template", root, {0, 0}, {1, 0}, {0, 200}, {0, -2}, {0.5f, 1});
        templ->gameObject()->AddComponent<Image>();
        // The height of 56 is one 50-high item plus 3 above and 3 below; the list is expected to
        // keep those margins for any number of options.
        RectTransform* content = MakeRect("Content", templ, {0, 1}, {1, 1}, {0, 56}, {0, 0}, {0.5f, 1});
        RectTransform* item = MakeRect("Item", content, {0, 0.5f}, {1, 0.5f}, {0, 50});
        item->gameObject()->AddComponent<Image>();
        item->gameObject()->AddComponent<Toggle>();
        RectTransform* label = MakeRect("ItemLabel", item, {0, 0}, {1, 1}, {0, 0});
        label->gameObject()->AddComponent<Text>();
        d->m_ItemText = label->gameObject()->AddComponent<TextMultipleLanguages>();
        d->m_Template = templ;
        go->SetActive(true);
        // One frame has to pass before the dropdown can be used, because Start runs in it.
        EngineLoop::Step(0.02f);  // Start: the fade runner and the caption
        return d;
    }

    static std::string Shown(TextMultipleLanguages* t) { return t->_text->text(); }
    std::string Caption() const { return Shown(dropdown->m_CaptionTextMultipleLanguages.get()); }
    // Reads the live item objects, so the result is empty unless the list has been opened.
    std::vector<std::string> ItemTexts() const {
        std::vector<std::string> out;
        for (const auto& item : dropdown->items()) out.push_back(Shown(item->Text.get()));
        return out;
    }
    static Vector2 Centre(Transform* t) { return static_cast<RectTransform*>(t)->WorldBounds().center(); }
    // The first update makes the tap position current, and the second lays out the items just
    // created, so a test can tap them right away.
    void Open() {
        Canvas::ForceUpdateCanvases();
        Tap(Centre(dropdown->transform()));
        Canvas::ForceUpdateCanvases();
    }
    // Six frames at the default step make 0.3 s, which the tests use as enough for the list to
    // fade out.
    static void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) EngineLoop::Step(dt);
    }
    // The true flag fixes each option to the language beside it, whatever the current language is.
    void NativeLanguageOptions() {
        dropdown->AddOptions(std::vector<Dropdown_KX::OptionData>{
            {"lang_th", true, LanguageType::Thai}, {"lang_ar", true, LanguageType::Arabic},
            {"lang_de", true, LanguageType::German}});
    }

    ScratchDataFolder data;
    ScratchResourceFolder res;
    Dropdown_KX* dropdown = nullptr;
};

TEST_F(DropdownTest, LanguageListShowsEachNameInItsOwnLanguage) {
    NativeLanguageOptions();
    EXPECT_EQ(Caption(), "ไทย");
    Open();
    ASSERT_TRUE(dropdown->IsExpanded());
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"ไทย", "العربية", "Deutsch"}));
    // Object names use the option's index and key, not the translated text.
    EXPECT_EQ(dropdown->items()[1]->gameObject()->name(), "Item 1: lang_ar");
    EXPECT_TRUE(dropdown->items()[1]->Text->_text->font->filePath().ends_with("Fonts/Arabic.ttf"));
    // Changed while the list is open: items and caption with a fixed language must both ignore it.
    LanauageManager::Instance()->ChangeCurrentLanauage(LanguageType::French);
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"ไทย", "العربية", "Deutsch"}));
    EXPECT_EQ(Caption(), "ไทย");
    // Nothing has been chosen, so the value is still 0 and the first toggle is the one that is on.
    EXPECT_TRUE(dropdown->items()[0]->toggle->isOn());
    EXPECT_FALSE(dropdown->items()[1]->toggle->isOn());
}

TEST_F(DropdownTest, PlainOptionsFollowTheCurrentLanguage) {
    dropdown->AddOptions(std::vector<std::string>{"lang_th", "lang_ar"});
    // Options made from plain strings carry no fixed language.
    EXPECT_FALSE(dropdown->options()[0].overrideLanguage);
    EXPECT_EQ(Caption(), "Thai");
    LanauageManager::Instance()->ChangeCurrentLanauage(LanguageType::French);
    // The caption follows the change by itself, without the list being opened.
    EXPECT_EQ(Caption(), "Thaï");
    Open();
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"Thaï", "Arabe"}));
    // Called with the list still open; the value falls back to 0 and the caption has no option
    // left to show.
    dropdown->ClearOptions();
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(Caption(), "");
}

TEST_F(DropdownTest, ChoosingAnOptionSetsTheValueOnceAndCloses) {
    NativeLanguageOptions();
    std::vector<int> raised;
    dropdown->onValueChanged().AddListener([&](int v) { raised.push_back(v); });
    Open();
    // Fatal on purpose: the lines below index into the items.
    ASSERT_EQ(dropdown->items().size(), 3u);
    GameObject* list = dropdown->list();
    Tap(Centre(dropdown->items()[1]->transform()));
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(raised, std::vector<int>{1});
    EXPECT_EQ(Caption(), "العربية");
    EXPECT_EQ(dropdown->blocker(), nullptr) << "the blocker goes at once";
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    Ref<GameObject> closing = list;
    // After 0.1 s the list is still there but partly faded; four more frames bring it to 0.3 s and
    // it is gone.
    Frames(2);
    EXPECT_TRUE(closing) << "the list fades out first";
    EXPECT_LT(list->GetComponent<CanvasGroup>()->alpha, 1.0f);
    Frames(4);
    EXPECT_FALSE(closing);
    EXPECT_FALSE(dropdown->IsExpanded());

    dropdown->SetValue(1);  // the current value again: nothing
    dropdown->SetValueWithoutNotify(0);
    // With three options the last index is 2, so 9 becomes 2.
    dropdown->SetValue(9);  // clamped
    EXPECT_EQ(dropdown->value(), 2);
    // The 1 came from the tap and the 2 from the clamped call. Setting 1 again raised nothing, and
    // the change to 0 was silent.
    EXPECT_EQ(raised, (std::vector<int>{1, 2}));
    Open();  // the third shown option
    // Tapping the current option must not switch its toggle off or raise the event again.
    Tap(Centre(dropdown->items()[2]->transform()));
    EXPECT_EQ(raised, (std::vector<int>{1, 2})) << "already the value";
    EXPECT_TRUE(dropdown->items()[2]->toggle->isOn());
}

TEST_F(DropdownTest, BlockerCoversTheCanvasAndClosesTheList) {
    NativeLanguageOptions();
    Open();
    GameObject* blocker = dropdown->blocker();
    ASSERT_TRUE(blocker);
    // The blocker hangs under the canvas itself and not under the dropdown, so that it can cover
    // the whole screen.
    EXPECT_EQ(blocker->transform()->parent(), canvas);
    auto* blockCanvas = blocker->GetComponent<Canvas>();
    EXPECT_TRUE(blockCanvas->overrideSorting);
    // One below the list, so the list's items still get the pointer while everything sorted lower
    // is covered.
    EXPECT_EQ(blockCanvas->sortingOrder, dropdown->list()->GetComponent<Canvas>()->sortingOrder - 1);
    EXPECT_EQ(TopmostAt({20, 20}), "Blocker");
    // This point lies outside the list, so the tap lands on the blocker: the list closes and the
    // value stays as it was.
    Tap({20, 20});
    EXPECT_EQ(dropdown->blocker(), nullptr);
    EXPECT_EQ(dropdown->value(), 0);
    Frames(6);
    EXPECT_FALSE(dropdown->IsExpanded());
    Open();  // opens again once closed
    EXPECT_TRUE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, ListFitsItsItemsAndOpensUpwardAtTheBottom) {
    NativeLanguageOptions();
    Open();
    auto* list = static_cast<RectTransform*>(dropdown->list()->transform());
    auto* content = static_cast<RectTransform*>(dropdown->items()[0]->transform()->parent());
    // Three 50-high items and the 3-unit margins above and below them.
    EXPECT_NEAR(content->rect().height, 3 * 50 + 6, 1e-3f);
    EXPECT_NEAR(list->rect().height, 156, 1e-3f) << "the 200-high template shrank to its content";
    const Rect first = static_cast<RectTransform*>(dropdown->items()[0]->transform())->WorldBounds();
    const Rect last = static_cast<RectTransform*>(dropdown->items()[2]->transform())->WorldBounds();
    EXPECT_GT(first.center().y, last.center().y) << "first option on top";
    // The 3-unit margin of the template is kept above the first item.
    EXPECT_NEAR(first.yMax(), list->WorldBounds().yMax() - 3, 1e-3f);
    EXPECT_LT(list->WorldBounds().yMax(), dropdown->GetComponent<RectTransform>()->WorldBounds().yMin());
    // Navigation runs down the list and back.
    EXPECT_EQ(dropdown->items()[0]->toggle->FindSelectableOnDown(), dropdown->items()[1]->toggle.get());
    EXPECT_EQ(dropdown->items()[2]->toggle->FindSelectableOnUp(), dropdown->items()[1]->toggle.get());
    // Opening the list selects the item of the current value, here 0, so keyboard navigation
    // starts there.
    EXPECT_EQ(EventSystem::current()->currentSelectedGameObject(), dropdown->items()[0]->gameObject());

    // Near the bottom edge the list would leave the canvas: it opens upward.
    Object::DestroyImmediate(dropdown->gameObject());
    dropdown = Build(canvas, {0, -300});
    NativeLanguageOptions();
    Open();
    list = static_cast<RectTransform*>(dropdown->list()->transform());
    EXPECT_GT(list->WorldBounds().yMin(), dropdown->GetComponent<RectTransform>()->WorldBounds().yMax());
    // Opening upward must also leave the list above the bottom edge of the screen, at y 0.
    EXPECT_GE(list->WorldBounds().yMin(), 0.0f);
}

TEST_F(DropdownTest, DisablingWhileOpenRemovesListAndBlockerAtOnce) {
    NativeLanguageOptions();
    Open();
    // Refs are taken before the dropdown is disabled, to see later whether the objects were
    // destroyed.
    Ref<GameObject> list = dropdown->list();
    Ref<GameObject> blocker = dropdown->blocker();
    dropdown->gameObject()->SetActive(false);
    // A step of zero length leaves no time for a fade, so the list must have been dropped
    // directly.
    EngineLoop::Step(0.0f);  // destroyed objects go at the end of the frame
    EXPECT_FALSE(list);
    EXPECT_FALSE(blocker);
    EXPECT_FALSE(dropdown->IsExpanded());
}

TEST_F(DropdownTest, CancelClosesAndABadTemplateNeverOpens) {
    NativeLanguageOptions();
    Open();
    BaseEventData e;
    // The cancel goes to an item, not to the dropdown, and must still close the list.
    dropdown->items()[1]->OnCancel(e);
    EXPECT_EQ(dropdown->blocker(), nullptr);

    // A template without an item toggle: logged, not opened, and not left showing.
    Dropdown_KX* bad = Build(canvas, {0, -150});
    // The true argument includes inactive objects, as the template may be hidden at this point.
    Object::DestroyImmediate(bad->m_Template->gameObject()->GetComponentInChildren<Toggle>(true));
    bad->AddOptions(std::vector<std::string>{"lang_de"});
    // Cleared after the options are added, so that the count below covers Show() alone.
    errors.clear();
    bad->Show();
    EXPECT_FALSE(bad->IsExpanded());
    EXPECT_FALSE(bad->m_Template->gameObject()->activeSelf());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Toggle"), std::string::npos);
    // Having no template at all is reported with its own message, different from the one for a
    // missing toggle.
    bad->SetTemplate(nullptr);
    errors.clear();
    bad->Show();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("template is not assigned"), std::string::npos);
}

}  // namespace
