/*
 * Builds an underline as a child text and picks its number of underscores by measuring. Awake
 * finds the text and Start draws the line. The count is taken once, so updateUnderLine must be
 * called again after the string or font changes.
 */
#include "framework/ui/widgets/TextUnderLine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TextUnderLine);

void TextUnderLine::Awake() {
    // A text assigned beforehand is kept.
    if (!text) text = GetComponent<Text>();
}

void TextUnderLine::createUnderLine(Text* forText) {
    if (!forText) return;
    if (Text* old = underline.get()) Object::DestroyImmediate(old->gameObject());

    GameObject* go = GameObject::Create("Underline", forText->transform());
    auto* rt = go->AddComponent<RectTransform>();
    // Stretches the child over the parent's whole rectangle, so the shared alignment puts both
    // texts at the same place.
    rt->SetAnchorMin({0.0f, 0.0f});
    rt->SetAnchorMax({1.0f, 1.0f});
    rt->SetSizeDelta({0.0f, 0.0f});
    rt->SetAnchoredPosition({0.0f, 0.0f});
    Text* line = go->AddComponent<Text>();
    line->font = forText->font;
    line->fontStyle = forText->fontStyle;
    line->fontSize = forText->fontSize;
    line->alignment = forText->alignment;
    line->color = forText->color;
    line->raycastTarget = false;
    line->SetText("_");
    underline = line;

    Canvas::ForceUpdateCanvases();
    // A lone glyph's measured width holds its overhang besides its advance; both are taken
    // from one and ten underscores, so long underlines neither fall short nor run over.
    const float one = line->preferredWidth();
    line->SetText(std::string(10, '_'));
    // Ten underscores are nine advances wider than one: widths of 102 and 12 give an advance of 10
    // and an overhang of 2.
    const float advance = (line->preferredWidth() - one) / 9.0f;
    line->SetText("_");
    // The overhang is taken off once: a text 200 wide gives 198 / 10 = 19.8, so 20 underscores. If
    // no advance could be measured, the single glyph's width is used instead.
    const int n = advance > 0.0f ? UnderscoreCount(forText->preferredWidth() - (one - advance), advance)
                                 : UnderscoreCount(forText->preferredWidth(), one);
    if (n >= 2) line->SetText(std::string(static_cast<size_t>(n), '_'));
}

int TextUnderLine::UnderscoreCount(float textWidth, float underscoreWidth) {
    // Avoids dividing by zero and still leaves one underscore.
    if (underscoreWidth <= 0.0f) return 1;
    // Halves go to the even neighbour in the default rounding mode.
    return std::max(1, static_cast<int>(std::lrint(textWidth / underscoreWidth)));
}

void TextUnderLine::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("text", text);
    v.Field("underline", underline);
}
