/*
 * Turns UTF-8 text into lines of positioned runs. LayoutText splits at newlines and hands each
 * paragraph to LayoutParagraph, which gives every character a bidi level, a break flag, a face and
 * a script, then wraps greedily and lets BuildLine put the runs of each line in visual order.
 * Trial widths and final runs both come from Measurer, so wrapping and result agree. The text
 * inside a run stays in logical order. One list of faces serves all paragraphs.
 */
#include "engine/ui/text/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>

#include "engine/ui/text/FontCache.h"

namespace {

// A reduced set of the Unicode bidi classes: left-to-right, right-to-left, digits, neutrals and
// marks that follow their base. After ResolveBidi only L, R and EN remain.
enum class Bidi : uint8_t { L, R, EN, N, NSM };

struct Char {
    char32_t cp;
    uint32_t begin, end;  // bytes in the paragraph
    Bidi bidi;
    int level = 0;
    int slot = 0;  // index into the faces list
    const char* script = nullptr;
    bool breakAfter = false;
};

bool In(char32_t c, char32_t a, char32_t b) { return c >= a && c <= b; }

bool IsArabicBlock(char32_t c) {
    return In(c, 0x0590, 0x08FF) || In(c, 0xFB1D, 0xFDFF) || In(c, 0xFE70, 0xFEFF);
}
bool IsCjk(char32_t c) {
    // Serves both the choice of fallback face and the line breaks, so Hangul may also break
    // between syllables.
    return In(c, 0x3040, 0x30FF) || In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) || In(c, 0xAC00, 0xD7AF) ||
           In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F) || In(c, 0xF900, 0xFAFF) || In(c, 0xFF00, 0xFFEF) ||
           In(c, 0x3000, 0x303F);
}
bool IsThai(char32_t c) { return In(c, 0x0E00, 0x0E7F); }
bool IsThaiMark(char32_t c) {
    // The vowels written after their consonant count as well, since a break before one would split
    // its syllable.
    return c == 0x0E31 || In(c, 0x0E34, 0x0E3A) || In(c, 0x0E47, 0x0E4E) || c == 0x0E30 || c == 0x0E32 ||
           c == 0x0E33 || c == 0x0E45;
}
// These are written before the consonant they belong to, so MarkBreaks allows no break after them.
bool IsThaiLeadingVowel(char32_t c) { return In(c, 0x0E40, 0x0E44); }
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0x00A0; }
// Japanese small kana: a line that began with one would split the syllable it belongs to.
bool IsSmallKana(char32_t c) {
    static const char32_t list[] = {0x3041, 0x3043, 0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087,
                                    0x308E, 0x3095, 0x3096, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3,
                                    0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6};
    return std::find(std::begin(list), std::end(list), c) != std::end(list);
}
// Closing punctuation, the long-vowel mark and small kana, which must not start a line.
bool NoBreakBefore(char32_t c) {
    static const char32_t list[] = {0x3001, 0x3002, 0xFF0C, 0xFF0E, 0xFF09, 0x300D, 0x300F,
                                    0xFF01, 0xFF1F, 0xFF1A, 0xFF1B, 0x30FC, 0x3005, '.',
                                    ',',    '!',    '?',    ':',    ';',    ')',    ']'};
    return IsSmallKana(c) || std::find(std::begin(list), std::end(list), c) != std::end(list);
}

Bidi BidiClass(char32_t c) {
    if (IsArabicBlock(c)) {
        // Arabic digits must be caught before the final R, because numbers read left to right even
        // inside right-to-left text.
        if (In(c, 0x0660, 0x0669) || In(c, 0x06F0, 0x06F9)) return Bidi::EN;
        if (In(c, 0x064B, 0x065F) || c == 0x0670 || In(c, 0x06D6, 0x06ED)) return Bidi::NSM;
        if (In(c, 0x060C, 0x060C) || c == 0x061F || c == 0x061B) return Bidi::N;  // Arabic comma, ?, ;
        return Bidi::R;
    }
    if (In(c, '0', '9')) return Bidi::EN;
    if (c < 0x80) return (In(c, 'a', 'z') || In(c, 'A', 'Z')) ? Bidi::L : Bidi::N;
    if (In(c, 0x0300, 0x036F) || In(c, 0x1AB0, 0x1AFF)) return Bidi::NSM;
    if (In(c, 0x00A0, 0x00BF) || In(c, 0x2000, 0x206F) || In(c, 0x3000, 0x3003) || In(c, 0x3008, 0x3011) ||
        In(c, 0xFF01, 0xFF0F))
        return Bidi::N;
    return Bidi::L;
}

