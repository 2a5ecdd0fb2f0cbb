/*
 * Connects a state machine to a game object: parameter calls go into the machine, and each
 * Evaluate advances it, fires clip events and samples poses. The machine calls back through the
 * listener methods while it changes state, and those calls are passed to the behaviours attached
 * to that state. Ready builds the machine and the behaviours on demand, so the calls that change
 * anything go through it first. While enabled, the component is stepped by AnimationSystem.
 */
#include "engine/anim/Animator.h"

#include <map>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

REGISTER_COMPONENT(Animator);

namespace {

// A function-local static is built on first use, so registrations running during static
// initialisation find a ready map whatever the order of source files. The transparent comparator
// allows lookup by string_view.
std::map<std::string, StateMachineBehaviours::Factory, std::less<>>& Factories() {
    static std::map<std::string, StateMachineBehaviours::Factory, std::less<>> m;
    return m;
}

// The machine calls exit before and enter after it switches, so its current state is normally `s`
// already. If a callback has switched state in between, only the name and path are set to `s`; the
// other values still describe the machine's current state.
AnimatorStateInfo InfoFor(const AnimatorStateMachine& m, int layer, const AnimatorState& s) {
    AnimatorStateInfo info = m.GetCurrentAnimatorStateInfo(layer);
    if (info.name != s.name) {
        info.name = s.name;
        info.fullPath = m.controller().layers[layer].name + "." + s.name;
    }
    return info;
}

}  // namespace

// Registering a name again replaces the earlier factory. The constant result lets a static
// variable's initialiser do the registration.
bool StateMachineBehaviours::Register(std::string_view name, Factory factory) {
    Factories()[std::string(name)] = factory;
    return true;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviours::Create(std::string_view name) {
    auto it = Factories().find(name);
    if (it == Factories().end()) {
        Debug::LogError("Animator: no state behaviour class \"" + std::string(name) + "\"");
        return nullptr;
    }
    return it->second();
}

// Compares controller pointers, so assigning another controller takes effect at the next call that
// comes through here, while editing the same controller in place does not rebuild anything.
// Returns false only when no controller is assigned.
bool Animator::Ready() {
    if (!runtimeAnimatorController) return false;
    if (built_ != runtimeAnimatorController) {
        built_ = runtimeAnimatorController;
        machine_ = std::make_unique<AnimatorStateMachine>(built_);
        // Building the machine enters no state, so setting the listener afterwards misses no
        // callback; the entry states are entered by the first Update, when the behaviours exist.
        machine_->SetListener(this);
        behaviours_.clear();
        // Each behaviour is tied to the address of its state inside the controller. `built_` keeps
        // that controller alive, but its layer and state vectors must not be resized while it is
        // in use. Names without a registered class are skipped.
        for (const auto& layer : built_->layers)
            for (const auto& state : layer.states)
                for (const std::string& name : state.behaviours)
                    if (auto b = StateMachineBehaviours::Create(name))
                        behaviours_.push_back({&state, std::move(b)});
    }
    return true;
}

// Parameters return to their defaults and every layer starts over, without exit callbacks for the
// states dropped. The behaviour objects are kept, along with whatever they have stored.
void Animator::Rebind() {
    if (Ready()) machine_->Rebuild();
}

void Animator::OnEnable() {
    Rebind();
    Ref<Animator> self = this;
    // The callback holds a Ref rather than `this` and does nothing when the Ref yields null.
    systemId_ = AnimationSystem::Add([self](float scaled, float unscaled) {
        if (Animator* a = self.get()) a->Evaluate(a->unscaledTime ? unscaled : scaled);
    });
}

void Animator::OnDisable() {
    AnimationSystem::Remove(systemId_);
    systemId_ = 0;
}

void Animator::Warn(std::string_view name) const {
    Debug::LogWarning("Animator: parameter \"" + std::string(name) + "\" does not exist on " +
                      gameObject()->name());
}

// The setters build the machine if needed, so they work before the first frame, and a missing
// controller gives the same warning as an unknown name. Values set while the component is disabled
// are lost, because OnEnable rebinds.
void Animator::SetTrigger(std::string_view n) {
    if (!Ready() || !machine_->SetTrigger(n)) Warn(n);
}
void Animator::ResetTrigger(std::string_view n) {
    if (!Ready() || !machine_->ResetTrigger(n)) Warn(n);
}
void Animator::SetBool(std::string_view n, bool v) {
    if (!Ready() || !machine_->SetBool(n, v)) Warn(n);
}
void Animator::SetInteger(std::string_view n, int v) {
    if (!Ready() || !machine_->SetInt(n, v)) Warn(n);
}
void Animator::SetFloat(std::string_view n, float v) {
    if (!Ready() || !machine_->SetFloat(n, v)) Warn(n);
}
// The getters do not build anything: until a machine exists they return false or 0, and they never
// warn.
bool Animator::GetBool(std::string_view n) const { return machine_ && machine_->GetBool(n); }
int Animator::GetInteger(std::string_view n) const { return machine_ ? machine_->GetInt(n) : 0; }
float Animator::GetFloat(std::string_view n) const { return machine_ ? machine_->GetFloat(n) : 0.0f; }

int Animator::layerCount() const { return machine_ ? machine_->layerCount() : 0; }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return machine_ ? machine_->GetCurrentAnimatorStateInfo(layer) : AnimatorStateInfo{};
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    std::vector<AnimatorClipInfo> out;
    if (!machine_) return out;
    if (const AnimatorState* s = machine_->CurrentState(layer); s && s->clip) out.push_back({s->clip, 1.0f});
    return out;
}

