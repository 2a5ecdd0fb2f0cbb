// The shipped language assets: every language has its font and its three text materials, and
// its font draws its own script.
#include <gtest/gtest.h>

#include "engine/assets/Font.h"
#include "engine/assets/Material.h"
#include "engine/time/EngineLoop.h"
#include "engine/ui/text/FontCache.h"
#include "framework/localisation/LanauageManager.h"
#include "tests/engine/ui/LanguageSamples.h"
#include "tests/support/LogCapture.h"

namespace {

// Decodes well-formed UTF-8. The lead byte gives the length n: below 0x80 one byte, below 0xE0
// two, below 0xF0 three, otherwise four. For the bytes E0 B8 81, n is 3 and the lead contributes
// 0; then (0 << 6) | 0x38 is 0x38, and (0x38 << 6) | 0x01 is U+0E01, a Thai letter.
std::vector<char32_t> Codepoints(std::string_view s) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
        // 0x07 for four.
        char32_t cp = n == 1 ? b : b & (0x3F >> (n - 1));
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += n;
    }
    return out;
}

// Letters beyond basic Latin that are no punctuation: what a language's own face must draw.
bool ScriptLetter(char32_t c) {
    // The ranges left out are general punctuation, CJK punctuation and the half- and full-width
    // forms. An accented letter such as U+00E9 falls under the first bound, so the face is not
    // asked for it.
    return c > 0x24F && !(c >= 0x2000 && c <= 0x206F) && !(c >= 0x3000 && c <= 0x303F) &&
           !(c >= 0xFF00 && c <= 0xFFEF);
}

class ShippedLanguagesTest : public ::testing::Test {
protected:
    void SetUp() override { EngineLoop::Reset(); }
    void TearDown() override { EngineLoop::Reset(); }
    LogCapture log;
};

TEST_F(ShippedLanguagesTest, EveryLanguageHasItsFontAndMaterials) {
    LanauageManager* lang = LanauageManager::Instance();
    for (const LanguageSample& sample : kLanguageSamples) {
        SCOPED_TRACE(sample.language);
        LanguageType language{};
        for (LanguageType l : EnumValues<LanguageType>())
            if (ToEnumStr(l) == sample.language) language = l;
        std::shared_ptr<Font> font = lang->GetLanauageFont(language);
        ASSERT_TRUE(font);
        EXPECT_EQ(FontFace({font->filePath(), font->faceIndex()}).index, sample.face().index);
        // The slash stays in the compared suffix, so the whole file name must match while the
        // directories may differ.
        EXPECT_TRUE(font->filePath().ends_with(sample.face().file.substr(sample.face().file.rfind('/'))));
        for (char32_t c : Codepoints(sample.text))
            if (ScriptLetter(c)) EXPECT_TRUE(FontCache::Provides({font->filePath(), font->faceIndex()}, c)) << std::hex << static_cast<uint32_t>(c);
        // The empty name must still yield a material, but what that material is called is not
        // checked.
        for (const char* name : {"Title Outline", "Body Drop Shadow", ""}) {
            std::shared_ptr<Material> m = lang->GetLanauageFontMaterial(language, name);
            ASSERT_TRUE(m) << name;
            if (std::string_view(name).find("Outline") != std::string_view::npos) {
                EXPECT_NE(m->name().find("Outline"), std::string::npos);
            } else if (*name) {
                EXPECT_NE(m->name().find("Drop Shadow"), std::string::npos);
            }
        }
    }
    // The loop walks the samples, not the enum, so equal counts are what reveals a language added
    // without a sample.
    EXPECT_EQ(std::size(kLanguageSamples), EnumValues<LanguageType>().size());
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

}  // namespace
