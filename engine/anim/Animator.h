#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorStateMachine.h"
#include "engine/core/MonoBehaviour.h"

class Animator;

// Script attached to an animator state (by class name in the controller); the animator makes
// one instance per state and calls it as the state is entered, updated and left.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

// State behaviour classes by name.
class StateMachineBehaviours {
public:
    using Factory = std::unique_ptr<StateMachineBehaviour> (*)();
    template <class T>
    static bool Register(std::string_view name) {
        return Register(name, [] { return std::unique_ptr<StateMachineBehaviour>(new T()); });
    }
    static bool Register(std::string_view name, Factory factory);
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view name);
};

#define REGISTER_STATE_BEHAVIOUR(Type)                                     \
    static const bool registered_state_behaviour_##Type [[maybe_unused]] = \
        StateMachineBehaviours::Register<Type>(#Type)

struct AnimatorClipInfo {
    std::shared_ptr<AnimationClip> clip;
    float weight = 1.0f;
};

// Runs an animator controller on its object: parameters, states and transitions (see
// AnimatorStateMachine), each layer's current clip sampled every frame and its events sent to
// this object's components. Enabling it starts again from the entry states.
class Animator : public MonoBehaviour, private AnimatorStateMachine::Listener {
public:
    std::shared_ptr<AnimatorController> runtimeAnimatorController;
    float speed = 1.0f;
    bool unscaledTime = false;

    // Unknown parameters log a warning and change nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetInteger(std::string_view name, int value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    float GetFloat(std::string_view name) const;

    // Switches to the state at once (layer -1: the first layer that has it) and shows its pose at
    // `normalizedTime` in the same call.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    // Advances by `dt` seconds now (the animation system does this every frame).
    void Evaluate(float dt);
    void Rebind();

    int layerCount() const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

    template <class T>
    T* GetBehaviour() const {
        const_cast<Animator*>(this)->Ready();
        for (const auto& b : behaviours_)
            if (T* t = dynamic_cast<T*>(b.behaviour.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        const_cast<Animator*>(this)->Ready();
        std::vector<T*> out;
        for (const auto& b : behaviours_)
            if (T* t = dynamic_cast<T*>(b.behaviour.get())) out.push_back(t);
        return out;
    }

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Builds the state machine and the state behaviours for the controller assigned now.
    bool Ready();
    void Apply();
    void OnStateEnter(int layer, const AnimatorState& state) override;
    void OnStateExit(int layer, const AnimatorState& state) override;
    void Warn(std::string_view name) const;

    struct Attached {
        const AnimatorState* state;
        std::unique_ptr<StateMachineBehaviour> behaviour;
    };
    std::unique_ptr<AnimatorStateMachine> machine_;
    std::shared_ptr<AnimatorController> built_;
    std::vector<Attached> behaviours_;
    int systemId_ = 0;
};