const char* ScriptOf(char32_t c) {
    if (IsArabicBlock(c)) return "Arab";
    if (IsThai(c)) return "Thai";
    if (In(c, 0x0400, 0x052F)) return "Cyrl";
    if (In(c, 0x0370, 0x03FF)) return "Grek";
    if (In(c, 0xAC00, 0xD7AF) || In(c, 0x1100, 0x11FF) || In(c, 0x3130, 0x318F)) return "Hang";
    if (In(c, 0x3040, 0x309F)) return "Hira";
    if (In(c, 0x30A0, 0x30FF)) return "Kana";
    if (In(c, 0x3400, 0x4DBF) || In(c, 0x4E00, 0x9FFF) || In(c, 0xF900, 0xFAFF)) return "Hani";
    if (In(c, 'a', 'z') || In(c, 'A', 'Z') || In(c, 0x00C0, 0x024F) || In(c, 0x1E00, 0x1EFF)) return "Latn";
    return nullptr;  // common: takes the script of its neighbours
}

std::vector<Char> Decode(std::string_view s) {
    std::vector<Char> out;
    size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        // The top bits of the lead byte give the length: 110 (6) is two bytes, 1110 (14) three,
        // 11110 (30) four. 0 marks a byte that cannot lead.
        int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
        char32_t cp = 0xFFFD;
        if (len == 0 || i + len > s.size()) {
            len = 1;  // a stray byte shows as a replacement character
        } else {
            // The mask keeps the payload of the lead byte. For C3 A9, 0x7F >> 2 is 0x1F, which
            // leaves 3; shifted by six and joined with 0x29 it gives 0xE9.
            cp = len == 1 ? b0 : (b0 & (0x7F >> len));
            for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        out.push_back({cp, static_cast<uint32_t>(i), static_cast<uint32_t>(i + len), Bidi::N});
        i += len;
    }
    return out;
}

// The faces a paragraph may use: slot 0 is the text's own face.
struct Faces {
    std::vector<FontFace> list;
    int cjkIndex = 2;

    // Finds the face or appends it. Entries are never removed or reordered, so slots already
    // stored in characters stay valid as the list grows.
    int SlotOf(const FontFace& f) {
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == f) return static_cast<int>(i);
        list.push_back(f);
        return static_cast<int>(list.size()) - 1;
    }
    // Arabic, Thai and CJK are chosen by range alone; only the Latin face is asked for the glyph.
    // A slot is returned even when no face has the character.
    int Fallback(char32_t c) {
        if (IsArabicBlock(c)) return SlotOf(FontFallbacks::Arabic());
        if (IsThai(c)) return SlotOf(FontFallbacks::Thai());
        if (IsCjk(c)) return SlotOf(FontFallbacks::Cjk(cjkIndex));
        const int latin = SlotOf(FontFallbacks::Latin());
        if (FontCache::Provides(list[latin], c)) return latin;
        return SlotOf(FontFallbacks::Cjk(cjkIndex));  // the widest coverage of the set
    }
};

