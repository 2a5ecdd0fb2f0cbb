#pragma once
#include <string>
#include <vector>

#include "engine/events/EventListener.h"
#include "framework/events/EventCatalogue.h"
#include "framework/localisation/LanguageType.h"

class Text;
class TextUnderLine;

// Shows one text key on the Text beside it, with "{0}", "{1}", ... filled from `replacements`,
// in the current language and that language's font, and again whenever the language changes.
// Only enabled texts hear the change; a hidden one catches up when it is next enabled.
class TextMultipleLanguages : public EventListener {
    EVENT_LISTENER(TextMultipleLanguages, EventListener) {
        bind.On(LanauageEvent::Change, &TextMultipleLanguages::OnLanauageChange);
    }

    bool setOnStart = true;  // refresh on every enable; also set when a refresh found no Text
    std::string key;
    std::string warpText;  // when set, the shown text is this with "{0}" replaced by the localised one
    std::vector<std::string> replacements;
    bool overrideLanauage = false;
    LanguageType overrideLanguageType = LanguageType::English;
    bool multiFont = true;  // swap font and material with the language
    Ref<TextUnderLine> _underLine;
    Ref<Text> _text;

    void SetText(const std::string& newKey, std::vector<std::string> values = {});
    // Fixes the text to one language (and its font) from now on.
    void SetText(LanguageType language, const std::string& newKey, std::vector<std::string> values = {});
    void SetParamOnly(std::vector<std::string> values);
    void SetWarpText(const std::string& newKey, const std::string& wrap, std::vector<std::string> values = {});
    void UpdateText();
    void OnLanauageChange();

    // The string UpdateText would show now.
    std::string ResolvedText() const;

    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void SwitchFont(LanguageType language);
};