void Animator::OnStateEnter(int layer, const AnimatorState& state) {
    const AnimatorStateInfo info = InfoFor(*machine_, layer, state);
    for (auto& b : behaviours_)
        if (b.state == &state) b.behaviour->OnStateEnter(*this, info, layer);
}

void Animator::OnStateExit(int layer, const AnimatorState& state) {
    const AnimatorStateInfo info = InfoFor(*machine_, layer, state);
    for (auto& b : behaviours_)
        if (b.state == &state) b.behaviour->OnStateExit(*this, info, layer);
}

void Animator::Apply() {
    Ref<Animator> self = this;
    // Events of every stretch played, in order; then each layer's pose.
    const std::vector<AnimatorStateMachine::Played> played = machine_->lastPlayed();
    for (const auto& p : played) {
        if (!p.state->clip) continue;
        ClipPlayback::FireEvents(*gameObject(), *p.state->clip, p.from, p.to, WrapMode::Default);
        // A handler may have destroyed this component or its object. The Ref is tested first so
        // that gameObject() is not called on a component that is gone.
        if (!self || gameObject()->IsDestroyed()) return;
    }
    // Layers are sampled in ascending order, so where two of them write the same property the
    // higher layer writes last.
    for (int layer = 0; layer < machine_->layerCount(); ++layer) {
        const AnimatorState* s = machine_->CurrentState(layer);
        if (!s) continue;
        for (auto& b : behaviours_)
            if (b.state == s)
                b.behaviour->OnStateUpdate(*this, machine_->GetCurrentAnimatorStateInfo(layer), layer);
        // A state's time keeps growing past the clip's length, so it is wrapped for sampling; the
        // events above take the unwrapped stretch together with a wrap mode.
        if (s->clip)
            ClipPlayback::Sample(*gameObject(), *s->clip, s->clip->WrapTime(machine_->CurrentTime(layer)));
    }
}

void Animator::Evaluate(float dt) {
    if (!Ready()) return;
    // The animator's speed multiplies the state's own: dt 0.02 with speed 2 and state speed 0.5
    // moves the state by 0.02 seconds.
    machine_->Update(dt * speed);
    Apply();
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!Ready()) return;
    // The entry states come first, so that a Play on a fresh animator leaves them properly.
    bool fresh = false;
    for (int i = 0; i < machine_->layerCount(); ++i) fresh = fresh || !machine_->CurrentState(i);
    // Behaviours of the entry state get their enter call here and their exit call from the Play
    // below. Play also clears the stretches recorded here, so Apply fires events only for the
    // state asked for.
    if (fresh) machine_->Update(0.0f);
    if (!machine_->Play(stateName, layer, normalizedTime)) {
        Debug::LogWarning("Animator: no state \"" + std::string(stateName) + "\" on " + gameObject()->name());
        return;
    }
    Apply();
}

void Animator::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("runtimeAnimatorController", runtimeAnimatorController);
    v.Field("speed", speed);
    v.Field("unscaledTime", unscaledTime);
}
