// The shipped language table against everything that shows a text key: every key used by the
// code, the screen assets and the tables is in the table, translated into every language, and
// fits its text box in every language at its font size. The failure messages name the key, the
// language and the asset, so whoever adds a screen can fix the table or the box at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/assets/Font.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/storage/Json.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfigManager.h"
#include "framework/localisation/LanauageManager.h"
#include "framework/localisation/TextMultipleLanguages.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"

namespace {

namespace fs = std::filesystem;

// English texts that some languages keep as they are (loanwords), with those languages.
const std::map<std::string, std::set<LanguageType>> kSameAsEnglish = {
    {"OK", {LanguageType::French, LanguageType::German, LanguageType::Indonesian, LanguageType::Portuguese,
            LanguageType::Spanish, LanguageType::Turkish, LanguageType::Vietnamese}},
    {"Combo", {LanguageType::French, LanguageType::German, LanguageType::Portuguese, LanguageType::Spanish,
               LanguageType::Vietnamese}},
    {"Level {0}", {LanguageType::German, LanguageType::Indonesian}},
};

// Looks up by the English text, not by the key, so one entry covers all keys that share the
// wording. "OK" passes for French but not for Japanese, which isn't in its set.
bool KeptAsEnglish(const std::string& text, LanguageType language) {
    const auto it = kSameAsEnglish.find(text);
    return it != kSameAsEnglish.end() && it->second.contains(language);
}

// Texts whose key the code sets at run time: the asset, the text's path in it, and where the keys
// come from: a localisation call ("ShowTipMessage": every key the code passes to it) or a table
// column ("ItemConfigs.name", "PoolCueLevelConfigs.skilldesc"). Add a row for each text a screen
// fills from code, so its keys are measured against its box.
struct RuntimeText {
    const char* asset;
    const char* path;
    const char* keysFrom;
};
// The asset is a path under the resource root without its ending, and the text's path leaves out
// the root object's name, because both are handed on as they stand to load the screen and find the
// text.
const RuntimeText kRuntimeTexts[] = {
    {"UI/Common/TipMessageUI", "Tips/Item/Text", "ShowTipMessage"},
    {"UI/ShopPanel/ShopPanel", "Row/Content/CueAndFrag/Content/Frag1/Name", "ItemConfigs.name"},
    {"UI/PoolCuePanel/PoolCuePanel", "Cues/List/Content/Cell/Name", "ItemConfigs.name"},
    {"UI/PoolCuePanel/PoolCuePanel", "Info/Skill", "PoolCueLevelConfigs.skilldesc"},
};

// One sighting of a key. The same key may be listed many times, so that each place using it gets
// its own failure line.
struct Use {
    std::string key;
    std::string where;  // asset or source file, and the object path or line
};

// Binary mode keeps the bytes as they are on disk. A file that can't be opened gives an empty
// string, which the JSON scan then skips and the source scan finds no calls in.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Keys in the component fields of a prefab or scene (TextMultipleLanguages, dropdown options).
void KeysInObject(const nlohmann::json& o, const std::string& asset, const std::string& path, std::vector<Use>& out) {
    // json::value throws on anything but an object, so a malformed child has to be turned away
    // before the lookups below.
    if (!o.is_object()) return;
    for (const nlohmann::json& c : o.value("components", nlohmann::json::array())) {
        const std::string type = c.value("type", "");
        const nlohmann::json fields = c.value("fields", nlohmann::json::object());
        if (type == "TextMultipleLanguages" && fields.value("key", "") != "")
            out.push_back({fields["key"], asset + " (" + path + ")"});
        // Dropdown options keep their keys in a nested list, m_Options.options[].Text, and empty
        // ones are passed over like an empty key above.
        if (type == "Dropdown_KX" && fields.contains("m_Options"))
            for (const nlohmann::json& opt : fields["m_Options"].value("options", nlohmann::json::array()))
                if (opt.value("Text", "") != "") out.push_back({opt["Text"], asset + " (" + path + ", dropdown option)"});
    }
    // Walks down depth first. The top object's name is not added for a prefab, so a text reads
    // "Row/Content/Name", the same form that PathIn builds and kRuntimeTexts uses.
    for (const nlohmann::json& child : o.value("children", nlohmann::json::array()))
        KeysInObject(child, asset, (path.empty() ? "" : path + "/") + child.value("name", ""), out);
}

std::vector<Use> KeysInAssets() {
    std::vector<Use> out;
    const fs::path root = Resources::rootPath();
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        const std::string rel = fs::relative(e.path(), root).generic_string();
        if (!rel.ends_with(".prefab.json") && !rel.ends_with(".scene.json")) continue;
        // The last argument turns exceptions off: broken JSON gives a discarded value, which is
        // not an object, so both scans below skip that file and the walk goes on.
        const nlohmann::json j = nlohmann::json::parse(Slurp(e.path()), nullptr, false);
        if (j.is_object()) KeysInObject(j, rel, "", out);
        // A scene holds a list of root objects, so here each path starts with the root's own name
        // to tell them apart.
        if (j.is_object() && j.contains("objects"))
            for (const nlohmann::json& o : j["objects"]) KeysInObject(o, rel, o.value("name", ""), out);
    }
    return out;
}

