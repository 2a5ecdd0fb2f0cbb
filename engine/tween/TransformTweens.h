#pragma once

#include <memory>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweener.h"

// Rotation tweens: Fast takes the shortest way to the end rotation; FastBeyond360 blends the Euler
// angles, so (0, 0, 360) turns once all the way round; the AxisAdd modes add the angles to the
// start rotation about the local or world axes.
enum class RotateMode { Fast, FastBeyond360, LocalAxisAdd, WorldAxisAdd };

// The target of a tween on an engine object: killed and completed through the object's pointer
// (TweenManager::Kill(obj)), and treated as gone once the object is destroyed.
TweenTarget TweenTargetOf(const Object* object);

template <>
inline Quaternion TweenLerp<Quaternion>(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::SlerpUnclamped(a, b, t);
}

using Vector3Tween = std::shared_ptr<Tweener<Vector3>>;
using FloatTween = std::shared_ptr<Tweener<float>>;

Vector3Tween TweenMove(Transform* t, Vector3 to, float duration);
FloatTween TweenMoveX(Transform* t, float to, float duration);
FloatTween TweenMoveY(Transform* t, float to, float duration);
FloatTween TweenMoveZ(Transform* t, float to, float duration);
Vector3Tween TweenLocalMove(Transform* t, Vector3 to, float duration);
FloatTween TweenLocalMoveX(Transform* t, float to, float duration);
FloatTween TweenLocalMoveY(Transform* t, float to, float duration);
FloatTween TweenLocalMoveZ(Transform* t, float to, float duration);
Vector3Tween TweenScale(Transform* t, Vector3 to, float duration);
Vector3Tween TweenScale(Transform* t, float to, float duration);
TweenPtr TweenRotate(Transform* t, Vector3 toEuler, float duration, RotateMode mode = RotateMode::Fast);
TweenPtr TweenLocalRotate(Transform* t, Vector3 toEuler, float duration, RotateMode mode = RotateMode::Fast);

// Through `waypoints` from where the transform is when the tween starts.
TweenPtr TweenPathMove(Transform* t, std::vector<Vector3> waypoints, float duration,
                       PathType type = PathType::CatmullRom, PathMode mode = PathMode::Full3D,
                       int resolution = 10);
TweenPtr TweenLocalPathMove(Transform* t, std::vector<Vector3> waypoints, float duration,
                            PathType type = PathType::CatmullRom, PathMode mode = PathMode::Full3D,
                            int resolution = 10);
