#pragma once
// Small pieces the screens share: clips played by their asset, and two-look switches.
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace screen_parts {

// The clip on `anim` (added when the component does not hold it yet), or false when either is
// missing.
inline bool Hold(Animation* anim, const std::shared_ptr<AnimationClip>& clip) {
    if (!anim || !clip) return false;
    if (!anim->GetClip(clip->name)) anim->AddClip(clip, clip->name);
    return true;
}

// Plays `clip` from its start.
inline bool PlayFromStart(Animation* anim, const std::shared_ptr<AnimationClip>& clip) {
    if (!Hold(anim, clip)) return false;
    anim->Rewind(clip->name);
    return anim->Play(clip->name);
}

// Plays `clip` once what plays now has stopped.
inline void PlayAfter(Animation* anim, const std::shared_ptr<AnimationClip>& clip) {
    if (Hold(anim, clip)) anim->PlayQueued(clip->name);
}

// Poses the animated objects as `clip` leaves them at its end, without playing on.
inline void PoseAtEnd(Animation* anim, const std::shared_ptr<AnimationClip>& clip) {
    if (!PlayFromStart(anim, clip)) return;
    if (AnimationState* s = anim->GetState(clip->name)) s->SetNormalizedTime(1);
    anim->Sample();
    anim->Stop();
}

// Shows `on` exactly when `isOn`, `off` otherwise; either may be missing.
inline void ShowExactly(GameObject* on, GameObject* off, bool isOn) {
    if (on) on->SetActive(isOn);
    if (off) off->SetActive(!isOn);
}

}  // namespace screen_parts
