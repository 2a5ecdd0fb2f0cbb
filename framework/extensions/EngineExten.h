#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/random/Random.h"
#include "framework/extensions/EnumText.h"
#include "physics/solver/BallState.h"

class GameObject;
class Image;
class Sprite;
class Text;
class TextMultipleLanguages;
class Transform;
struct RaycastHit;

// Cached geometry of one mesh, for smoothed hit normals.
struct MeshDataChche {
    std::vector<Vector3> normals;
    std::vector<int> triangles;
};

// Engine-side helpers the game shares: sprites from atlases by name, layers and child search,
// flat distances, logging of vectors, rounding, enum texts.
class EngineExten {
public:
    // --- sprites (EngineExtenSprites.cpp). Atlases live under "Sprites/"; a missing atlas is
    // no error: the image keeps its sprite.

    // Item icons, cue ranks, combo digits, level stars and cue art from "Sprites/DynamicAtlas",
    // then fitted into the image's ImageAutoSize box when it has one.
    static void SetDynamicSprite(Image* image, std::string_view name);
    static void SetSprite(Image* image, std::string_view name, std::string_view atlasName);
    // "a/b/name": atlas "Sprites/a/b", sprite "name"; without a "/" the atlas is "DefaultAtlas".
    static void SetSprite(Image* image, std::string_view path);
    static std::shared_ptr<Sprite> GetSprite(std::string_view name, std::string_view atlasName);
    static std::shared_ptr<Sprite> GetSprite(std::string_view path);
    static void SetItemSprite(Image* image, std::string_view name);
    static void SetAvatarSprite(Image* image, std::string_view name);
    static void SetMainBGSprite(Image* image, std::string_view name);
    // A picture file decoded into a new sprite with its pivot at the centre. False when the
    // file cannot be read or decoded (logged); the image then keeps its sprite.
    static bool LoadSpriteInFile(Image* image, const std::string& url, int width, int height);
    // Native size, shrunk to fit inside the parent keeping the aspect.
    static void SetContainerSize(Image* image);

    // Shows a text key on the text (adding its TextMultipleLanguages when it has none), with no
    // replacement values. Returns the component, or null for a null text.
    static TextMultipleLanguages* SetMultiLanguage(Text* text, const std::string& key);

    // --- objects and geometry

    static void SetLayer(GameObject* object, int layer, bool includeChildren);
    // Depth first, children in order: a matching child before the search inside it.
    static Transform* FindChildIteration(Transform* transform, std::string_view childName);
    // Our colliders are analytic shapes whose hit normal is already exact, so the smoothed
    // normal of a hit is its own normal; the cache form is kept for callers that pass one.
    static Vector3 SmoothedNormal(const RaycastHit& hit);
    static Vector3 SmoothedNormalWithCacheMNT(const RaycastHit& hit,
                                              std::unordered_map<const void*, MeshDataChche>& cache);

    // Distance in the table plane (X and Z only).
    static float FlatDisWith(const Vector3& a, const Vector3& b);
    static Vector3 GetFlat(const Vector3& v) { return {v.x, 0.f, v.z}; }

    // Transpose of the 3 x 3 matrix whose rows are the three vectors.
    static std::array<Vector3, 3> T(const std::array<Vector3, 3>& m);

    static bool IsNontranslating(Billiard::BallState s) { return Billiard::IsNontranslating(s); }

    // 0 for |f| < 1e-5, so logs do not show float dust.
    static float Decimal(float f) { return (f > -1e-5f && f < 1e-5f) ? 0.f : f; }
    static float Fixed(float f, int digits);

    static void Log(const Vector3& v, const std::string& tag);
    static void LogWarning(const Vector3& v, const std::string& tag);
    static void Log(float f, const std::string& tag);
    static void LogWarning(float f, const std::string& tag);
    // "(x,y,z)" with each component after Decimal.
    static std::string ToLog(const Vector3& v);
    // Shortest text that reads back as the same float ("2", "-3", "0.5").
    static std::string FloatText(float f);

    template <class T>
    static T RandomOne(const std::vector<T>& arr) {
        if (arr.empty()) return T{};
        size_t i = static_cast<size_t>(Random::value() * static_cast<float>(arr.size()));
        return arr[std::min(i, arr.size() - 1)];  // a draw of exactly 1 stays in range
    }

    template <class E>
    static std::string ToEnumStr(E e) {
        return ::ToEnumStr(e);
    }
};
