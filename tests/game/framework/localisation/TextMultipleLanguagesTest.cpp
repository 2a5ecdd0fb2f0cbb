/*
 * Checks how a localised text component turns a key, its replacement values and a wrapper into the
 * string, font and material of the Text beside it. The fixture writes small font, material and
 * language files, starts in English, and reads results back from the Text rather than from the
 * localiser. Tests then switch the current language and look at live, hidden, fixed-language and
 * fixed-font texts. The last ones cover a localiser that has no Text yet, the helper that attaches
 * one, and the underline that is redrawn with the text.
 */
#include <gtest/gtest.h>

#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/extensions/EngineExten.h"
#include "framework/localisation/TextMultipleLanguages.h"
#include "framework/ui/widgets/TextUnderLine.h"
#include "tests/game/framework/localisation/LocalisationFixture.h"

namespace {

class TextMultipleLanguagesTest : public LocalisationTest {
protected:
    void SetUp() override {
        // The base set-up runs first because the writes below go through its res.
        LocalisationTest::SetUp();
        // Thai and Arabic with fonts and materials of their own; the rest have no asset.
        for (const char* lang : {"Thai", "Arabic"}) {
            const std::string l = lang;
            res.Write("Fonts/" + l + ".ttf", "face");
            for (const char* m : {"Common", "Outline", "Drop Shadow"})
                res.Write("Mats/" + l + " " + m + ".mat.json", "{}");
            // The asset paths carry no file extension: for Thai the font entry reads "Fonts/Thai"
            // while the file on disk is Fonts/Thai.ttf.
            res.Write("Configs/Lanauage/" + l + ".json", R"({"font": "Fonts/)" + l + R"(",
                "commonMaterial": "Mats/)" + l + R"( Common", "dropShadowMaterial": "Mats/)" + l +
                R"( Drop Shadow", "outlineMaterial": "Mats/)" + l + R"( Outline"})");
        }
        // Belongs to no language. The switch test uses it as a starting material whose name marks
        // it as an outline.
        res.Write("Mats/Title Outline.mat.json", "{}");
        Lang()->ChangeCurrentLanauage(LanguageType::English);
    }
    // A text with its localiser, active.
    static TextMultipleLanguages* MakeText(const std::string& name, const std::string& key = "") {
        // The Text is added before its localiser; a localiser without one puts its refresh off, as
        // the "Late" test shows.
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Text>();
        auto* multi = go->AddComponent<TextMultipleLanguages>();
        if (!key.empty()) multi->SetText(key);
        return multi;
    }
    static std::string Shown(TextMultipleLanguages* t) { return t->_text->text(); }
    // A missing font reads as "none", so a test can expect its absence without touching a null
    // pointer.
    static std::string FontFile(TextMultipleLanguages* t) {
        return t->_text->font ? t->_text->font->filePath() : std::string("none");
    }
    static std::string MaterialName(TextMultipleLanguages* t) {
        return t->_text->material ? t->_text->material->name() : std::string("none");
    }
};

TEST_F(TextMultipleLanguagesTest, ReplacementsAndWrapping) {
    TextMultipleLanguages* t = MakeText("T");
    struct Case {
        const char* key;
        const char* wrap;
        std::vector<std::string> values;
        const char* want;
    };
    // "lv" is stored as "Lv.{0}/{1}". Values are applied in order: with "{1}" and "x" the text
    // becomes "Lv.{1}/{1}" and then "Lv.x/x". A placeholder without a value stays visible, and an
    // empty key simply joins the values. In a wrapper, {0} stands for the localised text and not
    // for the first value, and each occurrence is filled.
    const Case cases[] = {
        {"lv", "", {"3", "10"}, "Lv.3/10"},
        {"lv", "", {"{1}", "x"}, "Lv.x/x"},  // a value holding a later placeholder is replaced again
        {"lv", "", {"7"}, "Lv.7/{1}"},
        {"", "", {"12", "/", "30"}, "12/30"},
        {"abc", "[{0}]", {}, "[abc]"},
        {"lv", "<{0}> {0}", {"1", "2"}, "<Lv.1/2> Lv.1/2"},
    };
    // One component serves every case, so each call must also replace the key, wrapper and values
    // left by the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        t->SetWarpText(c.key, c.wrap, c.values);
        EXPECT_EQ(Shown(t), c.want);
    }
    t->SetWarpText("lv", "", {"1", "2"});
    // Only the values change here; the key from the previous call stays in force.
    t->SetParamOnly({"4", "5"});
    EXPECT_EQ(Shown(t), "Lv.4/5");
}

TEST_F(TextMultipleLanguagesTest, OverrideLanguageAndMissingKey) {
    TextMultipleLanguages* t = MakeText("T", "level_lock");
    Lang()->ChangeCurrentLanauage(LanguageType::French);
    EXPECT_EQ(Shown(t), "French:level");
    t->overrideLanauage = true;
    t->overrideLanguageType = LanguageType::Korean;
    // The override is set through fields, so the text is refreshed by hand. Korean must then win
    // over the current French.
    t->UpdateText();
    EXPECT_EQ(Shown(t), "Korean:level");

    // Drops earlier lines so that the exact error list below belongs to the two lookups that
    // follow.
    log.Clear();
    t->SetText("gone");
    t->UpdateText();
    EXPECT_EQ(Shown(t), "gone");
    // A missing key is shown as it is, and each lookup reports it: one error from SetText, one
    // from UpdateText.
    EXPECT_EQ(log.errors(), (std::vector<std::string>{"多语言缺少配置:gone", "多语言缺少配置:gone"}));
}

