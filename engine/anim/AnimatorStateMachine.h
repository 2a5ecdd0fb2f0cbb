#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

struct AnimatorStateInfo {
    std::string name;
    std::string fullPath;         // "Layer.State"
    float normalizedTime = 0.0f;  // grows past 1 while a looping state repeats
    float length = 0.0f;
    float speed = 1.0f;
    bool loop = false;

    bool IsName(std::string_view n) const { return n == name || n == fullPath; }
};

// The runtime of an animator controller without any object: parameters, the current state of each
// layer, its time and the transitions. The animator component adds sampling and callbacks.
//
// Rules: one transition per layer per update, any-state transitions checked before the current
// state's, triggers consumed by the transition that used them (others stay set), a transition with
// an exit time may fire on any update once the state's normalised time has reached it. A state
// without a clip lasts one second for its normalised time.
class AnimatorStateMachine {
public:
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void OnStateEnter(int /*layer*/, const AnimatorState& /*state*/) {}
        virtual void OnStateExit(int /*layer*/, const AnimatorState& /*state*/) {}
    };

    // A stretch of a state's time played during the last Update or Play, for sampling and events.
    struct Played {
        int layer;
        const AnimatorState* state;
        float from;  // seconds in the state, exclusive; negative at entry so time-0 events fire
        float to;
    };

    explicit AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller);

    void SetListener(Listener* listener) { listener_ = listener; }
    const AnimatorController& controller() const { return *controller_; }
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // Parameters: false when the name is unknown or has another type.
    bool SetFloat(std::string_view name, float value);
    bool SetInt(std::string_view name, int value);
    bool SetBool(std::string_view name, bool value);
    bool SetTrigger(std::string_view name);
    bool ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    bool GetBool(std::string_view name) const;

    // Back to the entry states and default parameters; the entry happens at the next Update.
    void Rebuild();
    // Advances every layer by `dt` seconds (entering the entry states on the first call).
    void Update(float dt);
    // Switches at once to `state` at `normalizedTime`; layer -1 takes the first layer that has the
    // state. False when no such state exists.
    bool Play(std::string_view state, int layer = -1, float normalizedTime = 0.0f);

    const AnimatorState* CurrentState(int layer) const;
    float CurrentTime(int layer) const;  // seconds in the current state
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    const std::vector<Played>& lastPlayed() const { return played_; }

private:
    struct Layer {
        int state = -1;  // index into the controller layer's states; -1 before the entry
        float time = 0.0f;
    };
    int ParameterIndex(std::string_view name, AnimatorControllerParameterType type) const;
    bool Holds(const AnimatorCondition& c) const;
    const AnimatorStateTransition* FindTransition(int layer) const;
    void Enter(int layer, int state, float time);
    float StateLength(const AnimatorState& s) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    std::vector<Layer> layers_;
    std::vector<Played> played_;
    Listener* listener_ = nullptr;
};