// Works in passes that build on each other: marks take their base's class, then digits settle,
// then neutrals look at neighbours that are already settled, and levels come last. Changing the
// order would let a pass read unresolved classes.
void ResolveBidi(std::vector<Char>& chars, int paragraphLevel) {
    Bidi previous = Bidi::N;
    for (Char& c : chars) {
        c.bidi = BidiClass(c.cp);
        // `previous` holds the resolved class, so several marks in a row all follow the same base.
        // A mark at the start of the paragraph becomes neutral.
        if (c.bidi == Bidi::NSM) c.bidi = previous == Bidi::NSM ? Bidi::N : previous;
        previous = c.bidi;
    }
    // Numbers right after Latin text are Latin text.
    Bidi lastStrong = paragraphLevel ? Bidi::R : Bidi::L;
    // Starting from the paragraph's direction, the digits of "12 kg" in a left-to-right paragraph
    // become L and get level 0 instead of 2.
    for (Char& c : chars) {
        if (c.bidi == Bidi::L || c.bidi == Bidi::R) lastStrong = c.bidi;
        if (c.bidi == Bidi::EN && lastStrong == Bidi::L) c.bidi = Bidi::L;
    }
    // Neutrals between two equal directions take it (numbers count as right-to-left), others the
    // paragraph's.
    const Bidi sos = paragraphLevel ? Bidi::R : Bidi::L;
    auto strong = [](Bidi b) { return b == Bidi::EN ? Bidi::R : b; };
    for (size_t i = 0; i < chars.size();) {
        if (chars[i].bidi != Bidi::N) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < chars.size() && chars[j].bidi == Bidi::N) ++j;
        const Bidi before = i == 0 ? sos : strong(chars[i - 1].bidi);
        const Bidi after = j == chars.size() ? sos : strong(chars[j].bidi);
        // In a right-to-left paragraph a space between two Latin words becomes L, while one
        // between a Latin and an Arabic word becomes R.
        const Bidi resolved = before == after ? before : sos;
        for (size_t k = i; k < j; ++k) chars[k].bidi = resolved;
        i = j;
    }
    const bool odd = paragraphLevel % 2 == 1;
    for (Char& c : chars) {
        switch (c.bidi) {
            case Bidi::L:
                c.level = odd ? paragraphLevel + 1 : paragraphLevel;
                break;
            case Bidi::R:
                c.level = odd ? paragraphLevel : paragraphLevel + 1;
                break;
            // Only digits get here. They end at level 2 in both paragraph directions: even, so
            // they read left to right, and deeper than the 1 of right-to-left text around them.
            default:
                c.level = odd ? paragraphLevel + 1 : paragraphLevel + 2;
                break;
        }
    }
}

// Marks the characters after which a line may end. The forbidding rule runs last so that it wins:
// between a kanji and the full stop 3002 the CJK rule allows a break and NoBreakBefore takes it
// back.
void MarkBreaks(std::vector<Char>& chars) {
    for (size_t i = 0; i + 1 < chars.size(); ++i) {
        const char32_t c = chars[i].cp, n = chars[i + 1].cp;
        bool brk = false;
        // The break falls after the last of several spaces, so they all stay at the line's end,
        // where BuildLine drops them.
        if (IsSpace(c) && !IsSpace(n)) brk = true;
        if ((IsCjk(c) && !IsSpace(c)) || (IsCjk(n) && !IsSpace(n) && !IsSpace(c))) brk = true;
        // Thai puts no spaces between words and no dictionary is used here, so breaks are allowed
        // between letter clusters.
        if (IsThai(c) && IsThai(n) && !IsThaiMark(n) && !IsThaiLeadingVowel(c)) brk = true;
        if (NoBreakBefore(n) || c == 0x3008 || c == 0x300C || c == 0x300E || c == 0xFF08 || c == '(')
            brk = false;
        chars[i].breakAfter = brk;
    }
}

// Holds references and a view into the caller's data, so it must not outlive the paragraph being
// laid out.
struct Measurer {
    const TextStyle& style;
    Faces& faces;
    std::string_view text;

    // Needs a < b and characters of equal face, level and script, since the first one speaks for
    // the whole run.
    ShapedRun MakeRun(const std::vector<Char>& chars, size_t a, size_t b) const {
        const Char& first = chars[a];
        ShapedRun run;
        run.face = faces.list[first.slot];
        run.level = first.level;
        run.rtl = first.level % 2 == 1;
        run.script = first.script ? first.script : "Latn";
        run.pixelSize = style.pixelSize;
        run.italic = style.italic;
        if (style.bold) {
            const FontFace bold = FontFallbacks::BoldOf(run.face);
            // A family without a bold file keeps its regular face and is thickened by SDL_ttf; the
            // flag tells PrepareFont to do so.
            if (bold.empty()) {
                run.syntheticBold = true;
            } else {
                run.face = bold;
            }
        }
        run.text = std::string(text.substr(first.begin, chars[b - 1].end - first.begin));
        if (TTF_Font* font = FontCache::Get(run.face, run.pixelSize)) {
            // Must come before measuring: the cached font still has the style, direction and
            // script of the run that used it last.
            PrepareFont(font, run);
            int w = 0, h = 0;
            TTF_SizeUTF8(font, run.text.c_str(), &w, &h);
            run.width = static_cast<float>(w);
            run.ascent = TTF_FontAscent(font);
        }
        return run;
    }

