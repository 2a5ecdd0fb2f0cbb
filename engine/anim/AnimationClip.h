#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"

// What happens when the playing time passes the clip's length (values as the engine's usual ones).
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// A call by name made when playback passes `time`: every component of the animated object that
// registered `functionName` receives it with the parameter.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

// A float property of the object at `path` under the animated object ("" is the object itself,
// "a/b" a grandchild). Property names: "localPosition.x", "localScale.y", "localEulerAngles.z",
// "anchoredPosition.x", "sizeDelta.y", "alpha" (canvas group), "color.a" (graphic), "fillAmount",
// "active" (the object's active flag, on when > 0.5). Components register their writers by name.
struct CurveBinding {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

struct SpriteKey {
    float time = 0.0f;
    std::string sprite;
};

// Sprite swaps of the image at `path`: each key's sprite (by name) holds until the next key.
struct SpriteBinding {
    std::string path;
    std::vector<SpriteKey> keys;  // sorted by time

    const std::string& SpriteAt(float time) const;
};

class AnimationClip {
public:
    std::string name;
    float length = 0.0f;
    WrapMode wrapMode = WrapMode::Once;
    std::vector<CurveBinding> curves;
    std::vector<SpriteBinding> sprites;
    std::vector<AnimationEvent> events;  // sorted by time

    bool isLooping() const { return wrapMode == WrapMode::Loop || wrapMode == WrapMode::PingPong; }

    // The time inside the clip for a playing time under `mode` (the clip's own for Default).
    float WrapTime(float playingTime, WrapMode mode = WrapMode::Default) const;

    // Events passed when the playing time moves from `from` (exclusive) to `to` (inclusive), in
    // order, every cycle included for looping modes. Start playback from a negative `from` so
    // that events at time 0 fire.
    std::vector<const AnimationEvent*> EventsBetween(float from, float to,
                                                     WrapMode mode = WrapMode::Default) const;

    // Our clip format (see resources/README or the anim tests for an example). Returns null and
    // sets `error` for malformed input.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, std::string* error);
};