// Text keys in table columns; `column` ("ItemConfigs.name") limits it to one.
std::vector<Use> KeysInTables(const std::string& column = "") {
    std::vector<Use> out;
    ConfigManager* config = ConfigManager::Instance();
    // A table that didn't load adds no keys. An empty column takes both tables, and a name
    // matching neither gives an empty list, which the fit test reports as a failure.
    if (ItemConfigs* items = config->GetConfigs<ItemConfigs>(); items && (column.empty() || column == "ItemConfigs.name"))
        for (const ItemConfigsData& row : items->dataArray)
            if (!row.name.empty()) out.push_back({row.name, "ItemConfigs row " + row.id + " (name)"});
    if (PoolCueLevelConfigs* cues = config->GetConfigs<PoolCueLevelConfigs>();
        cues && (column.empty() || column == "PoolCueLevelConfigs.skilldesc"))
        for (const PoolCueLevelConfigsData& row : cues->dataArray)
            if (!row.skilldesc.empty()) out.push_back({row.skilldesc, "PoolCueLevelConfigs row " + row.id + " (skilldesc)"});
    return out;
}

// Literal keys handed to the localisation calls in the game's sources. `call` limits it to one.
std::vector<Use> KeysInCode(const std::string& call = "") {
    // Group 1 is the call's name and group 2 the literal key. The optional middle part skips
    // earlier arguments, with at most one pair of parentheses in them, so GetString(Pick(x),
    // "abc") gives "abc". Leaving out semicolons and quotes stops a match from running into the
    // next statement or past another string. A key held in a variable isn't seen.
    static const std::regex kCalls(
        R"re(\b(ShowTipMessage|GetString|HaveString|SetWarpText|SetMultiLanguage|SetText)\s*\(\s*(?:LanguageType::\w+\s*,\s*|[^;"()]*\(?[^;"()]*\)?\s*,\s*)?"([^"]*)")re");
    std::vector<Use> out;
    for (const char* dir : {"app", "framework", "flow", "balls", "physics", "screens"}) {
        const fs::path base = fs::path(BILLIARDS_ROOT) / dir;
        // The directory iterator throws on a missing path, so an absent folder is skipped here.
        // The minimum count in EveryKeyInUseIsInTheTable is what notices when too much has gone.
        if (!fs::exists(base)) continue;
        for (const auto& e : fs::recursive_directory_iterator(base)) {
            const std::string ext = e.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string text = Slurp(e.path());
            for (auto it = std::sregex_iterator(text.begin(), text.end(), kCalls); it != std::sregex_iterator(); ++it) {
                const std::string fn = (*it)[1], key = (*it)[2];
                // Plain Text::SetText takes a string to show, not a key: only the localiser's
                // forms with a language, or on a TextMultipleLanguages, name keys.
                if (fn == "SetText" && (*it)[0].str().find("LanguageType::") == std::string::npos) continue;
                if (key.empty() || (!call.empty() && fn != call)) continue;
                const auto line = std::count(text.begin(), text.begin() + it->position(), '\n') + 1;
                out.push_back({key, fs::relative(e.path(), BILLIARDS_ROOT).generic_string() + ":" + std::to_string(line)});
            }
        }
    }
    return out;
}

// Returns a set, so order and repeats don't matter: "{0}/{1}" and "{1} of {0}" compare equal, as a
// translation may need another word order. A translation that drops {1} does not.
std::set<std::string> Placeholders(const std::string& s) {
    std::set<std::string> out;
    static const std::regex kMark(R"(\{\d+\})");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), kMark); it != std::sregex_iterator(); ++it) out.insert(it->str());
    return out;
}