    // Runs of [a, b): equal face, level and script.
    std::vector<ShapedRun> Runs(const std::vector<Char>& chars, size_t a, size_t b) const {
        std::vector<ShapedRun> runs;
        size_t start = a;
        for (size_t i = a + 1; i <= b; ++i) {
            // Scripts are compared by pointer, which works because each tag comes from a single
            // return in ScriptOf. At i == b the test fails, and that closes the last run.
            if (i < b && chars[i].slot == chars[start].slot && chars[i].level == chars[start].level &&
                chars[i].script == chars[start].script)
                continue;
            runs.push_back(MakeRun(chars, start, i));
            start = i;
        }
        return runs;
    }

    // Measures whole runs instead of adding up characters, because kerning and joined letters make
    // a width depend on its neighbours. Every call shapes the text again.
    float Width(const std::vector<Char>& chars, size_t a, size_t b) const {
        float w = 0.0f;
        if (a < b)
            for (const ShapedRun& r : Runs(chars, a, b)) w += r.width;
        return w;
    }
};

ShapedLine BuildLine(const Measurer& m, const std::vector<Char>& chars, size_t a, size_t b) {
    while (b > a && IsSpace(chars[b - 1].cp)) --b;  // trailing spaces take no room
    ShapedLine line;
    if (a >= b) return line;
    std::vector<ShapedRun> runs = m.Runs(chars, a, b);
    std::vector<int> levels;
    // 1000 lies above every level, so a line with no right-to-left run skips the reordering loop.
    int maxLevel = 0, minOdd = 1000;
    for (const ShapedRun& r : runs) {
        levels.push_back(r.level);
        maxLevel = std::max(maxLevel, r.level);
        if (r.level % 2 == 1) minOdd = std::min(minOdd, r.level);
    }
    // Reverse every sequence at or above each level, from the highest down to the lowest odd one.
    std::vector<int> order(runs.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Levels 0 1 2 1 0 show the effect: level 2 reverses a single run, which changes nothing, and
    // level 1 reverses the middle three, so the runs appear as 0 3 2 1 4.
    for (int level = maxLevel; level >= minOdd && level > 0; --level) {
        for (size_t i = 0; i < order.size();) {
            if (levels[order[i]] < level) {
                ++i;
                continue;
            }
            size_t j = i;
            while (j < order.size() && levels[order[j]] >= level) ++j;
            std::reverse(order.begin() + i, order.begin() + j);
            i = j;
        }
    }
    float x = 0.0f;
    for (int i : order) {
        ShapedRun r = runs[i];
        r.x = x;
        x += r.width;
        line.runs.push_back(std::move(r));
    }
    line.width = x;
    return line;
}

void LayoutParagraph(std::string_view paragraph, const TextStyle& style, Faces& faces, TextLayout& out,
                     bool firstParagraph) {
    std::vector<Char> chars = Decode(paragraph);
    int paragraphLevel = 0;
    // The first strong character sets the direction; digits and neutrals are passed over. A
    // paragraph without any strong character runs left to right.
    for (const Char& c : chars) {
        const Bidi b = BidiClass(c.cp);
        if (b == Bidi::L || b == Bidi::R) {
            paragraphLevel = b == Bidi::R ? 1 : 0;
            break;
        }
    }
    if (firstParagraph) out.rtl = paragraphLevel == 1;
    ResolveBidi(chars, paragraphLevel);
    MarkBreaks(chars);
    // Fonts and scripts: strong characters choose, common ones follow their neighbour.
    for (size_t i = 0; i < chars.size(); ++i) {
        Char& c = chars[i];
        c.script = ScriptOf(c.cp);
        const bool common = c.script == nullptr;
        // Trying the previous character's face first keeps spaces and commas from splitting a run.
        if (common && i > 0 && FontCache::Provides(faces.list[chars[i - 1].slot], c.cp)) {
            c.slot = chars[i - 1].slot;
        } else if (FontCache::Provides(faces.list[0], c.cp)) {
            c.slot = 0;
        } else {
            c.slot = faces.Fallback(c.cp);
        }
    }
    for (size_t i = 0; i < chars.size(); ++i) {
        if (chars[i].script) continue;
        // A common character joins the run before it, or the one after at the start.
        if (i > 0 && chars[i - 1].slot == chars[i].slot) {
            // The character before was filled in by this same loop, so a row of common characters
            // passes the script along.
            chars[i].script = chars[i - 1].script;
        } else {
            // Also reached when the previous character uses another face. If no script follows, it
            // stays null and MakeRun takes "Latn".
            for (size_t j = i + 1; j < chars.size(); ++j)
                if (chars[j].script) {
                    chars[i].script = chars[j].script;
                    break;
                }
        }
    }

    const Measurer m{style, faces, paragraph};
    if (chars.empty()) {
        // An empty paragraph still takes a line, so a blank line in the text adds to the height.
        out.lines.emplace_back();
        return;
    }
    // Greedy wrap over break opportunities; a line is measured whole, so shaping across its
    // tokens counts.
    size_t lineStart = 0, tokenStart = 0;
    auto flush = [&](size_t end) {
        out.lines.push_back(BuildLine(m, chars, lineStart, end));
        lineStart = end;
    };
    // A maxWidth of zero or less skips the loop, and the final flush emits the paragraph as one
    // line.
    for (size_t i = 0; i < chars.size() && style.maxWidth > 0.0f; ++i) {
        if (!chars[i].breakAfter && i + 1 < chars.size()) continue;
        const size_t tokenEnd = i + 1;
        size_t visibleEnd = tokenEnd;
        while (visibleEnd > tokenStart && IsSpace(chars[visibleEnd - 1].cp)) --visibleEnd;
        // Trailing spaces are left out of the measure, so they may hang past the edge. With a
        // maximum of 100, a word that would bring the line to 120 moves to the next line. The
        // first test keeps a token that already starts the line from leaving an empty line behind.
        if (lineStart < tokenStart && m.Width(chars, lineStart, visibleEnd) > style.maxWidth)
            flush(tokenStart);
        // A token wider than a whole line is cut between characters.
        while (visibleEnd > lineStart + 1 && m.Width(chars, lineStart, visibleEnd) > style.maxWidth) {
            // Each cut takes at least one character, so the loop ends even when a single glyph is
            // wider than the line. It also leaves at least one for the line that follows.
            size_t k = lineStart + 1;
            while (k + 1 < visibleEnd && m.Width(chars, lineStart, k + 1) <= style.maxWidth) ++k;
            flush(k);
            out.cutWord = true;
        }
        tokenStart = tokenEnd;
    }
    flush(chars.size());
}

}  // namespace

