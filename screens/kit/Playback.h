#pragma once
// Playing what a screen asset names: clips on its animation components and sounds by name.
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "framework/audio/AudioManager.h"

namespace kit {

// A sound the tuning asset or the screen asset names; an empty name plays nothing.
inline void PlayNamedSound(const std::string& name) {
    if (!name.empty()) AudioManager::Instance()->PlaySound(name);
}

// The component's default clip from its start; nothing without a component.
inline void RewindAndPlay(Animation* anim) {
    if (!anim) return;
    anim->Rewind();
    anim->Play();
}

// `clip` from its start on `anim`, adding it first when the component does not hold it.
inline void PlayFromStart(Animation* anim, const std::shared_ptr<AnimationClip>& clip) {
    if (!anim || !clip) return;
    if (!anim->GetClip(clip->name)) anim->AddClip(clip, clip->name);
    anim->Rewind(clip->name);
    anim->Play(clip->name);
}

// Length of the component's default clip in seconds; 0 without one.
inline float DefaultClipLength(const Animation* anim) { return anim && anim->clip ? anim->clip->length : 0.0f; }

}  // namespace kit