std::string Join(const std::set<std::string>& s) {
    std::string out;
    for (const std::string& x : s) out += (out.empty() ? "" : " ") + x;
    return out.empty() ? "none" : out;
}

// Bytes with the high bit set count as letters, which covers non-English UTF-8 text. The cast is
// needed because isalpha is undefined for negative values. A text like "{0}/{1}" has no letters,
// so it may be the same in all languages.
bool HasLetters(const std::string& s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80); });
}

// Uses a scratch folder for saved data but none for resources, unlike LocalisationTest, so the
// checks run on the real table and screens.
class LanguageTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineLoop::Reset();
        // Boxes that stretch with their parent depend on the screen size, so a fixed one keeps the
        // measurements the same from machine to machine.
        Canvas::SetScreenSizeOverride({1280, 720});
        // Fetched after the Reset, since that is what makes the managers and their tables anew. If
        // the table is missing, the assertion fails in SetUp and gtest skips the test body.
        table = ConfigManager::Instance()->GetConfigs<LanguageMap>();
        ASSERT_TRUE(table);
    }
    void TearDown() override {
        EngineLoop::Reset();
        Canvas::SetScreenSizeOverride({0, 0});
    }
    LogCapture log;
    ScratchDataFolder data;
    LanguageMap* table = nullptr;
};

TEST_F(LanguageTableTest, EveryKeyInUseIsInTheTable) {
    // Puts the three sources into one list without merging equal keys, so a missing key used in
    // two screens is reported for both.
    std::vector<Use> uses = KeysInAssets();
    const std::vector<Use> fromTables = KeysInTables(), fromCode = KeysInCode();
    uses.insert(uses.end(), fromTables.begin(), fromTables.end());
    uses.insert(uses.end(), fromCode.begin(), fromCode.end());
    EXPECT_GT(uses.size(), 50u) << "the scan found almost nothing: has a folder moved?";
    for (const Use& u : uses)
        EXPECT_TRUE(table->Find(u.key)) << "key \"" << u.key << "\" is used by " << u.where
                                        << " but is not in Configs/ExcelExport/LanguageMap.json";
}

TEST_F(LanguageTableTest, EveryLanguageHasItsOwnText) {
    std::set<std::string> seen;
    for (const LanguageMapData& row : table->dataArray) {
        EXPECT_TRUE(seen.insert(row.key).second) << "key \"" << row.key << "\" appears twice: the later row wins";
        // English is the reference for the row: the marks found in it must turn up in each other
        // language too.
        const std::set<std::string> marks = Placeholders(row.English);
        for (LanguageType language : EnumValues<LanguageType>()) {
            const std::string& text = LanguageTypeFieldMapExten::GetStr(row, language);
            const std::string name = ToEnumStr(language);
            if (text.empty()) {
                ADD_FAILURE() << "key \"" << row.key << "\": " << name << " is empty";
                // An empty text gets this one failure; without the skip it would also be reported
                // for lacking placeholders.
                continue;
            }
            // Equal to English counts as untranslated unless the text has no letters or the
            // language is listed for it. The placeholder check below still runs after this
            // failure.
            if (language != LanguageType::English && text == row.English && HasLetters(text) &&
                !KeptAsEnglish(text, language))
                ADD_FAILURE() << "key \"" << row.key << "\": " << name << " holds the English text \"" << text
                              << "\"; translate it (a loanword the language really uses goes in kSameAsEnglish)";
            EXPECT_EQ(Placeholders(text), marks) << "key \"" << row.key << "\": " << name << " has the placeholders "
                                                 << Join(Placeholders(text)) << ", English has " << Join(marks);
        }
    }
}

