/*
 * Fills a format's placeholders and writes the result to the Text on the same object. Both setters
 * store their values and then refresh at once.
 */
#include "framework/ui/widgets/TextFormated.h"

#include "engine/core/ComponentType.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"
#include "framework/localisation/Placeholders.h"

REGISTER_COMPONENT(TextFormated);

void TextFormated::Awake() {
    _text = GetComponent<Text>();
    if (!_text) Debug::LogError("TextMulityLanguage 没有组件Text!!!");
}

void TextFormated::SetText(const std::string& newFormat, std::vector<std::string> values) {
    format = newFormat;
    replacements = std::move(values);
    Refresh();
}

void TextFormated::SetParamOnly(std::vector<std::string> values) {
    replacements = std::move(values);
    Refresh();
}

void TextFormated::Refresh() {
    // Without a Text, as before Awake, the stored values stay unshown; the refresh in Start then
    // displays them.
    if (Text* t = _text.get()) t->SetText(FillPlaceholders(format, replacements));
}

void TextFormated::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("format", format);
    v.Field("replacements", replacements);
    v.Field("_text", _text);
}
