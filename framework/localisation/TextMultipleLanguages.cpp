/*
 * Builds the string for a Text from a key, its replacements and an optional wrapper, and gives
 * that Text the font and material of the language. The setters store their parts and end in
 * UpdateText, which gets the string from ResolvedText, writes it and renews the underline if there
 * is one. Enabling and a language change switch the font first, unless the text is fixed to one
 * language, and then refresh through the same UpdateText.
 */
#include "framework/localisation/TextMultipleLanguages.h"

#include "engine/assets/Material.h"
#include "engine/core/ComponentType.h"
#include "engine/ui/Text.h"
#include "framework/localisation/LanauageManager.h"
#include "framework/localisation/Placeholders.h"
#include "framework/ui/widgets/TextUnderLine.h"

REGISTER_COMPONENT(TextMultipleLanguages);

void TextMultipleLanguages::Awake() {
    // References that are already set are kept; only empty ones are looked up on this object.
    if (!_underLine) _underLine = GetComponent<TextUnderLine>();
    if (!_text) _text = GetComponent<Text>();
}

void TextMultipleLanguages::OnEnable() {
    if (!overrideLanauage && multiFont) SwitchFont(LanauageManager::Instance()->GetCurrentLanauage());
    if (setOnStart) UpdateText();
}

void TextMultipleLanguages::OnLanauageChange() {
    if (!overrideLanauage && multiFont) SwitchFont(LanauageManager::Instance()->GetCurrentLanauage());
    UpdateText();
}

void TextMultipleLanguages::SwitchFont(LanguageType language) {
    Text* text = _text.get();
    if (!text) return;
    LanauageManager* lang = LanauageManager::Instance();
    // The old material's name selects the new variant, so it must be read before the material is
    // replaced. A name containing "Outline" leads to the new language's outline material; a Text
    // with no material passes an empty name and gets the common one.
    const std::string materialName = text->material ? text->material->name() : std::string();
    text->material = lang->GetLanauageFontMaterial(language, materialName);
    text->font = lang->GetLanauageFont(language);
}

void TextMultipleLanguages::SetText(const std::string& newKey, std::vector<std::string> values) {
    replacements = std::move(values);
    key = newKey;
    UpdateText();
}

void TextMultipleLanguages::SetText(LanguageType language, const std::string& newKey, std::vector<std::string> values) {
    if (multiFont && language != overrideLanguageType) SwitchFont(language);
    // Both override fields must be set before the last call, because ResolvedText chooses the
    // language from them.
    overrideLanguageType = language;
    overrideLanauage = true;
    SetText(newKey, std::move(values));
}

// The key and wrapper stay as they are: for a table text "{0}/{1}", the values "3" and "5" show
// "3/5".
void TextMultipleLanguages::SetParamOnly(std::vector<std::string> values) {
    replacements = std::move(values);
    UpdateText();
}

// The wrapper stays in force for later SetText calls, which do not clear it; passing an empty one
// here turns it off.
void TextMultipleLanguages::SetWarpText(const std::string& newKey, const std::string& wrap,
                                        std::vector<std::string> values) {
    key = newKey;
    warpText = wrap;
    replacements = std::move(values);
    UpdateText();
}

std::string TextMultipleLanguages::ResolvedText() const {
    std::string shown;
    // Without a key the table is not consulted and the replacements are joined in order: "12", "/"
    // and "30" show "12/30".
    if (key.empty()) {
        for (const std::string& r : replacements) shown += r;
    } else {
        LanauageManager* lang = LanauageManager::Instance();
        shown = FillPlaceholders(overrideLanauage ? lang->GetString(key, overrideLanguageType) : lang->GetString(key),
                                 replacements);
    }
    // The wrapper is filled last, around the finished text: "[{0}]" and "Full" give "[Full]". A
    // "{0}" still inside the finished text is not filled again.
    if (!warpText.empty()) shown = FillPlaceholders(warpText, {shown});
    return shown;
}

void TextMultipleLanguages::UpdateText() {
    Text* text = _text.get();
    if (!text) {
        // The key and values are already stored, so a refresh that comes before the Text is found
        // is not lost: the next OnEnable repeats it, even if setOnStart was off.
        setOnStart = true;
        return;
    }
    text->SetText(ResolvedText());
    if (TextUnderLine* underline = _underLine.get()) underline->createUnderLine(text);
}

void TextMultipleLanguages::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("setOnStart", setOnStart);
    v.Field("key", key);
    v.Field("warpText", warpText);
    v.Field("replacements", replacements);
    v.Field("overrideLanauage", overrideLanauage);
    v.Field("overrideLanguageType", overrideLanguageType);
    v.Field("multiFont", multiFont);
    v.Field("_underLine", _underLine);
    v.Field("_text", _text);
}
