/*
 * Applies a clip to an object tree in two independent steps. Sample finds the object behind each
 * binding's path and hands the evaluated value to AnimationBindings. FireEvents lets the clip pick
 * the events between two times and messages the root alone.
 */
#include "engine/anim/ClipPlayback.h"

#include "engine/anim/AnimationBindings.h"
#include "engine/core/GameObject.h"

namespace {

GameObject* Resolve(GameObject& root, const std::string& path) {
    if (path.empty()) return &root;
    Transform* t = root.transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace

void ClipPlayback::Sample(GameObject& root, const AnimationClip& clip, float clipTime) {
    // Resolve each path once per sample; consecutive curves usually share it.
    const std::string* lastPath = nullptr;
    GameObject* target = nullptr;
    for (const CurveBinding& c : clip.curves) {
        // A failed lookup is remembered too, as a null target, so its curves are skipped without
        // another search.
        if (!lastPath || *lastPath != c.path) {
            target = Resolve(root, c.path);
            lastPath = &c.path;
        }
        if (target) AnimationBindings::WriteFloat(*target, c.property, c.curve.Evaluate(clipTime));
    }
    for (const SpriteBinding& s : clip.sprites)
        if (GameObject* t = Resolve(root, s.path)) AnimationBindings::WriteSprite(*t, s.SpriteAt(clipTime));
}

void ClipPlayback::FireEvents(GameObject& root, const AnimationClip& clip, float from, float to,
                              WrapMode mode) {
    for (const AnimationEvent* e : clip.EventsBetween(from, to, mode)) {
        MessageArg arg;
        // Empty and zero count as unset: int 0 with float 1.5 sends 1.5.
        if (!e->stringParameter.empty()) {
            arg = e->stringParameter;
        } else if (e->intParameter != 0) {
            arg = e->intParameter;
        } else if (e->floatParameter != 0.0f) {
            arg = e->floatParameter;
        }
        root.SendMessage(e->functionName, arg);
        // A handler may destroy the root; the remaining events are then dropped.
        if (root.IsDestroyed()) return;
    }
}
