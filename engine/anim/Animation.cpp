/*
 * Plays clips on a game object by keeping one state per clip name and stepping the enabled states
 * whenever the animation system calls Advance. Play chooses the state to run; Advance moves its
 * time, fires the events passed, writes the pose and, once nothing plays, starts the next queued
 * name. Event handlers may call back into the component in the middle of a step, so Advance looks
 * its state up again after firing.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipPlayback.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"

REGISTER_COMPONENT(Animation);

WrapMode AnimationState::effectiveWrapMode() const {
    if (wrapMode != WrapMode::Default) return wrapMode;
    return clip ? clip->wrapMode : WrapMode::Once;
}

// Can run repeatedly: a name that already has a state is skipped, so playback in progress is kept.
// The first clip of a name wins, and `clip` goes before `clips`.
void Animation::BuildStates() {
    auto add = [this](const std::shared_ptr<AnimationClip>& c) {
        if (!c) return;
        for (const AnimationState& s : states_)
            if (s.name == c->name) return;
        AnimationState s;
        s.name = c->name;
        s.clip = c;
        // Copied once, so a later change of the component's wrapMode doesn't reach states that
        // already exist.
        s.wrapMode = wrapMode;
        states_.push_back(s);
    };
    add(clip);
    for (const auto& c : clips) add(c);
}

void Animation::Awake() { BuildStates(); }

void Animation::Start() {
    if (playAutomatically && clip) Play();
}

void Animation::OnEnable() {
    Ref<Animation> self = this;
    systemId_ = AnimationSystem::Add([self](float scaled, float unscaled) {
        if (Animation* a = self.get()) a->Advance(a->unscaledTime ? unscaled : scaled);
    });
}

// Only the stepping ends here. The states keep their time and enabled flag, so playback goes on
// from the same point when the component is enabled again.
void Animation::OnDisable() {
    AnimationSystem::Remove(systemId_);
    systemId_ = 0;
}

// The result points into states_, so adding a state can invalidate it.
AnimationState* Animation::GetState(std::string_view name) {
    for (int pass = 0; pass < 2; ++pass) {
        for (AnimationState& s : states_)
            if (s.name == name) return &s;
        BuildStates();  // clips assigned after Awake join here
    }
    return nullptr;
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
    for (const AnimationState& s : states_)
        if (s.name == name) return s.clip;
    return nullptr;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> c, std::string name) {
    if (!c) return;
    // Replacing a clip keeps the state's time, speed and enabled flag.
    for (AnimationState& s : states_) {
        if (s.name == name) {
            s.clip = std::move(c);
            return;
        }
    }
    AnimationState s;
    s.name = std::move(name);
    s.clip = std::move(c);
    s.wrapMode = wrapMode;
    states_.push_back(std::move(s));
}

bool Animation::Play() { return clip ? Play(clip->name) : false; }

bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    if (!target) {
        Debug::LogWarning("Animation: no clip \"" + std::string(name) + "\" on " + gameObject()->name());
        return false;
    }
    // Play also drops everything queued, which is why Advance has to save the queue around its own
    // call.
    for (AnimationState& s : states_) s.enabled = false;
    queue_.clear();
    target->enabled = true;
    target->time = 0.0f;
    target->justStarted = true;
    // Time 0 is shown at once; its events fire with the first step.
    ClipPlayback::Sample(*gameObject(), *target->clip, 0.0f);
    return true;
}

void Animation::PlayQueued(std::string_view name) {
    if (!GetState(name)) return;
    if (!isPlaying()) {
        Play(name);
        return;
    }
    queue_.emplace_back(name);
}

void Animation::Stop() {
    for (AnimationState& s : states_) {
        s.enabled = false;
        s.time = 0.0f;
    }
    queue_.clear();
}

// Unlike Stop(), this leaves the queue alone: if nothing else is playing, the next Advance starts
// the first queued name.
void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0.0f;
    }
}

void Animation::Rewind() {
    for (AnimationState& s : states_) s.time = 0.0f;
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = GetState(name)) s->time = 0.0f;
}

bool Animation::isPlaying() const {
    for (const AnimationState& s : states_)
        if (s.enabled) return true;
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    for (const AnimationState& s : states_)
        if (s.name == name) return s.enabled;
    return false;
}

// A disabled state with a time above zero is written too, so a pose can be shown by setting the
// time alone. Where states write the same property, the later one in states_ wins.
void Animation::Sample() {
    for (const AnimationState& s : states_)
        if (s.clip && (s.enabled || s.time > 0.0f))
            ClipPlayback::Sample(*gameObject(), *s.clip,
                                 s.clip->WrapTime(std::max(0.0f, s.time), s.effectiveWrapMode()));
}

void Animation::Advance(float dt) {
    Ref<Animation> self = this;
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState& s = states_[i];
        if (!s.enabled || !s.clip) continue;
        // EventsBetween leaves out its lower bound, so a first step from exactly 0 would miss
        // events at time 0.
        const float from = s.justStarted ? -1e-6f : s.time;
        s.justStarted = false;
        s.time += dt * s.speed;
        const WrapMode mode = s.effectiveWrapMode();
        // ClampForever counts as looping here: it holds the last frame but stays enabled, and so
        // keeps queued clips waiting.
        const bool loops =
            mode == WrapMode::Loop || mode == WrapMode::PingPong || mode == WrapMode::ClampForever;
        const std::shared_ptr<AnimationClip> c = s.clip;  // an event may replace the clip
        ClipPlayback::FireEvents(*gameObject(), *c, from, s.time, mode);
        // A handler may have destroyed this component or its object, or added a state and so moved
        // the vector's storage. `s` must not be used past this point; the state is fetched again
        // by index.
        if (!self || gameObject()->IsDestroyed() || i >= states_.size()) return;
        AnimationState& now = states_[i];
        if (!now.enabled) continue;  // an event stopped it
        ClipPlayback::Sample(*gameObject(), *c, c->WrapTime(now.time, mode));
        // The last frame has just been written. With length 1, a step from 0.98 to 1.01 samples at
        // 1.0, then stops and resets the time to 0.
        if (!loops && now.time >= c->length) {
            now.enabled = false;
            now.time = 0.0f;
        }
    }
    if (!isPlaying() && !queue_.empty()) {
        const std::string next = queue_.front();
        queue_.erase(queue_.begin());
        // Play clears queue_, so the remaining names are put back afterwards: with "b" and "c"
        // queued, "b" starts and "c" stays.
        const std::vector<std::string> rest = queue_;
        Play(next);
        queue_ = rest;
    }
}

void Animation::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("clip", clip);
    v.Field("clips", clips);
    v.Field("playAutomatically", playAutomatically);
    v.Field("wrapMode", wrapMode);
    v.Field("unscaledTime", unscaledTime);
}
