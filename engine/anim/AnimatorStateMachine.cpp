/*
 * Plays an animator controller: it holds the parameter values plus, for each layer, the current
 * state and the time spent in it. Update advances every layer, then takes at most one transition
 * in each; Play jumps directly. Both change state through Enter, which notifies the listener. Both
 * also refill `played_`, the stretches of state time from which the caller fires clip events, so
 * it must be read before the next call.
 */
#include "engine/anim/AnimatorStateMachine.h"

#include <cmath>

#include "engine/anim/AnimationClip.h"

namespace {
// Slightly below zero because the start of a played stretch is exclusive when events are looked
// up.
constexpr float kBeforeStart = -1e-6f;
}

AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {
    Rebuild();
}

// `values_` runs parallel to the controller's parameters, so an index into one is valid in the
// other. No state is entered here and the listener is not called; the next Update enters the
// default states.
void AnimatorStateMachine::Rebuild() {
    values_.clear();
    for (const auto& p : controller_->parameters) values_.push_back(p.defaultValue);
    layers_.assign(controller_->layers.size(), Layer{});
    played_.clear();
}

// The first parameter with the name decides: if its type differs the result is -1, just as for an
// unknown name.
int AnimatorStateMachine::ParameterIndex(std::string_view name, AnimatorControllerParameterType type) const {
    const auto& ps = controller_->parameters;
    for (size_t i = 0; i < ps.size(); ++i)
        if (ps[i].name == name) return ps[i].type == type ? static_cast<int>(i) : -1;
    return -1;
}

bool AnimatorStateMachine::SetFloat(std::string_view name, float value) {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Float);
    if (i >= 0) values_[i] = value;
    return i >= 0;
}

bool AnimatorStateMachine::SetInt(std::string_view name, int value) {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Int);
    // Ints share the float storage, which is exact for whole numbers up to 16777216 in magnitude.
    if (i >= 0) values_[i] = static_cast<float>(value);
    return i >= 0;
}

bool AnimatorStateMachine::SetBool(std::string_view name, bool value) {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Bool);
    if (i >= 0) values_[i] = value ? 1.0f : 0.0f;
    return i >= 0;
}

// The trigger stays set across updates until a transition that tests it is taken, or until it is
// reset.
bool AnimatorStateMachine::SetTrigger(std::string_view name) {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Trigger);
    if (i >= 0) values_[i] = 1.0f;
    return i >= 0;
}

bool AnimatorStateMachine::ResetTrigger(std::string_view name) {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Trigger);
    if (i >= 0) values_[i] = 0.0f;
    return i >= 0;
}

float AnimatorStateMachine::GetFloat(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Float);
    return i >= 0 ? values_[i] : 0.0f;
}

int AnimatorStateMachine::GetInt(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Int);
    return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

bool AnimatorStateMachine::GetBool(std::string_view name) const {
    const int i = ParameterIndex(name, AnimatorControllerParameterType::Bool);
    return i >= 0 && values_[i] != 0.0f;
}

// Conditions compare the stored float whatever the parameter's declared type, so If also holds for
// a Float or Int that is not zero.
bool AnimatorStateMachine::Holds(const AnimatorCondition& c) const {
    const auto& ps = controller_->parameters;
    for (size_t i = 0; i < ps.size(); ++i) {
        if (ps[i].name != c.parameter) continue;
        const float v = values_[i];
        switch (c.mode) {
            case AnimatorConditionMode::If:
                return v != 0.0f;
            case AnimatorConditionMode::IfNot:
                return v == 0.0f;
            case AnimatorConditionMode::Greater:
                return v > c.threshold;
            case AnimatorConditionMode::Less:
                return v < c.threshold;
            case AnimatorConditionMode::Equals:
                // Both sides are rounded to whole numbers first, so 2.4 equals 2.
                return std::lround(v) == std::lround(c.threshold);
            case AnimatorConditionMode::NotEqual:
                return std::lround(v) != std::lround(c.threshold);
        }
    }
    return false;  // a condition on an unknown parameter never holds
}

// A state without a clip, or with one of zero length, counts as one second long. This avoids
// dividing by zero and makes exit times read as seconds there: exit time 2 on an empty state waits
// two seconds at speed 1.
float AnimatorStateMachine::StateLength(const AnimatorState& s) const {
    return s.clip && s.clip->length > 0.0f ? s.clip->length : 1.0f;
}

