#pragma once

#include "engine/tween/TransformTweens.h"

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

// Tweens of UI properties; like the transform tweens, each targets its object (kill or complete
// them through its pointer) and stops writing once the object is gone.
using Vector2Tween = std::shared_ptr<Tweener<Vector2>>;
using ColorTween = std::shared_ptr<Tweener<Color>>;

Vector2Tween TweenAnchorPos(RectTransform* t, Vector2 to, float duration);
FloatTween TweenAnchorPosX(RectTransform* t, float to, float duration);
FloatTween TweenAnchorPosY(RectTransform* t, float to, float duration);
Vector3Tween TweenAnchorPos3D(RectTransform* t, Vector3 to, float duration);
Vector2Tween TweenSizeDelta(RectTransform* t, Vector2 to, float duration);
FloatTween TweenFade(CanvasGroup* group, float to, float duration);
FloatTween TweenFade(Graphic* graphic, float to, float duration);
ColorTween TweenColor(Graphic* graphic, Color to, float duration);
FloatTween TweenFillAmount(Image* image, float to, float duration);
