#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/MonoBehaviour.h"

// One clip of an Animation with its playback state.
class AnimationState {
public:
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float time = 0.0f;  // seconds played; past the length for looping clips
    float speed = 1.0f;
    bool enabled = false;  // playing
    WrapMode wrapMode = WrapMode::Default;
    bool justStarted = false;  // its first step also passes the events at time 0

    float length() const { return clip ? clip->length : 0.0f; }
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
    void SetNormalizedTime(float t) { time = t * length(); }
    WrapMode effectiveWrapMode() const;
};

// Plays clips by name on its object and the children the clips name by path. A clip that does
// not loop ends on its last frame and stops; looping clips run until stopped. Events of the clip
// call methods by name on this object's components as playback passes them.
class Animation : public MonoBehaviour {
public:
    std::shared_ptr<AnimationClip> clip;  // played at start with playAutomatically
    std::vector<std::shared_ptr<AnimationClip>> clips;
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;  // overrides the clips' own when set
    bool unscaledTime = false;

    // Plays the clip from its start (stopping the others). False when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    // Plays `name` once everything playing now has stopped.
    void PlayQueued(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    // Writes every playing clip at its current time without advancing it.
    void Sample();

    AnimationState* GetState(std::string_view name);
    AnimationState* operator[](std::string_view name) { return GetState(name); }
    std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    // One step of playback (the animation system calls it every frame).
    void Advance(float dt);

    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildStates();
    std::vector<AnimationState> states_;
    std::vector<std::string> queue_;
    int systemId_ = 0;
};
