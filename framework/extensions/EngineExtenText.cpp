/*
 * Binds a text to a language key through a TextMultipleLanguages component, reusing the one
 * already there.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/extensions/EngineExten.h"
#include "framework/localisation/TextMultipleLanguages.h"

TextMultipleLanguages* EngineExten::SetMultiLanguage(Text* text, const std::string& key) {
    if (!text) return nullptr;
    auto* multi = text->GetComponent<TextMultipleLanguages>();
    if (!multi) {
        multi = text->gameObject()->AddComponent<TextMultipleLanguages>();
        // A newly added component needs its target before SetText runs.
        multi->_text = text;
    }
    multi->SetText(key, {});
    return multi;
}
