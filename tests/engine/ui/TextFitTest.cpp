#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "tests/engine/ui/UIFixture.h"

namespace {

class TextFitTest : public UITest {
protected:
    Text* Label(Vector2 box, const std::string& s, HorizontalWrapMode wrap = HorizontalWrapMode::Wrap) {
        RectTransform* rt = MakeRect("Label", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, box);
        Text* t = rt->gameObject()->AddComponent<Text>();
        t->horizontalOverflow = wrap;
        t->resizeTextForBestFit = true;
        t->resizeTextMinSize = 12;
        t->resizeTextMaxSize = 40;
        t->SetText(s);
        Canvas::ForceUpdateCanvases();
        return t;
    }
    static bool Fits(const Text* t) { return t->FitsRect(t->Layout(1.0f, t->horizontalOverflow == HorizontalWrapMode::Wrap), 1.0f); }
};

TEST_F(TextFitTest, BestFitTakesTheLargestSizeThatFits) {
    const std::string s = "Versenke alle mit so wenigen Stößen wie möglich!";
    Text* roomy = Label({1200, 80}, s, HorizontalWrapMode::Overflow);
    EXPECT_EQ(roomy->drawnFontSize(), 40);

    Text* oneLine = Label({300, 60}, s, HorizontalWrapMode::Overflow);
    const int size = oneLine->drawnFontSize();
    EXPECT_LT(size, 40);
    EXPECT_TRUE(Fits(oneLine));
    oneLine->resizeTextForBestFit = false;
    oneLine->fontSize = size + 1;
    EXPECT_FALSE(Fits(oneLine)) << "one size up no longer fits";

    // Wrapping in a taller box keeps it larger than on one line.
    Text* wrapped = Label({300, 120}, s);
    EXPECT_GT(wrapped->drawnFontSize(), size);
    EXPECT_TRUE(Fits(wrapped));
    EXPECT_GT(wrapped->Layout(1.0f, true).lines.size(), 1u);

    // A word longer than the box is whole at the size chosen: shrinking beats cutting it in two.
    Text* longWord = Label({200, 90}, "Nutzungsbedingungen");
    const int whole = longWord->drawnFontSize();
    EXPECT_TRUE(Fits(longWord));
    EXPECT_FALSE(longWord->Layout(1.0f, true).cutWord);
    longWord->resizeTextForBestFit = false;
    longWord->fontSize = whole + 1;
    EXPECT_TRUE(longWord->Layout(1.0f, true).cutWord) << "one size up the word is cut";
    EXPECT_FALSE(Fits(longWord));

    // Never below the smallest size, even when that does not fit.
    Text* tiny = Label({20, 10}, s);
    EXPECT_EQ(tiny->drawnFontSize(), 12);
    EXPECT_FALSE(Fits(tiny));
}

}  // namespace
