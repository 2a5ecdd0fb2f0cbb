/*
 * Builds tweens that read and write one UI property. Each public function gives On an object, an
 * end value, a duration and a small getter and setter; On wraps these so that they reach the
 * object through a Ref, and passes them to TweenTo with the object as target.
 */
#include "engine/ui/UITweens.h"

#include "engine/log/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// A null object logs a warning, and the tween is still built and returned. The closures do not
// test the Ref before using it, so they rely on the tween not calling them once its target is
// gone.
template <class T, class O, class Get, class Set>
std::shared_ptr<Tweener<T>> On(O* o, T to, float duration, Get get, Set set) {
    if (!o) Debug::LogWarning("Tween: nothing to tween");
    Ref<O> ref = o;
    return TweenTo<T>([ref, get] { return get(*ref.get()); }, [ref, set](const T& v) { set(*ref.get(), v); },
                      to, duration, TweenTargetOf(o));
}

}  // namespace

Vector2Tween TweenAnchorPos(RectTransform* t, Vector2 to, float d) {
    return On<Vector2>(
        t, to, d, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); });
}

FloatTween TweenAnchorPosX(RectTransform* t, float to, float d) {
    return On<float>(
        t, to, d, [](RectTransform& r) { return r.anchoredPosition().x; },
        [](RectTransform& r, const float& v) {
            // y is read at each write, not captured at the start, so a y tween running on the same
            // object keeps its progress.
            r.SetAnchoredPosition({v, r.anchoredPosition().y});
        });
}

FloatTween TweenAnchorPosY(RectTransform* t, float to, float d) {
    return On<float>(
        t, to, d, [](RectTransform& r) { return r.anchoredPosition().y; },
        [](RectTransform& r, const float& v) {
            r.SetAnchoredPosition({r.anchoredPosition().x, v});
        });
}

Vector3Tween TweenAnchorPos3D(RectTransform* t, Vector3 to, float d) {
    return On<Vector3>(
        t, to, d, [](RectTransform& r) { return r.anchoredPosition3D(); },
        [](RectTransform& r, const Vector3& v) { r.SetAnchoredPosition3D(v); });
}

Vector2Tween TweenSizeDelta(RectTransform* t, Vector2 to, float d) {
    return On<Vector2>(
        t, to, d, [](RectTransform& r) { return r.sizeDelta(); },
        [](RectTransform& r, const Vector2& v) { r.SetSizeDelta(v); });
}

FloatTween TweenFade(CanvasGroup* g, float to, float d) {
    return On<float>(
        g, to, d, [](CanvasGroup& c) { return c.alpha; },
        [](CanvasGroup& c, const float& v) { c.alpha = v; });
}

FloatTween TweenFade(Graphic* g, float to, float d) {
    // Writes only the alpha channel. TweenColor writes alpha too, so when both run on one graphic
    // the later write wins.
    return On<float>(
        g, to, d, [](Graphic& c) { return c.color.a; }, [](Graphic& c, const float& v) { c.color.a = v; });
}

ColorTween TweenColor(Graphic* g, Color to, float d) {
    return On<Color>(
        g, to, d, [](Graphic& c) { return c.color; }, [](Graphic& c, const Color& v) { c.color = v; });
}

FloatTween TweenFillAmount(Image* i, float to, float d) {
    return On<float>(
        i, to, d, [](Image& c) { return c.fillAmount; },
        [](Image& c, const float& v) { c.SetFillAmount(v); });
}
