/*
 * Reads an animator controller from JSON and checks that its states refer to each other correctly.
 * The parsing helpers throw on bad input and FromJson catches everything, so a caller gets either
 * a complete controller or null with a message. Each layer is read in full before its transitions
 * are checked, since a transition may name a state written further down. The state machine relies
 * on these checks when it turns state names into indices.
 */
#include "engine/anim/AnimatorController.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/anim/AnimationClip.h"

namespace {

// Spelling and case must match exactly; anything else throws and so rejects the whole controller.
AnimatorControllerParameterType ParseParameterType(const std::string& s) {
    if (s == "Float") return AnimatorControllerParameterType::Float;
    if (s == "Int") return AnimatorControllerParameterType::Int;
    if (s == "Bool") return AnimatorControllerParameterType::Bool;
    if (s == "Trigger") return AnimatorControllerParameterType::Trigger;
    throw std::runtime_error("unknown parameter type \"" + s + "\"");
}

// Also case-sensitive. A condition that leaves its mode out is read by ParseTransition as "If".
AnimatorConditionMode ParseMode(const std::string& s) {
    if (s == "If") return AnimatorConditionMode::If;
    if (s == "IfNot") return AnimatorConditionMode::IfNot;
    if (s == "Greater") return AnimatorConditionMode::Greater;
    if (s == "Less") return AnimatorConditionMode::Less;
    if (s == "Equals") return AnimatorConditionMode::Equals;
    if (s == "NotEqual") return AnimatorConditionMode::NotEqual;
    throw std::runtime_error("unknown condition mode \"" + s + "\"");
}

// Only "to" and each condition's "parameter" are required. {"to": "Run", "conditions":
// [{"parameter": "moving"}]} becomes one If condition with threshold 0 and no exit time. Whether
// the parameter exists is not checked here; a condition on an unknown one simply never holds at
// run time.
AnimatorStateTransition ParseTransition(const nlohmann::json& j) {
    AnimatorStateTransition t;
    t.destination = j.at("to").get<std::string>();
    t.hasExitTime = j.value("hasExitTime", false);
    t.exitTime = j.value("exitTime", 1.0f);
    t.canTransitionToSelf = j.value("canTransitionToSelf", true);
    for (const auto& c : j.value("conditions", nlohmann::json::array()))
        t.conditions.push_back({ParseMode(c.value("mode", "If")), c.at("parameter").get<std::string>(),
                                c.value("threshold", 0.0f)});
    // Such a transition would have nothing to hold it back and would be taken at every update.
    if (t.conditions.empty() && !t.hasExitTime)
        throw std::runtime_error("transition to \"" + t.destination +
                                 "\" has neither conditions nor exit time");
    return t;
}

}  // namespace

// The pointer leads into `states` and stays valid only while that vector is not changed.
const AnimatorState* AnimatorControllerLayer::FindState(const std::string& stateName) const {
    const int i = StateIndex(stateName);
    return i < 0 ? nullptr : &states[i];
}

// With duplicate names the first state wins; -1 means there is none.
int AnimatorControllerLayer::StateIndex(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json,
                                                                 const ClipResolver& resolveClip,
                                                                 std::string* error) {
    // The JSON library's exceptions derive from std::exception, so a missing required key or a
    // value of the wrong type ends in the same handler as the errors thrown here.
    try {
        auto c = std::make_shared<AnimatorController>();
        c->name = json.value("name", "");
        for (const auto& p : json.value("parameters", nlohmann::json::array())) {
            AnimatorControllerParameter param{p.at("name").get<std::string>(),
                                              ParseParameterType(p.value("type", "Float")), 0.0f};
            if (p.contains("default")) {
                const auto& d = p.at("default");
                // Every parameter type stores its default as a float: true becomes 1, an Int
                // default of 3 becomes 3.0, and a parameter without a default starts at 0.
                param.defaultValue = d.is_boolean() ? (d.get<bool>() ? 1.0f : 0.0f) : d.get<float>();
            }
            c->parameters.push_back(param);
        }
        for (const auto& l : json.at("layers")) {
            AnimatorControllerLayer layer;
            layer.name = l.value("name", "Base Layer");
            layer.defaultState = l.value("defaultState", "");
            for (const auto& s : l.at("states")) {
                AnimatorState state;
                state.name = s.at("name").get<std::string>();
                state.speed = s.value("speed", 1.0f);
                if (s.contains("clip")) {
                    const auto& clip = s.at("clip");
                    std::string clipError;
                    // A string goes to the resolver, and without a resolver it counts as not
                    // found. Anything else is parsed as an inline clip, the only case that can add
                    // a reason to the message below.
                    state.clip = clip.is_string()
                                     ? (resolveClip ? resolveClip(clip.get<std::string>()) : nullptr)
                                     : AnimationClip::FromJson(clip, &clipError);
                    // A state that names a clip must get one. Leaving the key out is how a state
                    // is deliberately left without a clip.
                    if (!state.clip)
                        throw std::runtime_error("state \"" + state.name + "\": clip not found" +
                                                 (clipError.empty() ? "" : " (" + clipError + ")"));
                }
                for (const auto& t : s.value("transitions", nlohmann::json::array()))
                    state.transitions.push_back(ParseTransition(t));
                for (const auto& b : s.value("behaviours", nlohmann::json::array()))
                    state.behaviours.push_back(b.get<std::string>());
                layer.states.push_back(std::move(state));
            }
            for (const auto& t : l.value("anyState", nlohmann::json::array()))
                layer.anyStateTransitions.push_back(ParseTransition(t));
            // Must come before the next line, which takes the first state of the layer.
            if (layer.states.empty()) throw std::runtime_error("layer \"" + layer.name + "\" has no states");
            if (layer.defaultState.empty()) layer.defaultState = layer.states.front().name;
            // Destinations are looked up within the same layer only, so a transition cannot lead
            // to a state of another layer.
            auto check = [&](const AnimatorStateTransition& t) {
                if (!layer.FindState(t.destination))
                    throw std::runtime_error("transition to unknown state \"" + t.destination + "\"");
            };
            for (const auto& s : layer.states)
                for (const auto& t : s.transitions) check(t);
            for (const auto& t : layer.anyStateTransitions) check(t);
            // AnimatorStateMachine enters the default state by index without testing for -1, so an
            // unknown name has to be stopped here.
            if (!layer.FindState(layer.defaultState))
                throw std::runtime_error("unknown default state \"" + layer.defaultState + "\"");
            c->layers.push_back(std::move(layer));
        }
        return c;
    } catch (const std::exception& e) {
        // The partly built controller is released as the exception leaves the block, and `error`
        // may be null when the caller wants no message.
        if (error) *error = e.what();
        return nullptr;
    }
}
