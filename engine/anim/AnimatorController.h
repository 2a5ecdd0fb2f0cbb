#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

class AnimationClip;

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultValue = 0.0f;  // bools and triggers: non-zero is set
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// Fires when every condition holds and, with `hasExitTime`, once the source state's normalised
// time has reached `exitTime`. Switches at once (no cross-fade blending).
struct AnimatorStateTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<AnimationClip> clip;  // may be null: an empty state that only waits
    float speed = 1.0f;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<std::string> behaviours;  // state behaviour classes, created per animator
};

struct AnimatorControllerLayer {
    std::string name;
    std::string defaultState;  // the entry state; the first state when empty
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    const AnimatorState* FindState(const std::string& name) const;
    int StateIndex(const std::string& name) const;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    // Clips named by a string are resolved through `resolveClip` (an asset path); a clip may also
    // be written inline as an object. Returns null and sets `error` for malformed input.
    using ClipResolver = std::function<std::shared_ptr<AnimationClip>(const std::string&)>;
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json,
                                                        const ClipResolver& resolveClip, std::string* error);
};