// Each text of a screen with its key, measured in every language with that language's font.
class TextFitCheck {
public:
    explicit TextFitCheck(RectTransform* canvas) {
        // The anchors span the parent and the size delta is zero, so the holder is as large as the
        // canvas and a full-screen prefab gets its real size. It has to be put to sleep before the
        // first clone is placed under it.
        holder_ = GameObject::Create("Holder", canvas->transform());
        auto* rt = holder_->AddComponent<RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        holder_->SetActive(false);  // clones stay asleep: no screen code runs
    }

    GameObject* Place(const std::string& asset) {
        std::shared_ptr<GameObject> templ = Resources::Load<GameObject>(asset);
        if (!templ) return nullptr;
        // Keeps the loaded template alive as long as the checker, since the shared pointer here is
        // otherwise gone when Place returns.
        keep_.push_back(templ);
        GameObject* clone = GameObject::Instantiate(templ.get(), holder_->transform());
        // The new clone's boxes must be laid out before a text in it is measured. A null result
        // above means that the asset didn't load, and callers have to test for it.
        Canvas::ForceUpdateCanvases();
        return clone;
    }

    // Failure lines for one text showing `key` (with its own replacements and wrap text).
    static void Check(TextMultipleLanguages* multi, Text* text, const std::string& key, const std::string& where) {
        // multi is null for a text whose key is set by code; such a text has no settings of its
        // own and takes the plain string and the language's font.
        LanauageManager* lang = LanauageManager::Instance();
        for (LanguageType language : EnumValues<LanguageType>()) {
            // A text pinned to one language is measured in that language on each pass, whatever
            // the loop has reached.
            const LanguageType shown = multi && multi->overrideLanauage ? multi->overrideLanguageType : language;
            // A component with multiFont off keeps the font from its prefab, so it is measured
            // with that one.
            if (!multi || multi->multiFont) text->font = lang->GetLanauageFont(shown);
            std::string s = lang->GetString(key, shown);
            if (multi) {  // the text as the component resolves it, with its own values and wrap text
                // ResolvedText takes no language, so the component is pinned to the wanted one for
                // the call and then put back. Without the restore, the next pass would find the
                // override on and go on measuring the first language.
                const bool wasFixed = multi->overrideLanauage;
                const LanguageType fixedTo = multi->overrideLanguageType;
                multi->overrideLanauage = true;
                multi->overrideLanguageType = shown;
                s = multi->ResolvedText();
                multi->overrideLanauage = wasFixed;
                multi->overrideLanguageType = fixedTo;
            }
            // Values the code fills in later count as a three-digit number.
            s = std::regex_replace(s, std::regex(R"(\{\d+\})"), "888");
            // The string and font stay on the text after the check, so a text measured again under
            // another source needs a fresh clone.
            text->SetText(s);
            const bool wrap = text->horizontalOverflow == HorizontalWrapMode::Wrap;
            const TextLayout& layout = text->Layout(1.0f, wrap);
            if (text->FitsRect(layout, 1.0f)) continue;
            const Rect r = text->rectTransform()->rect();
            // Serves the message alone; FitsRect has already given the verdict. A 60 high box with
            // 20 high lines has room for 3, and the small addition keeps 59.99 from being floored
            // to 2. A box lower than one line is still reported as room for 1.
            const int room = std::max(1, static_cast<int>(std::floor(r.height / layout.lineHeight + 1e-3f)));
            ADD_FAILURE() << where << " (key \"" << key << "\") in " << ToEnumStr(language) << ": \"" << s << "\" at size "
                          << text->drawnFontSize() << " is " << std::lround(layout.width) << " wide in "
                          << layout.lines.size() << (layout.lines.size() == 1 ? " line" : " lines")
                          << (layout.cutWord ? " with a word cut in two" : "") << "; its box is "
                          << std::lround(r.width) << " x " << std::lround(r.height) << " (room for " << room
                          << (room == 1 ? " line" : " lines") << (wrap ? ", wraps" : ", one line")
                          << (text->resizeTextForBestFit ? ", shrinks" : "")
                          << "). Shorten the text, widen the box, or let it wrap or shrink (resizeTextForBestFit).";
        }
    }