// The layer must already have a current state. Any-state transitions are tried before the state's
// own, each list in its written order, and the first one ready wins.
const AnimatorStateTransition* AnimatorStateMachine::FindTransition(int layer) const {
    const AnimatorControllerLayer& l = controller_->layers[layer];
    const Layer& run = layers_[layer];
    const AnimatorState& current = l.states[run.state];
    // Not wrapped for looping clips: 5 seconds into a 2-second loop is 2.5. An exit time of 1.5 is
    // therefore reached halfway through the second cycle and stays reached.
    const float normalized = run.time / StateLength(current);
    auto ready = [&](const AnimatorStateTransition& t) {
        if (t.hasExitTime && normalized < t.exitTime) return false;
        for (const auto& c : t.conditions)
            if (!Holds(c)) return false;
        return true;
    };
    for (const auto& t : l.anyStateTransitions) {
        if (!t.canTransitionToSelf && t.destination == current.name) continue;
        if (ready(t)) return &t;
    }
    for (const auto& t : current.transitions)
        if (ready(t)) return &t;
    return nullptr;
}

// The exit call comes while the layer still describes the old state, the enter call once it
// describes the new one, so a listener can query the machine in either. The first entry has no
// exit call.
void AnimatorStateMachine::Enter(int layer, int state, float time) {
    const AnimatorControllerLayer& l = controller_->layers[layer];
    Layer& run = layers_[layer];
    if (run.state >= 0 && listener_) listener_->OnStateExit(layer, l.states[run.state]);
    run.state = state;
    run.time = time;
    // Starting just before `time` lets an event exactly there fire: entering at 0 records
    // -0.000001 to 0, entering at 0.5 records 0.499999 to 0.5, which leaves earlier events out.
    played_.push_back({layer, &l.states[state], time > 0.0f ? time + kBeforeStart : kBeforeStart, time});
    if (listener_) listener_->OnStateEnter(layer, l.states[state]);
}

void AnimatorStateMachine::Update(float dt) {
    played_.clear();
    for (int i = 0; i < layerCount(); ++i) {
        const AnimatorControllerLayer& l = controller_->layers[i];
        // A layer without a state enters its default one at time 0, and this update's dt is not
        // applied to it.
        if (layers_[i].state < 0) {
            Enter(i, l.StateIndex(l.defaultState), 0.0f);
        } else {
            Layer& run = layers_[i];
            const float from = run.time;
            run.time += dt * l.states[run.state].speed;
            // Recorded before transitions are looked for, so events passed in this step still fire
            // when the state is left at once.
            played_.push_back({i, &l.states[run.state], from, run.time});
        }
        // Time beyond the exit point is not carried over: a 1-second state going from 0.9 to 1.1
        // with exit time 1 starts its successor at 0, not 0.1.
        if (const AnimatorStateTransition* t = FindTransition(i)) {
            for (const auto& c : t->conditions) {
                // Only triggers are used up; for other types the index is -1 and the value stays.
                // A spent trigger is no longer set for the layers after this one. Clearing comes
                // before Enter, so a trigger set again by a listener survives.
                const int p = ParameterIndex(c.parameter, AnimatorControllerParameterType::Trigger);
                if (p >= 0) values_[p] = 0.0f;
            }
            Enter(i, l.StateIndex(t->destination), 0.0f);
        }
    }
}

// A negative layer means the first one that has the state. Playing the current state restarts it,
// with exit and enter calls. Normalised time 0.5 in a 4-second clip starts at 2 seconds. If
// nothing matches, the states stay as they are but the played list is already empty.
bool AnimatorStateMachine::Play(std::string_view state, int layer, float normalizedTime) {
    played_.clear();
    for (int i = 0; i < layerCount(); ++i) {
        if (layer >= 0 && i != layer) continue;
        const AnimatorControllerLayer& l = controller_->layers[i];
        const int s = l.StateIndex(std::string(state));
        if (s < 0) continue;
        Enter(i, s, normalizedTime * StateLength(l.states[s]));
        return true;
    }
    return false;
}

// Null covers both a layer out of range and one that has not entered a state yet, so callers need
// only one test.
const AnimatorState* AnimatorStateMachine::CurrentState(int layer) const {
    if (layer < 0 || layer >= layerCount() || layers_[layer].state < 0) return nullptr;
    return &controller_->layers[layer].states[layers_[layer].state];
}

float AnimatorStateMachine::CurrentTime(int layer) const {
    return layer >= 0 && layer < layerCount() ? layers_[layer].time : 0.0f;
}

AnimatorStateInfo AnimatorStateMachine::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    const AnimatorState* s = CurrentState(layer);
    if (!s) return info;
    info.name = s->name;
    info.fullPath = controller_->layers[layer].name + "." + s->name;
    // This is the clip's own length, while the normalised time below divides by StateLength; the
    // two differ for a clip of length 0, which is normalised as if it lasted one second.
    info.length = s->clip ? s->clip->length : 1.0f;
    info.normalizedTime = layers_[layer].time / StateLength(*s);
    info.speed = s->speed;
    info.loop = s->clip && s->clip->isLooping();
    return info;
}
