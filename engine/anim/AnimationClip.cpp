/*
 * Parses clips from JSON and answers the time questions playback asks: where a running time falls
 * within the clip, which sprite shows then, and which events a step has passed. FromJson splits
 * vector properties into single-value curves and sorts sprite keys and events by time; SpriteAt
 * and EventsBetween rely on that order. WrapTime and EventsBetween both take a running time that
 * may lie beyond the length, and must agree on how each wrap mode folds it.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

// SpriteAt returns a reference, so its empty result needs a string that outlives the call.
const std::string kNoSprite;

WrapMode ParseWrapMode(const nlohmann::json& j) {
    if (j.is_number_integer()) return static_cast<WrapMode>(j.get<int>());
    const std::string s = j.get<std::string>();
    if (s == "Loop") return WrapMode::Loop;
    if (s == "PingPong") return WrapMode::PingPong;
    if (s == "ClampForever") return WrapMode::ClampForever;
    // "Default" becomes Once because a clip has nothing further to fall back on.
    if (s == "Once" || s == "Default") return WrapMode::Once;
    throw std::runtime_error("unknown wrap mode \"" + s + "\"");
}

// Vector properties may be written whole: "localPosition" with keys [t, x, y, z].
int ComponentCount(const std::string& property) {
    if (property == "localPosition" || property == "localScale" || property == "localEulerAngles") return 3;
    if (property == "anchoredPosition" || property == "sizeDelta") return 2;
    if (property == "color") return 4;
    return 1;
}

const char* ComponentName(const std::string& property, int i) {
    static const char* xyz[] = {"x", "y", "z"};
    static const char* rgba[] = {"r", "g", "b", "a"};
    return property == "color" ? rgba[i] : xyz[i];
}

AnimationCurve MakeCurve(const std::vector<Keyframe>& keys, const std::string& interpolation) {
    if (interpolation == "constant") return AnimationCurve::Constant(keys);
    if (interpolation == "smooth") return AnimationCurve::Smooth(keys);
    if (interpolation == "hermite") return AnimationCurve(keys);
    if (interpolation != "linear")
        throw std::runtime_error("unknown interpolation \"" + interpolation + "\"");
    return AnimationCurve::Linear(keys);
}

// Splits each key by component: a "localPosition" key [0.5, 1, 2, 3] adds value 1 to
// "localPosition.x", 2 to ".y" and 3 to ".z", all at time 0.5. These are the names
// AnimationBindings registers its writers under.
void ParseCurve(const nlohmann::json& c, AnimationClip& clip) {
    const std::string path = c.value("path", "");
    const std::string property = c.at("property").get<std::string>();
    const int n = ComponentCount(property);
    // "active" is an on/off value, and its writer switches at 0.5. A linear curve from 0 to 1
    // would turn the object on halfway between the keys instead of at the second one.
    const std::string interpolation = c.value("interpolation", property == "active" ? "constant" : "linear");
    std::vector<std::vector<Keyframe>> keys(n);
    for (const auto& k : c.at("keys")) {
        if (k.is_array()) {
            if (static_cast<int>(k.size()) != n + 1)
                throw std::runtime_error("key of \"" + property + "\" needs a time and " + std::to_string(n) +
                                         " value(s)");
            for (int i = 0; i < n; ++i) keys[i].push_back({k[0].get<float>(), k[i + 1].get<float>(), 0, 0});
        } else {
            if (n != 1) throw std::runtime_error("tangent keys need a single-value property");
            keys[0].push_back({k.at("time").get<float>(), k.at("value").get<float>(),
                               k.value("inTangent", 0.0f), k.value("outTangent", 0.0f)});
        }
    }
    for (int i = 0; i < n; ++i) {
        const std::string name = n == 1 ? property : property + "." + ComponentName(property, i);
        clip.curves.push_back({path, name, MakeCurve(keys[i], interpolation)});
    }
}

}  // namespace

const std::string& SpriteBinding::SpriteAt(float time) const {
    // Times before the first key show the first key's sprite. With keys at 0.2 and 0.5, time 0.1
    // gives the first and 0.5 already gives the second.
    const std::string* current = keys.empty() ? &kNoSprite : &keys.front().sprite;
    for (const SpriteKey& k : keys) {
        if (k.time > time) break;
        current = &k.sprite;
    }
    return *current;
}

float AnimationClip::WrapTime(float t, WrapMode mode) const {
    if (mode == WrapMode::Default) mode = wrapMode;
    // Also keeps the divisions below from dividing by zero.
    if (length <= 0.0f) return 0.0f;
    switch (mode) {
        case WrapMode::Loop:
            // With length 2, t = 5 gives 1 and t = 2 gives 0, not 2. floor rounds down, so a
            // negative t wraps as well: -0.5 gives 1.5.
            return t - std::floor(t / length) * length;
        case WrapMode::PingPong: {
            // One full period is there and back, twice the length. With length 2, t = 3 gives p =
            // 3, which folds to 1 on the way back.
            const float p = t - std::floor(t / (2.0f * length)) * 2.0f * length;
            return p <= length ? p : 2.0f * length - p;
        }
        default:
            return std::clamp(t, 0.0f, length);
    }
}

// The range excludes `from` and includes `to`, so consecutive steps that share a boundary don't
// report an event on it twice. The pointers refer to this clip's own events, so the clip must stay
// alive while they are used.
std::vector<const AnimationEvent*> AnimationClip::EventsBetween(float from, float to, WrapMode mode) const {
    std::vector<const AnimationEvent*> out;
    if (mode == WrapMode::Default) mode = wrapMode;
    // A step of zero or one that runs backward, as with a negative speed, passes no events.
    if (to <= from || events.empty()) return out;
    const bool loops = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && length > 0.0f;
    if (!loops) {
        for (const AnimationEvent& e : events)
            if (e.time > from && e.time <= to) out.push_back(&e);
        return out;
    }
    // Walk the cycles that [from, to] touches; a ping-pong cycle is played forward, then backward.
    const int first = static_cast<int>(std::floor(std::max(from, 0.0f) / length));
    // A long step can span several cycles and report an event once for each. With length 1, a loop
    // stepping from 0.9 to 3.1 passes an event at 0.5 twice, at 1.5 and 2.5.
    const int last = static_cast<int>(std::floor(to / length));
    for (int k = first; k <= last; ++k) {
        const float base = static_cast<float>(k) * length;
        const bool backward = mode == WrapMode::PingPong && (k % 2) == 1;
        auto consider = [&](const AnimationEvent& e) {
            // A ping-pong turning point is one moment, reached by the cycle that ends there.
            const bool turn = mode == WrapMode::PingPong && (backward ? e.time >= length : e.time <= 0.0f);
            // An event at time 0 was already reported at the end of the backward cycle before this
            // one. Cycle 0 has none before it, so there the event counts.
            if (turn && k > 0 && !backward) return;
            // An event at the end of the clip was reported by the forward cycle: with length 1,
            // cycle 0 reports it at 1.0 and cycle 1 skips it.
            if (turn && backward) return;
            // Running time at which this cycle reaches the event. With length 1, an event at 0.25
            // is reached at 1.75 in backward cycle 1.
            const float at = base + (backward ? length - e.time : e.time);
            if (at > from && at <= to) out.push_back(&e);
        };
        if (backward) {
            // Goes through the events in reverse so they come out in the order playback reaches
            // them.
            for (auto it = events.rbegin(); it != events.rend(); ++it) consider(*it);
        } else {
            for (const AnimationEvent& e : events) consider(e);
        }
    }
    return out;
}

// The parse helpers and the JSON library report bad input by throwing. It is all caught here, so a
// caller gets either a complete clip or null with the message in `error`, which may itself be
// null.
std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string* error) {
    try {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = json.value("name", "");
        if (json.contains("wrapMode")) clip->wrapMode = ParseWrapMode(json.at("wrapMode"));
        for (const auto& c : json.value("curves", nlohmann::json::array())) ParseCurve(c, *clip);
        for (const auto& s : json.value("sprites", nlohmann::json::array())) {
            SpriteBinding b{s.value("path", ""), {}};
            for (const auto& k : s.at("keys"))
                b.keys.push_back({k.at(0).get<float>(), k.at(1).get<std::string>()});
            // Stable, so of two sprite keys at the same time the one written later in the file is
            // shown.
            std::stable_sort(b.keys.begin(), b.keys.end(),
                             [](const SpriteKey& a, const SpriteKey& c) { return a.time < c.time; });
            clip->sprites.push_back(std::move(b));
        }
        for (const auto& e : json.value("events", nlohmann::json::array())) {
            clip->events.push_back({e.at("time").get<float>(), e.at("function").get<std::string>(),
                                    e.value("string", ""), e.value("float", 0.0f), e.value("int", 0)});
        }
        // Events at the same time keep their file order in forward playback.
        std::stable_sort(clip->events.begin(), clip->events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        // Without an explicit length the clip ends at its last key or event.
        float end = 0.0f;
        for (const CurveBinding& c : clip->curves) end = std::max(end, c.curve.duration());
        for (const SpriteBinding& s : clip->sprites)
            if (!s.keys.empty()) end = std::max(end, s.keys.back().time);
        for (const AnimationEvent& e : clip->events) end = std::max(end, e.time);
        // An explicit length wins even if it is shorter than the last key. Zero is accepted, and
        // WrapTime then returns 0 for every time.
        clip->length = json.value("length", end);
        if (clip->length < 0.0f) throw std::runtime_error("negative length");
        return clip;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}