// Anything that measures or draws a run with a cached font has to call this first, or it uses the
// settings of an earlier run.
void PrepareFont(TTF_Font* font, const ShapedRun& run) {
    int style = TTF_STYLE_NORMAL;
    if (run.syntheticBold) style |= TTF_STYLE_BOLD;
    if (run.italic) style |= TTF_STYLE_ITALIC;
    // Setting the style makes SDL_ttf drop its cached glyphs, so it is set only when it changes.
    if (TTF_GetFontStyle(font) != style) TTF_SetFontStyle(font, style);
    TTF_SetFontDirection(font, run.rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(font, run.script);
}

TextLayout LayoutText(std::string_view utf8, const TextStyle& style) {
    TextLayout out;
    Faces faces;
    faces.list.push_back(style.face);
    // A CJK face of its own decides which CJK face the fallback uses (so a Japanese text shows
    // Japanese forms for characters its font lacks).
    if (style.face.file.find("CJK") != std::string::npos) faces.cjkIndex = style.face.index;
    if (TTF_Font* font = FontCache::Get(style.face, style.pixelSize)) {
        out.ascent = TTF_FontAscent(font);
        out.lineHeight = static_cast<float>(TTF_FontLineSkip(font)) * style.lineSpacing;
    } else {
        // Without a font the lines still get a height: 20 pixels at spacing 1 gives 24.
        out.ascent = style.pixelSize;
        out.lineHeight = static_cast<float>(style.pixelSize) * 1.2f * style.lineSpacing;
    }
    size_t start = 0;
    bool first = true;
    // Runs at least once, so empty text gives one empty line, and a newline at the end gives an
    // empty last line.
    while (true) {
        const size_t nl = utf8.find('\n', start);
        std::string_view paragraph = utf8.substr(start, nl == std::string_view::npos ? nl : nl - start);
        // Removes the carriage return of a "\r\n" line end, which would otherwise be laid out as a
        // character.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        LayoutParagraph(paragraph, style, faces, out, first);
        first = false;
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    for (const ShapedLine& l : out.lines) out.width = std::max(out.width, l.width);
    // Every line has the height of the text's own face, including lines that use fallback faces.
    out.height = out.lineHeight * static_cast<float>(out.lines.size());
    return out;
}