    // Climbs from the text to the root, putting each name in front: Text, then Item/Text, then
    // Tips/Item/Text. The root's own name is left out, and the root itself gives an empty path.
    static std::string PathIn(Transform* t, Transform* root) {
        std::string path;
        for (; t && t != root; t = t->parent()) path = t->gameObject()->name() + (path.empty() ? "" : "/" + path);
        return path;
    }

private:
    GameObject* holder_;
    std::vector<std::shared_ptr<GameObject>> keep_;
};

// The update at the end lays the canvas out before the caller hangs the holder and the screens
// under it.
RectTransform* MakeRootCanvas() {
    GameObject* go = GameObject::Create("Canvas");
    auto* rt = go->AddComponent<RectTransform>();
    go->AddComponent<CanvasScaler>();
    go->AddComponent<Canvas>();
    Canvas::ForceUpdateCanvases();
    return rt;
}

// Works in two passes: texts with a key stored in their prefab, then those listed in kRuntimeTexts
// with all the keys their source can give. Misfits are recorded without stopping, so one run lists
// them all.
TEST_F(LanguageTableTest, EveryTextFitsItsBoxInEveryLanguage) {
    TextFitCheck check(MakeRootCanvas());
    size_t measured = 0;
    const fs::path root = fs::path(Resources::rootPath()) / "UI";
    for (const auto& e : fs::recursive_directory_iterator(root)) {
        // Relative to the resource root, not to the UI folder, so the name keeps its "UI/" and can
        // be loaded.
        std::string rel = fs::relative(e.path(), Resources::rootPath()).generic_string();
        if (!rel.ends_with(".prefab.json") || rel.starts_with("UI/Root/")) continue;
        // Resources::Load takes the name without an ending: "UI/ShopPanel/ShopPanel.prefab.json"
        // becomes "UI/ShopPanel/ShopPanel".
        rel.resize(rel.size() - std::string(".prefab.json").size());
        GameObject* screen = check.Place(rel);
        if (!screen) {
            ADD_FAILURE() << rel << " does not load";
            continue;
        }
        // The argument asks for inactive objects too. Under the sleeping holder all of the clone
        // counts as inactive, so without it no text would be found.
        for (TextMultipleLanguages* multi : screen->GetComponentsInChildren<TextMultipleLanguages>(true)) {
            // An empty key means there is nothing fixed to measure here; a text filled from code
            // belongs in kRuntimeTexts.
            if (multi->key.empty()) continue;
            // The component may point at a text elsewhere; otherwise the one on its own object is
            // used.
            Text* text = multi->_text ? multi->_text.get() : multi->GetComponent<Text>();
            if (!text) continue;
            check.Check(multi, text, multi->key, rel + ": " + TextFitCheck::PathIn(multi->transform(), screen->transform()));
            ++measured;
        }
    }
    for (const RuntimeText& r : kRuntimeTexts) {
        // Places a new clone for each row, so fonts and strings left behind by the first pass
        // don't carry over.
        GameObject* screen = check.Place(r.asset);
        ASSERT_TRUE(screen) << r.asset;
        Transform* t = screen->transform()->Find(r.path);
        // A row that no longer matches its screen ends the test at once, where a prefab that
        // failed to load above let the loop go on.
        ASSERT_TRUE(t) << r.asset << " has no " << r.path;
        Text* text = t->gameObject()->GetComponent<Text>();
        ASSERT_TRUE(text) << r.asset << ": " << r.path;
        // A set, so a key shared by several table rows or calls is measured once in this box.
        std::set<std::string> keys;
        const std::string source = r.keysFrom;
        // A dot in the source marks a table column, such as "ItemConfigs.name"; without one, as in
        // "ShowTipMessage", it is a call to look for in the code.
        for (const Use& u : source.find('.') == std::string::npos ? KeysInCode(source) : KeysInTables(source))
            keys.insert(u.key);
        EXPECT_FALSE(keys.empty()) << r.asset << ": " << r.path << " gets its keys from " << source << ", which has none";
        for (const std::string& key : keys) {
            check.Check(nullptr, text, key, std::string(r.asset) + ": " + r.path + ", shown by " + r.keysFrom);
            ++measured;
        }
    }
    // Guards against passing because the scan found next to nothing to measure.
    EXPECT_GT(measured, 5u);
    // Puts the count into gtest's XML or JSON report, where a sudden drop can be seen.
    RecordProperty("texts_measured", static_cast<int>(measured));
}

}  // namespace
