/*
 * Loads the ball and pocket-effect prefabs from the shipped resources and checks that they are
 * wired the way the game rules expect. Most checks run on a clone made with Instantiate, so they
 * also show that references inside a prefab point into the clone; the last part of the block ball
 * test reads the prefabs themselves. Colours are judged by sampling single texels of the ball's
 * texture rather than by rendering. Frames are stepped just where a value is set at run time, and
 * the error log must be empty at the end of three of the four tests.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>
#include <string>

#include "balls/Ball.h"
#include "balls/BlockBall5.h"
#include "balls/BlockBall6.h"
#include "engine/audio/AudioClip.h"
#include "balls/SimpleBlockBalls.h"
#include "balls/WhiteBall.h"
#include "engine/anim/Animator.h"
#include "engine/core/ComponentType.h"
#include "framework/ui/widgets/AnimationStateControl.h"
#include "physics/pockets/Hole.h"
#include "engine/assets/Prefab.h"
#include "engine/core/LayerMask.h"
#include "engine/query/Collider.h"
#include "engine/anim/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/config/ConfigManager.h"
#include "tests/game/support/SceneFixture.h"

using namespace Billiard;

namespace {

// The colour of the texture at (u, v), both in [0, 1), v from the bottom row.
Color TexelAt(const Sprite& sprite, float u, float v) {
    // The surface is borrowed from the sprite, so it is locked for the read and not freed here.
    SDL_Surface* s = sprite.surface();
    // SDL stores the top row first while v counts from the bottom, hence the flip. With a height
    // of 256, v = 0.02 gives 255 - 5 = row 250. Both u and v must stay below 1: v = 1 would give
    // row -1.
    const int x = static_cast<int>(u * s->w), y = s->h - 1 - static_cast<int>(v * s->h);
    Uint8 r, g, b, a;
    SDL_LockSurface(s);
    // Rows are found through the pitch, which may include padding, so width * 4 is no substitute.
    // The read takes four bytes per pixel, so the texture must be in a 32-bit format.
    const Uint32 pixel = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4);
    SDL_UnlockSurface(s);
    SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

// Sum of the absolute channel differences, from 0 for equal colours to 3 for black against white.
// Alpha is ignored.
float ColourDistance(Color a, Color b) { return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b); }

class BallAssetsTest : public SceneTest {
protected:
    Ball* Spawn(int number, Vector3 at = {}) {
        std::shared_ptr<GameObject> prefab = Resources::Load<GameObject>("Balls/Ball" + std::to_string(number));
        // A missing prefab comes back as null, so callers assert on the result before they use it.
        if (!prefab) return nullptr;
        GameObject* go = GameObject::Instantiate(prefab.get());
        go->transform()->SetPosition(at);
        return go->GetComponent<Ball>();
    }
    static std::shared_ptr<Sprite> TextureOf(Ball* ball) {
        auto* renderer = ball->ballModel->GetComponentInChildren<MeshRenderer>();
        // Yields null when the renderer or its material is missing, which lets a test report the
        // ball instead of crashing on it.
        return renderer && renderer->sharedMaterial() ? renderer->sharedMaterial()->mainTexture() : nullptr;
    }
};

}  // namespace

TEST_F(BallAssetsTest, EveryBallPrefabIsAWorkingBallOfItsNumber) {
    for (int n = 0; n < 16; ++n) {
        // The balls line up from x = -0.8 to 0.7 in steps of 0.1, wider than a ball of radius
        // 0.043, so they do not touch. The height of 0.2 is deliberately off the table: the check
        // for y = 0 after the frame would prove nothing if they started there.
        Ball* ball = Spawn(n, Vector3(0.1f * n - 0.8f, 0.2f, 0.3f));
        ASSERT_NE(ball, nullptr) << n;
        EXPECT_EQ(ball->number, n);
        EXPECT_EQ(ball->type, n == 0 ? BallType::White : BallType::Normal) << n;
        // One comparison covers both directions: ball 0 must be a WhiteBall and the others must
        // not be.
        EXPECT_EQ(dynamic_cast<WhiteBall*>(ball) != nullptr, n == 0) << n;
        EXPECT_EQ(ball->blockType, BlockBallType::None) << n;
        ASSERT_TRUE(ball->ballModel) << n;
        ASSERT_TRUE(ball->ballShadow) << n;
        EXPECT_TRUE(ball->ballModel->IsChildOf(ball->transform())) << "the clone's own model: " << n;
        EXPECT_TRUE(ball->ballShadow->IsChildOf(ball->transform())) << n;
        auto texture = TextureOf(ball);
        ASSERT_NE(texture, nullptr) << n;
        EXPECT_GE(texture->width(), 128) << n;
        ASSERT_NE(ball->ballShadow->GetComponent<MeshRenderer>(), nullptr) << n;
        EXPECT_NE(ball->ballShadow->GetComponent<MeshRenderer>()->sharedMaterial()->mainTexture(), nullptr) << n;
    }
    // Height, shadow offset and collider radius are checked after a frame because the running ball
    // settles them, not the prefab's stored values alone.
    Frame();
    for (Ball* ball : GameObject::FindObjectsOfType<Ball>()) {
        EXPECT_EQ(ball->position().y, 0) << ball->number;
        EXPECT_EQ(ball->gameObject()->layer(), LayerMask::NameToLayer("Ball")) << ball->number;
        EXPECT_FLOAT_EQ(ball->GetComponent<SphereCollider>()->radius, ball->radius) << ball->number;
        EXPECT_FLOAT_EQ(ball->ballShadow->position().y, 0.001f) << ball->number;
    }
    // The streamed message is evaluated only when the expectation fails, so front() is not reached
    // on an empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

// The usual set: 1-7 solids in seven colours, 8 black, 9-15 stripes of the same colours with white
// poles, and a white cue ball.
TEST_F(BallAssetsTest, NumberedBallsAreTheClassicSolidsAndStripes) {
    // Indexed by ball number, so a stripe finds its solid eight places earlier.
    Color equator[16], pole[16];
    for (int n = 0; n < 16; ++n) {
        Ball* ball = Spawn(n);
        ASSERT_NE(ball, nullptr) << n;
        auto texture = TextureOf(ball);
        ASSERT_NE(texture, nullptr) << n;
        // u = 0 is the sphere's +X, a quarter turn from either number disc; the cue ball's spots
        // sit on the axes, so it is read half-way between two of them.
        equator[n] = TexelAt(*texture, n == 0 ? 0.125f : 0.0f, 0.5f);
        // v = 0.02 is close to the bottom pole, where a stripe shows white and a solid its own
        // colour.
        pole[n] = TexelAt(*texture, 0.5f, 0.02f);
    }
    const Color white(0.95f, 0.95f, 0.9f);
    EXPECT_LT(ColourDistance(equator[0], white), 0.2f);
    EXPECT_LT(equator[8].r + equator[8].g + equator[8].b, 0.5f) << "the 8 is black";
    for (int n = 1; n <= 15; ++n) {
        const bool striped = n > 8;
        // Comparing two booleans fails a solid with a white pole as well as a stripe without one.
        EXPECT_EQ(ColourDistance(pole[n], white) < 0.2f, striped) << n;
        EXPECT_GT(ColourDistance(equator[n], white), 0.3f) << "coloured round the middle: " << n;
        if (striped) {
            // Ball 9 is held against 1, and ball 15 against 7.
            EXPECT_LT(ColourDistance(equator[n], equator[n - 8]), 0.05f) << n;
        }
        // Stopping at 8 leaves stripes uncompared with each other; each already matches its own
        // solid, and the solids are compared among themselves. For n = 9 the loop skips m = 1, its
        // partner, and checks 2 to 8.
        for (int m = 1; m < n && m <= 8; ++m) {
            if (m == n - 8) continue;
            EXPECT_GT(ColourDistance(equator[n], equator[m]), 0.15f) << n << " vs " << m;
        }
    }
}

// The pocket effect of every configured cue and the prop hole ship as playable templates.
TEST_F(BallAssetsTest, EffectTemplatesShipForEveryCue) {
    const auto* cues = ConfigManager::Instance()->GetConfigs<PoolCueLevelConfigs>();
    ASSERT_NE(cues, nullptr);
    // A set, so an effect shared by several cue rows is loaded and checked once.
    std::set<std::string> paths = {"ClearBallHole"};
    for (const PoolCueLevelConfigsData& row : cues->dataList()) paths.insert("Particles/" + row.pocketeffect);
    for (const std::string& path : paths) {
        std::shared_ptr<GameObject> prefab = Resources::Load<GameObject>(path);
        ASSERT_NE(prefab, nullptr) << path;
        GameObject* copy = GameObject::Instantiate(prefab.get());
        auto* look = copy->GetComponentInChildren<SpriteRenderer>();
        ASSERT_NE(look, nullptr) << path;
        EXPECT_NE(look->sprite, nullptr) << path;
        auto* animation = copy->GetComponentInChildren<Animation>();
        ASSERT_NE(animation, nullptr) << path;
        // The scale is read after the animation has had two frames, not on the fresh copy.
        Frame();
        Frame();
        EXPECT_GT(look->transform()->localScale().x, 0) << "it opens: " << path;
    }
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

// Each block ball kind ships as its own class with its type, a texture of its own and what its
// rule needs: sounds, the black-hole and soil templates, the walker's and flyers' animators.
TEST_F(BallAssetsTest, BlockBallPrefabsAreTheirKinds) {
    // The position in this array is the digit in the prefab's name, so the order must follow the
    // names.
    const BlockBallType kinds[9] = {BlockBallType::None,
                                    BlockBallType::BlockBall1_CFQ1,
                                    BlockBallType::BlockBall2_CFQ2,
                                    BlockBallType::BlockBall3_SPLICE,
                                    BlockBallType::BlockBall4_BLACKHOLE,
                                    BlockBallType::BlockBall5_WALKMAN,
                                    BlockBallType::BlockBall6_GLODFLY,
                                    BlockBallType::BlockBall7_SLIVERFLY,
                                    BlockBallType::BlockBall8_SOIL};
    std::vector<Color> looks;
    for (int kind = 0; kind < 9; ++kind) {
        const std::string name = "BlockBall" + std::to_string(kind);
        std::shared_ptr<GameObject> prefab = Resources::Load<GameObject>("Balls/" + name);
        ASSERT_NE(prefab, nullptr) << name;
        Ball* ball = GameObject::Instantiate(prefab.get())->GetComponent<Ball>();
        ASSERT_NE(ball, nullptr) << name;
        // Builds a bare component from the prefab's name, with no game object, purely to learn
        // which class that name is registered for.
        std::unique_ptr<Component> kindOfName = ComponentRegistry::Create(name);
        ASSERT_NE(kindOfName, nullptr) << name;
        // typeid gives the dynamic type only through a reference or dereferenced pointer to a
        // polymorphic class. Comparing the pointers would give Ball against Component for every
        // kind.
        const Component& made = *ball;
        const Component& named = *kindOfName;
        EXPECT_EQ(typeid(made), typeid(named)) << name;
        EXPECT_EQ(ball->type, BallType::Block) << name;
        EXPECT_EQ(ball->blockType, kinds[kind]) << name;
        EXPECT_GT(ball->number, 15) << "outside the target numbers: " << name;
        EXPECT_TRUE(ball->cleanPriority >= 1 && ball->cleanPriority <= 3) << name;
        auto texture = TextureOf(ball);
        ASSERT_NE(texture, nullptr) << name;
        // Stored in kind order, so the indices printed by the pairwise check below are kind
        // numbers.
        looks.push_back(TexelAt(*texture, 0.125f, 0.5f));  // the body, beside the emblem

        const bool animated = kind >= 5 && kind <= 7;
        auto* animator = ball->GetComponentInChildren<Animator>();
        EXPECT_EQ(animator != nullptr, animated) << name;
        if (animator) {
            EXPECT_NE(animator->GetBehaviour<StartAnimationStateControl>(), nullptr) << name;
            // Kind 5 is the exception among the animated kinds: it has the start control but must
            // not have the stop control.
            EXPECT_EQ(animator->GetBehaviour<StopAnimationStateControl>() != nullptr, kind != 5) << name;
        }
    }
    // The kinds tell apart at a glance: no two share their body colour.
    for (size_t a = 0; a < looks.size(); ++a)
        for (size_t b = 0; b < a; ++b) EXPECT_GT(ColourDistance(looks[a], looks[b]), 0.1f) << a << " vs " << b;

    // From here on the prefabs are read directly, since these are stored settings that need no
    // clone and no frame.
    auto* split = Resources::Load<GameObject>("Balls/BlockBall3")->GetComponent<BlockBall3>();
    EXPECT_FALSE(split->spliceSound.empty());
    auto* hole = Resources::Load<GameObject>("Balls/BlockBall4")->GetComponent<BlockBall4>();
    ASSERT_TRUE(hole->blackHoleTemplate);
    // Its hole is black before its first frame: the swallowing runs in the frame it appears.
    Hole* black = hole->blackHoleTemplate->GetComponent<Hole>();
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->type, HoleType::Black);
    // Two ball radii make 0.086, the centre distance of touching balls, so with the 0.01 margin
    // the radius has to exceed 0.096.
    EXPECT_GT(black->radius - 0.01f, 2 * 0.043f) << "it reaches the balls touching it";
    auto* soil = Resources::Load<GameObject>("Balls/BlockBall8")->GetComponent<BlockBall8>();
    ASSERT_TRUE(soil->blockEff);
    EXPECT_NE(soil->blockEff->GetComponentInChildren<SpriteRenderer>(true), nullptr);
    auto* walker = Resources::Load<GameObject>("Balls/BlockBall5")->GetComponent<BlockBall5>();
    EXPECT_TRUE(walker->moveEffect);
    EXPECT_LE(walker->minSpeed, walker->maxSpeed);
    auto* gold = Resources::Load<GameObject>("Balls/BlockBall6")->GetComponent<BlockBall6>();
    // Every sound a block ball names is a shipped clip.
    for (const std::string& clip : {split->spliceSound, hole->explorSound, soil->startSound, walker->starSound,
                                    walker->moveSound, gold->starSound, gold->moveSound}) {
        // Checked apart from the load, so an unset name is told from a name with no clip behind
        // it.
        EXPECT_FALSE(clip.empty());
        EXPECT_NE(Resources::Load<AudioClip>("Audio/" + clip), nullptr) << clip;
    }
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}
