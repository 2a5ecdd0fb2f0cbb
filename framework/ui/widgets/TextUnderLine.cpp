#include "framework/ui/widgets/TextUnderLine.h"

#include <cmath>

#include "engine/core/ComponentType.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(TextUnderLine);

void TextUnderLine::Awake() {
    if (!text) text = GetComponent<Text>();
}

void TextUnderLine::createUnderLine(Text* forText) {
    if (!forText) return;
    if (Text* old = underline.get()) Object::DestroyImmediate(old->gameObject());

    GameObject* go = GameObject::Create("Underline", forText->transform());
    auto* rt = go->AddComponent<RectTransform>();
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
    const float u = line->preferredWidth();
    const float w = forText->preferredWidth();
    if (u <= 0.0f) return;
    // Halves go to the even neighbour (the default rounding mode).
    const long n = std::lrint(w / u);
    if (n >= 2) line->SetText(std::string(static_cast<size_t>(n), '_'));
}

void TextUnderLine::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("text", text);
    v.Field("underline", underline);
}
