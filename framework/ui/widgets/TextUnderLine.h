#pragma once
#include "engine/core/MonoBehaviour.h"

class Text;

// Underlines a text with a row of "_" as wide as the text's string, drawn by a child text
// "Underline" in the same font, size, style, alignment and colour.
class TextUnderLine : public MonoBehaviour {
public:
    Ref<Text> text;
    Ref<Text> underline;

    void updateUnderLine() { createUnderLine(text.get()); }
    // Replaces any previous underline with one fitted to `forText`'s current string.
    void createUnderLine(Text* forText);
    // Underscores for a text `textWidth` wide: the nearest whole count (halves to the even
    // neighbour), at least one.
    static int UnderscoreCount(float textWidth, float underscoreWidth);

    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override { updateUnderLine(); }
};