TEST_F(TextMultipleLanguagesTest, SwitchRefreshesLiveTextsAndSwapsFonts) {
    TextMultipleLanguages* body = MakeText("Body", "level_lock");
    TextMultipleLanguages* title = MakeText("Title", "lv");
    title->SetParamOnly({"2", "9"});
    // The word "Outline" in the current material's name is what the switch has to carry over. The
    // body text has no material and gets the common one.
    title->_text->material = Resources::Load<Material>("Mats/Title Outline");
    TextMultipleLanguages* hidden = MakeText("Hidden", "level_lock");
    hidden->gameObject()->SetActive(false);

    Lang()->ChangeCurrentLanauage(LanguageType::Thai);
    EXPECT_EQ(Shown(body), "Thai:level");
    EXPECT_TRUE(FontFile(body).ends_with("Fonts/Thai.ttf"));
    EXPECT_EQ(MaterialName(body), "Thai Common");
    EXPECT_EQ(MaterialName(title), "Thai Outline");
    EXPECT_EQ(Shown(hidden), "English:level");  // hidden texts do not hear the change...

    // The second switch starts from "Thai Outline", so the kind of material must also be
    // recognised on a language's own asset.
    Lang()->ChangeCurrentLanauage(LanguageType::Arabic);
    EXPECT_EQ(Shown(body), "Arabic:level");
    EXPECT_TRUE(FontFile(title).ends_with("Fonts/Arabic.ttf"));
    EXPECT_EQ(MaterialName(title), "Arabic Outline");  // the outline stays an outline

    hidden->gameObject()->SetActive(true);  // ...and catch up when shown
    EXPECT_EQ(Shown(hidden), "Arabic:level");
    EXPECT_TRUE(FontFile(hidden).ends_with("Fonts/Arabic.ttf"));

    // A language without its asset leaves texts without font or material (the engine's
    // per-script fallback draws them).
    Lang()->ChangeCurrentLanauage(LanguageType::German);
    EXPECT_EQ(Shown(body), "German:level");
    EXPECT_EQ(FontFile(body), "none");
}

TEST_F(TextMultipleLanguagesTest, FixedLanguageAndFixedFont) {
    TextMultipleLanguages* native = MakeText("Native");
    // Giving a language with the key pins both the string and the font to it, whatever the current
    // language becomes.
    native->SetText(LanguageType::Thai, "level_lock");
    TextMultipleLanguages* keepFont = MakeText("KeepFont", "level_lock");
    // With multiFont off the string still follows the language, but the font assigned by hand is
    // left alone.
    keepFont->multiFont = false;
    keepFont->_text->font = Resources::Load<Font>("Fonts/Thai");

    Lang()->ChangeCurrentLanauage(LanguageType::Arabic);
    EXPECT_EQ(Shown(native), "Thai:level");
    EXPECT_TRUE(FontFile(native).ends_with("Fonts/Thai.ttf"));
    EXPECT_EQ(Shown(keepFont), "Arabic:level");
    EXPECT_TRUE(FontFile(keepFont).ends_with("Fonts/Thai.ttf"));
    native->SetText("level_lock");  // the language stays fixed
    EXPECT_EQ(Shown(native), "Thai:level");
}

TEST_F(TextMultipleLanguagesTest, WithoutTextTheRefreshWaitsForTheNextEnable) {
    GameObject* go = GameObject::Create("Late");
    auto* multi = go->AddComponent<TextMultipleLanguages>();
    // Cleared first, so that finding it true afterwards proves SetText has put the refresh off.
    multi->setOnStart = false;
    multi->SetText("level_lock");
    EXPECT_TRUE(multi->setOnStart);
    go->SetActive(false);
    // Assigned by hand because the localiser was added before there was a Text. Enabling the
    // object then runs the delayed refresh.
    multi->_text = go->AddComponent<Text>();
    go->SetActive(true);
    EXPECT_EQ(multi->_text->text(), "English:level");
}

TEST_F(TextMultipleLanguagesTest, SetMultiLanguageAddsOrReusesTheLocaliser) {
    Text* text = GameObject::Create("Plain")->AddComponent<Text>();
    TextMultipleLanguages* added = EngineExten::SetMultiLanguage(text, "lv");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(text->text(), "Lv.{0}/{1}");
    added->SetParamOnly({"1", "2"});
    EXPECT_EQ(EngineExten::SetMultiLanguage(text, "lv"), added);
    // The second call reuses the component but clears the values of the first; otherwise "1" and
    // "2" would leak into the new text.
    EXPECT_TRUE(added->replacements.empty());
    EXPECT_EQ(EngineExten::SetMultiLanguage(nullptr, "lv"), nullptr);
}

TEST_F(TextMultipleLanguagesTest, UnderlineFollowsEachRefresh) {
    GameObject* go = GameObject::Create("Link");
    // The object stays inactive while it is assembled, so the key is in place before the first
    // enable.
    go->SetActive(false);
    go->AddComponent<Text>();
    auto* underline = go->AddComponent<TextUnderLine>();
    auto* multi = go->AddComponent<TextMultipleLanguages>();
    multi->key = "level_lock";
    go->SetActive(true);
    ASSERT_TRUE(underline->underline);
    const size_t english = underline->underline->text().size();
    EXPECT_GT(english, 5u);
    multi->SetText("abc");
    EXPECT_LT(underline->underline->text().size(), english) << "redrawn for the shorter text";
    // Still one child after two refreshes: underlines do not pile up.
    EXPECT_EQ(go->transform()->childCount(), 1);
}

}  // namespace
