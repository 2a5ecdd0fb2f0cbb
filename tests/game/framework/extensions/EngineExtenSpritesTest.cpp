/*
 * Tests the sprite, layer and child-search helpers of EngineExten against a scratch resource
 * folder. The fixture writes one sheet and several atlases that all describe the same two sprites,
 * then builds an object with an Image for the helpers to change. Error messages collected in
 * errors show which failures are reported and which are silent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/extensions/EngineExten.h"
#include "framework/ui/widgets/ImageAutoSize.h"
#include "tests/engine/EngineFixture.h"
#include "tests/support/ScratchResourceFolder.h"

namespace {

// A 200 x 100 sheet with two sprites, as atlases of each name the helpers read.
class EngineExtenSprites : public EngineTest {
protected:
    // The base fixture is set up first because objects are created below. The atlases differ only
    // in name, so a successful lookup shows which name was tried, not different content.
    void SetUp() override {
        EngineTest::SetUp();
        res.WritePng("Sprites/Sheet.png", 200, 100, Color32{200, 40, 40, 255}, Color32{0, 0, 0, 255});
        const std::string atlas =
            R"({"texture": "Sprites/Sheet", "sprites": {"wide": {"rect": [0, 0, 200, 50]}, "tiny": {"rect": [0, 0, 20, 10]}}})";
        for (const char* name : {"DynamicAtlas", "ItemAtlas", "DefaultAtlas", "Cues/Rank"})
            res.Write(std::string("Sprites/") + name + ".atlas.json", atlas);
        go = GameObject::Create("Icon");
        go->AddComponent<RectTransform>();
        image = go->AddComponent<Image>();
    }
    ScratchResourceFolder res;
    GameObject* go = nullptr;
    Image* image = nullptr;
};

TEST_F(EngineExtenSprites, DynamicSpriteFitsTheAutoSizeBox) {
    // Canvas units are sprite pixels; the sprites are 200 x 50 and 20 x 10.
    struct Case {
        Vector2 box;
        const char* sprite;
        bool scaleToFit;
        Vector2 expected;
    } cases[] = {
        {{300, 100}, "wide", false, {200, 50}},  // fits already: native size
        {{100, 50}, "wide", false, {100, 25}},   // too wide: shrinks keeping its aspect
        {{100, 50}, "tiny", false, {20, 10}},    // smaller stays small...
        {{100, 50}, "tiny", true, {100, 50}},    // ...unless asked to grow
    };
    ImageAutoSize* box = go->AddComponent<ImageAutoSize>();
    for (const Case& c : cases) {
        // The box must be configured before the sprite is set, because the expected size is read
        // straight after that call. One component serves all cases, so each also shows that the
        // previous size does not linger.
        box->size = c.box;
        box->scaleToFit = c.scaleToFit;
        EngineExten::SetDynamicSprite(image, c.sprite);
        Vector2 s = image->rectTransform()->sizeDelta();
        EXPECT_NEAR(s.x, c.expected.x, 1e-3f) << c.sprite << " in " << c.box.x << "x" << c.box.y;
        EXPECT_NEAR(s.y, c.expected.y, 1e-3f) << c.sprite << " in " << c.box.x << "x" << c.box.y;
    }
}

TEST_F(EngineExtenSprites, PathsNameTheirAtlas) {
    EXPECT_NE(EngineExten::GetSprite("Cues/Rank/wide"), nullptr);  // atlas "Sprites/Cues/Rank"
    EXPECT_NE(EngineExten::GetSprite("tiny"), nullptr);            // no "/": DefaultAtlas
    EXPECT_EQ(EngineExten::GetSprite("Cues/wide"), nullptr);       // no atlas "Sprites/Cues"
    EXPECT_EQ(EngineExten::GetSprite("nothing", "Missing"), nullptr);
    EXPECT_TRUE(errors.empty());  // a missing atlas is not an error
}

TEST_F(EngineExtenSprites, ItemSpriteLogsWhatIsMissingAndKeepsTheOld) {
    EngineExten::SetItemSprite(image, "wide");
    // Holds the sprite from the successful call, so the failed one can be shown to leave the image
    // as it was.
    auto kept = image->sprite;
    ASSERT_NE(kept, nullptr);
    EngineExten::SetItemSprite(image, "gold");
    EXPECT_EQ(image->sprite, kept);
    // Exactly one message proves that the earlier successful call logged nothing.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Sprites/ItemAtlas 图集中没有 : gold");
}

TEST_F(EngineExtenSprites, LayersAndDepthFirstChildSearch) {
    GameObject* a = GameObject::Create("a", go->transform());
    GameObject* deep = GameObject::Create("target", GameObject::Create("b", a->transform())->transform());
    GameObject* later = GameObject::Create("target", go->transform());
    // The other "target" is a direct child of the root but comes after "a". Searching depth first
    // reaches the one under a/b first; a search level by level would return the shallower one.
    EXPECT_EQ(EngineExten::FindChildIteration(go->transform(), "target"), deep->transform());
    EXPECT_EQ(EngineExten::FindChildIteration(a->transform(), "none"), nullptr);
    // Without the recursive flag the child stays on layer 0. The second call uses a different
    // number, so the 7 found on the descendants can only come from it.
    EngineExten::SetLayer(go, 5, false);
    EXPECT_EQ(a->layer(), 0);
    EngineExten::SetLayer(go, 7, true);
    EXPECT_EQ(deep->layer(), 7);
    EXPECT_EQ(later->layer(), 7);
}

}  // namespace
