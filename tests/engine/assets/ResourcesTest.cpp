/*
 * Exercises the resource loader from file to typed object. The fixture tests write small files
 * into a scratch folder, load them through Resources::Load with a path that has no extension, and
 * compare the result with what was written. The captured log is the other half of most checks,
 * since a good load must stay silent and a bad one must explain itself briefly. The root lookup
 * test stands outside the fixture because it changes the process environment and the real root
 * path, and it has to undo both before it ends.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/assets/DataAsset.h"
#include "engine/assets/Font.h"
#include "engine/assets/JsonMath.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/Material.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/text/FontFace.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchResourceFolder.h"

namespace {

// A plain struct with no asset base class, loaded as a data asset. The JSON library finds the
// from_json below by argument-dependent lookup, so that function must stay in the same namespace
// as the struct.
struct Tuning {
    float g = 0;
    std::vector<std::string> names;
    Color tint;
};
// Read only (a written form would go unused).
void from_json(const nlohmann::json& j, Tuning& t) {
    // value() falls back to the default only when the key is absent. A key holding the wrong type
    // throws instead, which is what the {"g": "fast"} case further down depends on.
    t.g = j.value("g", 0.0f);
    t.names = j.value("names", std::vector<std::string>());
    // at() throws on an absent key, so the guard is what makes the tint optional and leaves the
    // member's default in place.
    if (j.contains("tint")) j.at("tint").get_to(t.tint);
}

// A mono 16-bit WAV of `samples` silent samples.
std::string Wav(uint32_t samples) {
    // Low byte first, as WAV wants: 8000 is 0x1F40 and becomes 40 1F 00 00. The braces build the
    // string from a list of chars, so zero bytes are kept and do not end it.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // Two bytes per mono 16-bit sample, so Wav(4000) carries 8000 bytes of sound.
    const uint32_t data = samples * 2;
    // The 36 counts the header bytes after the RIFF size field: 4 for "WAVE", 24 for the format
    // chunk and 8 for the data chunk's header. The byte rate, 16000, is 8000 samples a second
    // times 2 bytes, and has to change along with either of them.
    return "RIFF" + u32(36 + data) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(16000) + u16(2) +
           u16(16) + "data" + u32(data) + std::string(data, '\0');
}

// Reads a pixel relative to the sprite's own rect, so it works for a whole image and for an atlas
// region alike. It assumes four bytes per pixel in R, G, B, A order, and the caller must keep x
// and y inside the rect.
Color32 PixelAt(const Sprite& s, int x, int y) {
    const SDL_Surface* sheet = s.surface();
    const int px = static_cast<int>(s.rect().x) + x, py = static_cast<int>(s.rect().y) + y;
    // Rows are stepped by pitch and not by width times 4, because SDL may pad the end of a row.
    const auto* row = static_cast<const uint8_t*>(sheet->pixels) + py * sheet->pitch;
    const uint8_t* p = row + px * 4;
    return {p[0], p[1], p[2], p[3]};
}

const Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

// The left half is green and the right half blue, with the border at x = 20, so samples at x = 5
// and x = 35 sit well away from any blended edge.
const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
  <rect x="0" y="0" width="20" height="20" fill="#00ff00"/><rect x="20" y="0" width="20" height="20" fill="#0000ff"/>
</svg>)";

// Members are built in order and destroyed in reverse, so the folder exists before the log capture
// starts and outlives it. GoogleTest makes a new fixture for each test, which gives every test its
// own folder and log.
class ResourcesTest : public ::testing::Test {
protected:
    ScratchResourceFolder res;
    LogCapture log;
};

TEST_F(ResourcesTest, LoadsTextAndDataAssets) {
    res.Write("Levels/Level1.json", R"({"items": []})");
    res.Write("Notes/readme.txt", "hello");
    res.Write("Configs/Tuning.json", R"({"g": 9.8, "names": ["a", "b"], "tint": "#FF000080"})");

    auto level = Resources::Load<TextAsset>("Levels/Level1");
    ASSERT_TRUE(level);
    EXPECT_EQ(level->text(), R"({"items": []})");
    EXPECT_EQ(level->name(), "Level1");
    EXPECT_EQ(level->path(), "Levels/Level1");
    EXPECT_EQ(Resources::Load<TextAsset>("Notes/readme")->text(), "hello");

    auto tuning = Resources::Load<Tuning>("Configs/Tuning");
    ASSERT_TRUE(tuning);
    EXPECT_FLOAT_EQ(tuning->g, 9.8f);
    EXPECT_EQ(tuning->names, (std::vector<std::string>{"a", "b"}));
    // The last hex pair is alpha: 0x80 is 128, and it must survive the trip through Color and back
    // to bytes.
    EXPECT_EQ(Color32(tuning->tint), Color32(255, 0, 0, 128));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ResourcesTest, LoadsPngAndRasterisesSvgWithoutARenderer) {
    res.WritePng("Sprites/Ball.png", 8, 4, kRed, kBlue);
    res.Write("Sprites/Flag.svg", kSvg);

    auto png = Resources::Load<Sprite>("Sprites/Ball");
    ASSERT_TRUE(png);
    EXPECT_EQ(png->rect(), Rect(0, 0, 8, 4));
    // These two corners fix how WritePng uses its colours: the second one is at the first pixel
    // and the first one at the last. The atlas test relies on the same layout.
    EXPECT_EQ(PixelAt(*png, 0, 0), kBlue);
    EXPECT_EQ(PixelAt(*png, 7, 3), kRed);
    EXPECT_EQ(png->pivot(), Vector2(0.5f, 0.5f));

    auto svg = Resources::Load<Sprite>("Sprites/Flag");
    ASSERT_TRUE(svg);
    EXPECT_EQ(svg->rect(), Rect(0, 0, 40, 20));
    EXPECT_EQ(PixelAt(*svg, 5, 10), kGreen);
    EXPECT_EQ(PixelAt(*svg, 35, 10), kBlue);
    // RGBA32 names a byte order in memory whatever the machine's endianness, which is what lets
    // PixelAt index the bytes directly.
    EXPECT_EQ(svg->surface()->format->format, SDL_PIXELFORMAT_RGBA32);
}

TEST_F(ResourcesTest, AtlasServesRegionsAndOwnFilesAndSkipsBadEntries) {
    res.WritePng("Sprites/Sheet.png", 16, 8, kRed, kBlue);
    res.Write("Sprites/Flag.svg", kSvg);
    // The sheet is 16 by 8. "right" ends exactly at its edge (8 + 8 = 16, 4 + 4 = 8) and is valid,
    // while "outside" reaches 12 + 8 = 20 and is dropped. Rects are written both as an array and
    // as an object to cover the two accepted forms.
    res.Write("Sprites/Icons.atlas.json", R"({
      "texture": "Sprites/Sheet",
      "sprites": {
        "corner": {"rect": [0, 0, 4, 4], "pivot": [0, 1], "border": [1, 1, 1, 1]},
        "right": {"rect": {"x": 8, "y": 4, "width": 8, "height": 4}},
        "flag": {"sprite": "Sprites/Flag"},
        "slicedFlag": {"sprite": "Sprites/Flag", "border": [2, 2, 2, 2]},
        "outside": {"rect": [12, 0, 8, 8]},
        "lost": {"sprite": "Sprites/Nowhere"}
      }})");

    auto atlas = Resources::Load<SpriteAtlas>("Sprites/Icons");
    ASSERT_TRUE(atlas);
    // The names come back sorted, not in file order, and the two bad entries are left out without
    // failing the atlas.
    EXPECT_EQ(atlas->spriteNames(), (std::vector<std::string>{"corner", "flag", "right", "slicedFlag"}));
    auto corner = atlas->GetSprite("corner");
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->name(), "corner");
    EXPECT_EQ(PixelAt(*corner, 0, 0), kBlue);
    EXPECT_EQ(corner->pivot(), Vector2(0, 1));
    EXPECT_EQ(corner->border(), Vector4(1, 1, 1, 1));
    EXPECT_EQ(corner->surface(), atlas->GetSprite("right")->surface()) << "regions share the sheet";
    // Pixel (7, 3) of the region is (15, 7) on the sheet, its last pixel. A region that ignored
    // its offset would read another one.
    EXPECT_EQ(PixelAt(*atlas->GetSprite("right"), 7, 3), kRed);
    EXPECT_EQ(atlas->GetSprite("flag"), Resources::Load<Sprite>("Sprites/Flag")) << "own files are shared";
    // An entry with its own border cannot be the cached file sprite, or the border would leak to
    // everyone else using that file. It is a separate sprite over the same surface.
    auto sliced = atlas->GetSprite("slicedFlag");
    ASSERT_TRUE(sliced);
    EXPECT_EQ(sliced->border(), Vector4(2, 2, 2, 2));
    EXPECT_EQ(sliced->surface(), atlas->GetSprite("flag")->surface());
    EXPECT_EQ(atlas->GetSprite("flag")->border(), Vector4()) << "the shared file sprite keeps no border";
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
    // One error for each dropped entry. Asking for the unknown name "missing" just above adds
    // none.
    ASSERT_EQ(log.errors().size(), 2u);
    EXPECT_TRUE(log.AnyContains("\"outside\""));
    EXPECT_TRUE(log.AnyContains("\"lost\""));
}

TEST_F(ResourcesTest, LoadsClipFontAndMaterialHandles) {
    res.Write("Audio/click.wav", Wav(4000));
    // These bytes are no real font, so the test passes only while loading a Font records the path
    // and settings without parsing the file.
    res.Write("Fonts/Face.ttf", "font bytes");
    res.Write("Fonts/Cjk.ttc", "collection bytes");
    res.Write("Fonts/Japanese.font.json", R"({"file": "Fonts/Cjk.ttc", "index": 1, "size": 36})");
    res.WritePng("Sprites/Line.png", 4, 4, kRed, kRed);
    // The values are partly given on purpose: a colour of three numbers gets alpha 1, and a vector
    // with only x and w gets 0 for y and z.
    res.Write("Materials/AimLine.mat.json", R"({"shader": "Unlit/Transparent", "floats": {"_Alpha": 0.25},
        "colors": {"_Color": [1, 0.5, 0]}, "vectors": {"_Params": {"x": 1, "w": 2}},
        "textures": {"_MainTex": {"sprite": "Sprites/Line", "scale": [4, 1]}}})");

    auto clip = Resources::Load<AudioClip>("Audio/click");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "click");
    // 4000 samples at 8000 per second last half a second.
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);

    auto face = Resources::Load<Font>("Fonts/Face");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->filePath(), res.path() + "/Fonts/Face.ttf");
    EXPECT_EQ(face->faceIndex(), 0);
    EXPECT_EQ(face->size(), Font::kDefaultSize);
    auto cjk = Resources::Load<Font>("Fonts/Japanese");
    ASSERT_TRUE(cjk);
    EXPECT_EQ(cjk->filePath(), res.path() + "/Fonts/Cjk.ttc");
    EXPECT_EQ(cjk->faceIndex(), 1);
    EXPECT_EQ(cjk->size(), 36);

    auto mat = Resources::Load<Material>("Materials/AimLine");
    ASSERT_TRUE(mat);
    EXPECT_EQ(mat->shader, "Unlit/Transparent");
    EXPECT_FLOAT_EQ(mat->GetFloat("_Alpha"), 0.25f);
    EXPECT_EQ(mat->color(), Color(1, 0.5f, 0, 1));
    EXPECT_EQ(mat->GetVector("_Params"), Vector4(1, 0, 0, 2));
    // Compares pointers: the material holds the same cached sprite that a direct load returns.
    EXPECT_EQ(mat->mainTexture(), Resources::Load<Sprite>("Sprites/Line"));
    EXPECT_EQ(mat->mainTextureScale(), Vector2(4, 1));
    EXPECT_EQ(mat->mainTextureOffset(), Vector2(0, 0));
    EXPECT_FALSE(mat->HasProperty("_Missing"));
    EXPECT_EQ(mat->GetFloat("_Missing"), 0.0f);

    // A copy is an instance: changing it leaves the shared asset alone.
    Material instance = *mat;
    instance.SetFloat("_Alpha", 1.0f);
    instance.SetMainTextureOffset({0.5f, 0});
    EXPECT_FLOAT_EQ(mat->GetFloat("_Alpha"), 0.25f);
    EXPECT_EQ(mat->mainTextureOffset(), Vector2(0, 0));
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(ResourcesTest, MissingIsSilentMalformedLogsOneLineBothYieldNull) {
    struct Case {
        const char* name;
        const char* file;  // written with `content` unless null
        const char* content;
        // Hides the asset type, which differs from row to row, behind a plain success flag.
        std::function<bool()> loads;
        // Checked against both the error count and the count of all lines, so a stray warning
        // fails the case as well.
        size_t errorLines;
    };
    // Where an asset refers to a missing one, as in the atlas and material rows, the inner miss is
    // silent and the single line comes from the asset that needed it. Paths that are absolute or
    // climb out of the root are errors, unlike files that are merely absent.
    const Case cases[] = {
        {"missing text", nullptr, "", [] { return !!Resources::Load<TextAsset>("Levels/None"); }, 0},
        {"missing data asset", nullptr, "", [] { return !!Resources::Load<Tuning>("Configs/None"); }, 0},
        {"missing sprite", nullptr, "", [] { return !!Resources::Load<Sprite>("Sprites/None"); }, 0},
        {"data asset not JSON", "Configs/Bad.json", "{\"g\": ", [] { return !!Resources::Load<Tuning>("Configs/Bad"); }, 1},
        {"data asset of wrong shape", "Configs/Shape.json", R"({"g": "fast"})",
         [] { return !!Resources::Load<Tuning>("Configs/Shape"); }, 1},
        {"image that is no image", "Sprites/Broken.png", "not a png", [] { return !!Resources::Load<Sprite>("Sprites/Broken"); }, 1},
        {"atlas without sprites", "Sprites/A.atlas.json", R"({"texture": "x"})",
         [] { return !!Resources::Load<SpriteAtlas>("Sprites/A"); }, 1},
        {"atlas with missing sheet", "Sprites/B.atlas.json", R"({"texture": "Sprites/None", "sprites": {}})",
         [] { return !!Resources::Load<SpriteAtlas>("Sprites/B"); }, 1},
        {"material with missing texture", "M/C.mat.json", R"({"textures": {"_MainTex": {"sprite": "Sprites/None"}}})",
         [] { return !!Resources::Load<Material>("M/C"); }, 1},
        {"material colour of wrong type", "M/D.mat.json", R"({"colors": {"_Color": true}})",
         [] { return !!Resources::Load<Material>("M/D"); }, 1},
        {"font descriptor without file", "Fonts/E.font.json", R"({"size": 12})", [] { return !!Resources::Load<Font>("Fonts/E"); }, 1},
        {"font descriptor with bad index", "Fonts/F.font.json", R"({"file": "Fonts/F.ttf", "index": "two"})",
         [] { return !!Resources::Load<Font>("Fonts/F"); }, 1},
        {"empty sound", "Audio/silent.wav", "", [] { return !!Resources::Load<AudioClip>("Audio/silent"); }, 1},
        {"path leaving the root", nullptr, "", [] { return !!Resources::Load<TextAsset>("../outside"); }, 1},
        {"absolute path", nullptr, "", [] { return !!Resources::Load<TextAsset>("/etc/hostname"); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file) res.Write(c.file, c.content);
        // Cleared after the write and right before the load, so only the load's own output is
        // counted.
        log.Clear();
        EXPECT_FALSE(c.loads());
        EXPECT_EQ(log.errors().size(), c.errorLines);
        EXPECT_EQ(log.lines().size(), c.errorLines);
    }
}

// `depth` copies of `open`, then `middle`, then `depth` copies of `close`.
std::string Nested(const std::string& open, const std::string& middle, const std::string& close, int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += middle;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

// Every loader walks its tree recursively; a file nested deeper than any real one is refused as a
// whole, with one line that says why and does not quote the file.
TEST_F(ResourcesTest, DeeplyNestedFilesAreRefusedWithoutOverflowingTheStack) {
    constexpr int kDeep = 100000;
    const std::string deepArray = Nested("[", "0", "]", kDeep);
    struct Case {
        const char* name;
        const char* file;
        // Owns its text, unlike the literal pointers in the table above, because these strings are
        // built at run time and a pointer into a temporary would dangle.
        std::string content;
        std::function<bool()> loads;
    };
    // The brackets balance, so depth is the only reason to refuse the text itself. The child cases
    // use kDeep / 2 because each level opens both an object and an array: 50000 repeats make
    // 100000 levels.
    const Case cases[] = {
        {"prefab children", "P/Children.prefab.json", Nested(R"({"name": "a", "children": [)", "", "]}", kDeep / 2),
         [] { return !!Resources::Load<GameObject>("P/Children"); }},
        {"prefab position of nested arrays", "P/Position.prefab.json",
         R"({"name": "a", "transform": {"localPosition": )" + deepArray + "}}",
         [] { return !!Resources::Load<GameObject>("P/Position"); }},
        {"scene roots", "Scenes/Deep.scene.json", R"({"roots": [)" + Nested(R"({"name": "a", "children": [)", "", "]}", kDeep / 2) + "]}",
         [] { return !!Resources::Load<SceneAsset>("Scenes/Deep"); }},
        {"atlas rect", "Sprites/Deep.atlas.json", R"({"sprites": {"a": {"rect": )" + deepArray + "}}}",
         [] { return !!Resources::Load<SpriteAtlas>("Sprites/Deep"); }},
        {"data asset", "Configs/Deep.json", R"({"g": 1, "names": )" + deepArray + "}",
         [] { return !!Resources::Load<Tuning>("Configs/Deep"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        res.Write(c.file, c.content);
        log.Clear();
        EXPECT_FALSE(c.loads());
        // Must be an ASSERT, since the next lines read errors()[0].
        ASSERT_EQ(log.errors().size(), 1u);
        EXPECT_NE(log.errors()[0].find("nested deeper than"), std::string::npos) << log.errors()[0];
        EXPECT_LT(log.errors()[0].size(), 300u);
    }
}

// A value of the wrong kind is named in the error line, not printed whole.
TEST_F(ResourcesTest, MistypedLargeValueIsDescribedNotQuoted) {
    // One 0 and 19999 ones make 20000 elements, the number expected in the message below. The
    // closing bracket is added when the file is written.
    std::string numbers = "[0";
    for (int i = 1; i < 20000; ++i) numbers += ",1";
    res.Write("Configs/Tint.json", R"({"tint": )" + numbers + "]}");
    res.Write("P/Tint.prefab.json",
              R"({"name": "a", "transform": {"localScale": {"x": ")" + std::string(20000, 'x') + R"("}}})");
    EXPECT_FALSE(Resources::Load<Tuning>("Configs/Tint"));
    // Only the length of the logged lines matters here; whether the prefab still loads is left
    // open.
    Resources::Load<GameObject>("P/Tint");
    ASSERT_FALSE(log.errors().empty());
    for (const std::string& line : log.errors()) EXPECT_LT(line.size(), 300u) << line.substr(0, 300);
    EXPECT_TRUE(log.AnyContains("an array of 20000"));
}

TEST_F(ResourcesTest, CachesPerTypeAndPathAndUnloadsWhatNoOneHolds) {
    res.Write("Levels/L.json", R"({"g": 1})");
    res.WritePng("Sprites/Line.png", 4, 4, kRed, kRed);
    res.Write("M/Line.mat.json", R"({"textures": {"_MainTex": {"sprite": "Sprites/Line"}}})");

    auto text = Resources::Load<TextAsset>("Levels/L");
    EXPECT_EQ(Resources::Load<TextAsset>("Levels/L"), text);
    // The same path under another type is a cache entry of its own, parsed separately.
    auto data = Resources::Load<Tuning>("Levels/L");
    ASSERT_TRUE(data);
    EXPECT_FLOAT_EQ(data->g, 1.0f);
    auto material = Resources::Load<Material>("M/Line");
    ASSERT_TRUE(material);
    EXPECT_EQ(Resources::cachedCount(), 4);  // text, data, material and its texture

    // A changed file is seen only after the cached asset was let go.
    res.Write("Levels/L.json", R"({"g": 2})");
    // Nothing can go yet: three assets are held by the locals and the texture by its material.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 0);
    EXPECT_EQ(Resources::Load<TextAsset>("Levels/L")->text(), R"({"g": 1})");
    data.reset();
    material.reset();
    // The data asset, the material and the texture. The texture becomes unused only once the
    // material is freed, so a single call has to follow such chains.
    EXPECT_EQ(Resources::UnloadUnusedAssets(), 3) << "the texture goes with its material";
    EXPECT_EQ(Resources::cachedCount(), 1);
    // The data entry was dropped, so this reads the rewritten file, while the text asset still
    // held above keeps the old content.
    EXPECT_FLOAT_EQ(Resources::Load<Tuning>("Levels/L")->g, 2.0f);
    text.reset();
}

TEST(ResourceRootTest, OverrideThenEnvironmentThenBesideTheProgramThenTheBuildFolder) {
    // SDL returns a path that ends in a separator, so "resources" is appended directly. The buffer
    // belongs to the caller, hence the copy before SDL_free.
    char* base = SDL_GetBasePath();
    const std::string beside = std::string(base) + "resources";
    SDL_free(base);
    // This test never creates the folder, so the variable must be accepted without a check that
    // the folder exists.
    const std::string env = (std::filesystem::temp_directory_path() / "billiards-env-res").string();
    const char* old = std::getenv("BILLIARDS_RESOURCES");
    ASSERT_EQ(old, nullptr) << "the test expects a clean environment";

    // An empty path drops any override and returns to the default lookup. It is called again after
    // each change below so that the change is picked up.
    Resources::SetRootPath("");
    EXPECT_EQ(Resources::rootPath(), BILLIARDS_RESOURCE_BUILD_DIR);
    EXPECT_TRUE(std::filesystem::is_directory(Resources::rootPath())) << "assembled by the build";

    // create_directory returns false for a folder that already exists, so this also confirms that
    // the previous step ran without one.
    ASSERT_TRUE(std::filesystem::create_directory(beside));
    Resources::SetRootPath("");
    EXPECT_EQ(Resources::rootPath(), beside);

    setenv("BILLIARDS_RESOURCES", "", 1);
    Resources::SetRootPath("");
    EXPECT_EQ(Resources::rootPath(), beside) << "an empty variable counts as unset";
    EXPECT_EQ(FontFallbacks::Directory(), beside + "/Fonts");

    setenv("BILLIARDS_RESOURCES", env.c_str(), 1);
    Resources::SetRootPath("");
    EXPECT_EQ(Resources::rootPath(), env);
    EXPECT_EQ(FontFallbacks::Directory(), env + "/Fonts") << "fonts come from the same folder";

    // The variable is still set here, so this shows the override winning over it, and the trailing
    // slash being removed.
    Resources::SetRootPath("/some/override/");
    EXPECT_EQ(Resources::rootPath(), "/some/override");

    // The variable and the folder must go before the last reset, or later tests in this process
    // would inherit a root that is about to vanish.
    unsetenv("BILLIARDS_RESOURCES");
    std::filesystem::remove(beside);
    Resources::SetRootPath("");
}

}  // namespace
