/*
 * Runs LayoutText on strings in several scripts and checks the line breaks, the order and
 * direction of runs, the font files chosen and the reuse of rendered textures. A layout holds
 * lines and a line holds runs, each with its own text, face and x offset; tests pick out a run by
 * a piece of its text. The tests that draw use a software renderer on a memory surface, so they
 * need no window, and get their textures from TextRunCache.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LanguageSamples.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextRunCache.h"

namespace {

// Returns the first run holding the whole piece, or null when it is absent or split between runs,
// so callers assert before using it. The pointer refers into line.runs and is valid only while
// that layout lives.
const ShapedRun* RunContaining(const ShapedLine& line, const std::string& piece) {
    for (const ShapedRun& r : line.runs)
        if (r.text.find(piece) != std::string::npos) return &r;
    return nullptr;
}

// Matches part of the path, so folder and style suffix don't matter. The hyphen in "NotoSans-"
// keeps it from matching NotoSansThai or NotoSansCJK.
bool UsesFile(const ShapedRun& r, const char* fileName) {
    return r.face.file.find(fileName) != std::string::npos;
}

}  // namespace

TEST(TextLayout, ArabicReadsRightToLeftWithItsNumberLeftToRight) {
    const TextLayout t = LayoutText("اكتمل المستوى 12!", {FontFallbacks::Arabic(), 32});
    ASSERT_EQ(t.lines.size(), 1u);
    EXPECT_TRUE(t.rtl);
    const ShapedLine& line = t.lines[0];
    const ShapedRun* first = RunContaining(line, "اكتمل");
    const ShapedRun* number = RunContaining(line, "12");
    ASSERT_TRUE(first && number);
    EXPECT_TRUE(first->rtl);
    EXPECT_FALSE(number->rtl);
    // The script is a C string, so its characters are compared and not the pointers.
    EXPECT_STREQ(first->script, "Arab");
    // The first word is read first, so it sits at the right; the number ends the sentence on the left.
    EXPECT_GT(first->x, number->x);
    // Runs are stored from left to right as drawn, not in reading order: the last one ends at the
    // line's right edge, even in right-to-left text.
    EXPECT_NEAR(line.width, line.runs.back().x + line.runs.back().width, 1e-3f);
}

TEST(TextLayout, CharactersTheFaceLacksFallBackByScript) {
    struct Case {
        const char* text;
        FontFace face;
        // The piece isn't always the part that needs another font: in the Thai case it is in the
        // requested face's own script.
        const char* piece;
        const char* expectedFile;
    };
    const Case cases[] = {
        {"Score ผ่าน", FontFallbacks::Latin(), "ผ่าน", "NotoSansThai"},
        {"Level 第12关", FontFallbacks::Latin(), "第", "NotoSansCJK"},
        {"ผ่าน OK", FontFallbacks::Thai(), "ผ่าน", "NotoSansThai"},
        {"مرحبا Level", FontFallbacks::Arabic(), "Level", "NotoSans-"},
        {"Уровень", FontFallbacks::Latin(), "Уровень", "NotoSans-"},
    };
    for (const Case& c : cases) {
        const TextLayout t = LayoutText(c.text, {c.face, 24});
        ASSERT_EQ(t.lines.size(), 1u) << c.text;
        const ShapedRun* r = RunContaining(t.lines[0], c.piece);
        ASSERT_TRUE(r) << c.text;
        EXPECT_TRUE(UsesFile(*r, c.expectedFile)) << c.text << " drawn with " << r->face.file;
    }
    // A Japanese text's own CJK face serves its Latin and digits too: one run.
    const TextLayout jp = LayoutText("レベル12", {FontFallbacks::Cjk(0), 24});
    // If the digits went to a Latin face, the line would have a second run.
    EXPECT_EQ(jp.lines[0].runs.size(), 1u);
}

TEST(TextLayout, WrapsWithinTheWidth) {
    struct Case {
        const char* text;
        FontFace face;
        // A lower bound, so the test does not depend on the exact glyph widths.
        size_t minLines;
        bool cut;  // a word is cut between letters
    };
    const Case cases[] = {
        {"The quick brown fox jumps over the lazy dog again and again", FontFallbacks::Latin(), 3, false},
        {"第12关完成！获得三颗星。第12关完成！获得三颗星。", FontFallbacks::Cjk(2), 2, false},
        {"ผ่านด่านที่สิบสองแล้วได้รับดาวสามดวงผ่านด่านที่สิบสองแล้ว", FontFallbacks::Thai(), 2, false},
        {"Supercalifragilisticexpialidocious", FontFallbacks::Latin(), 2, true},  // one word, cut
    };
    for (const Case& c : cases) {
        TextStyle style{c.face, 24};
        style.maxWidth = 200.0f;
        const TextLayout t = LayoutText(c.text, style);
        EXPECT_GE(t.lines.size(), c.minLines) << c.text;
        // Chinese and Thai are written without spaces between words, yet breaking them at a proper
        // place must not count as cutting a word.
        EXPECT_EQ(t.cutWord, c.cut) << c.text;
        for (const ShapedLine& l : t.lines) EXPECT_LE(l.width, 200.0f) << c.text;
        // The same text without maxWidth stays on one line wider than 200, which proves that the
        // width limit caused the breaks above.
        const TextLayout oneLine = LayoutText(c.text, {c.face, 24});
        EXPECT_EQ(oneLine.lines.size(), 1u) << c.text;
        EXPECT_GT(oneLine.width, 200.0f) << c.text;
    }
    // Paragraph breaks always break.
    EXPECT_EQ(LayoutText("a\nb\n\nc", {FontFallbacks::Latin(), 24}).lines.size(), 4u);
}

TEST(TextLayout, JapaneseLinesStartWithNoSmallKanaLongVowelOrClosingMark) {
    // Kept as UTF-32 so that one element is one character and find can look up a decoded code
    // point.
    const std::u32string noStart = U"ッャュョァィゥェォっゃゅょぁぃぅぇぉー。、！？」";
    for (const char* text : {"ホイールを回してポケットを狙おう", "ショットのたびに新しい場所へ歩きます。",
                             "ちょっと待ってね、キャッシュを確認中！"}) {
        // The step of 7 is well below the font size of 24, so the break moves through the text and
        // many different characters become candidates for a line start.
        for (float width = 60.0f; width <= 400.0f; width += 7.0f) {
            TextStyle style{FontFallbacks::Cjk(0), 24};
            style.maxWidth = width;
            const TextLayout t = LayoutText(text, style);
            if (t.cutWord) continue;  // too narrow for a whole syllable: cut anywhere, and said so
            // Starts at the second line, because the first begins where the text does and not at a
            // break.
            for (size_t i = 1; i < t.lines.size(); ++i) {
                // Calling front() on an empty list is undefined, so an empty line has to end the
                // test here.
                ASSERT_FALSE(t.lines[i].runs.empty());
                const std::string& first = t.lines[i].runs.front().text;
                // The first code point of the line, decoded from its UTF-8 (CJK: three bytes).
                const auto b = [&](size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(first[k])); };
                ASSERT_GE(first.size(), 3u);
                // A three-byte sequence carries 4, 6 and 6 bits. The long vowel mark is E3 83 BC:
                // 0x3000 | 0xC0 | 0x3C = 0x30FC. The bytes pass through unsigned char first, since
                // a signed char would extend its sign into the upper bits.
                const char32_t c = ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
                EXPECT_EQ(noStart.find(c), std::u32string::npos) << text << " at width " << width << ": line " << i
                                                                << " starts with " << first.substr(0, 3);
            }
        }
    }
}

TEST(TextLayout, RunTexturesAreRenderedOnceAndReused) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(r);
    const TextLayout t = LayoutText("Cached run", {FontFallbacks::Latin(), 20});
    // The counter is shared by the whole process and other tests may have raised it, so only the
    // difference is compared.
    const size_t before = TextRunCache::renders();
    for (int frame = 0; frame < 3; ++frame)
        for (const ShapedRun& run : t.lines[0].runs) ASSERT_TRUE(TextRunCache::Get(r, run));
    // Three passes over the runs may add one render per run; a cache that missed every time would
    // add three.
    EXPECT_EQ(TextRunCache::renders() - before, t.lines[0].runs.size());
    // SDL destroys a renderer's textures along with it, so the cache drops its entries for r
    // first. The surface goes last because the renderer draws into it.
    TextRunCache::ForgetRenderer(r);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}

// Review by eye: build/screenshots/text_languages.png. Arabic joined and right to left, Thai marks
// above and below their consonants, CJK glyphs present, the accents of the Latin languages.
TEST(TextLayout, ScreenshotOfEveryLanguage) {
    const int width = 900, lineHeight = 44;
    // One row of 44 pixels per sample, plus a margin of 8 above and below.
    const int height = lineHeight * static_cast<int>(std::size(kLanguageSamples)) + 16;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(r);
    SDL_SetRenderDrawColor(r, 250, 248, 240, 255);
    SDL_RenderClear(r);
    int y = 8;
    for (const LanguageSample& s : kLanguageSamples) {
        const TextLayout t = LayoutText(s.text, {s.face(), 26});
        // No maxWidth is set, so a second line could only come from a break in the sample, and the
        // drawing below handles just one.
        ASSERT_EQ(t.lines.size(), 1u) << s.language;
        const ShapedLine& line = t.lines[0];
        // Right-to-left lines are right-aligned, as the text component does.
        const float left = t.rtl ? static_cast<float>(width - 12) - line.width : 12.0f;
        // Sums the widths of the textures, not coloured pixels, so it shows that runs of a
        // plausible size were produced.
        int inked = 0;
        for (const ShapedRun& run : line.runs) {
            const TextRunCache::Entry* e = TextRunCache::Get(r, run);
            ASSERT_TRUE(e) << s.language;
            // The tint stays on the cached texture until it is set again, so it is set before each
            // draw.
            SDL_SetTextureColorMod(e->texture, 30, 40, 60);
            // Runs in different fonts have different ascents. Shifting each by the difference puts
            // them on one baseline: with a line ascent of 28, a run with ascent 22 starts 6 pixels
            // lower.
            const SDL_Rect dst{static_cast<int>(left + run.x), y + t.ascent - run.ascent, e->width,
                               e->height};
            SDL_RenderCopy(r, e->texture, nullptr, &dst);
            inked += e->width;
        }
        EXPECT_GT(inked, 100) << s.language;
        y += lineHeight;
    }
    // SDL may queue draw calls; presenting carries them out, so the surface holds the finished
    // picture before it is saved.
    SDL_RenderPresent(r);
    std::filesystem::create_directories(BILLIARDS_SCREENSHOT_DIR);
    const std::string path = std::string(BILLIARDS_SCREENSHOT_DIR) + "/text_languages.png";
    // IMG_SavePNG returns 0 on success. It reads the surface directly, so this has to come before
    // the surface is freed.
    EXPECT_EQ(IMG_SavePNG(target, path.c_str()), 0) << SDL_GetError();
    TextRunCache::ForgetRenderer(r);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}
