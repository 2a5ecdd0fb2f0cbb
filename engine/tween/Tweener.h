#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

// Linear blend used by property tweens; overload it for types that need another blend.
template <class T>
T TweenLerp(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

// Tweens one property from its value at start-up (read through the getter once the delay has run
// out) to `end`. The getter and setter are never called while the target is gone.
template <class T>
class Tweener : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    // `end` is an offset from the start value instead of an absolute value.
    std::shared_ptr<Tweener> SetRelative(bool relative = true) {
        relative_ = relative;
        return std::static_pointer_cast<Tweener>(shared_from_this());
    }
    // Starts from `from` instead of the value read at start-up.
    std::shared_ptr<Tweener> SetFrom(T from) {
        from_ = from;
        hasFrom_ = true;
        return std::static_pointer_cast<Tweener>(shared_from_this());
    }

    const T& startValue() const { return start_; }
    const T& endValue() const { return endResolved_; }

protected:
    void Startup() override {
        if (hasFrom_) {
            start_ = from_;
        } else if (target().IsAlive()) {
            start_ = getter_();
        }
        if constexpr (requires(T a) { a + a; }) {
            endResolved_ = relative_ ? start_ + end_ : end_;
        } else {
            endResolved_ = end_;
        }
    }

    void Apply(float easedT, int loopIndex) override {
        if (!target().IsAlive()) return;
        T value = TweenLerp(start_, endResolved_, easedT);
        if constexpr (requires(T a) { a + (a - a) * 1.0f; }) {
            if (loopIndex > 0) value = value + (endResolved_ - start_) * static_cast<float>(loopIndex);
        }
        setter_(value);
    }

private:
    Getter getter_;
    Setter setter_;
    T end_;
    T start_{};
    T endResolved_{};
    T from_{};
    bool relative_ = false;
    bool hasFrom_ = false;
};

#include "engine/tween/TweenManager.h"

// A tween of any property through a getter and a setter (a plain float, a colour, ...), playing.
template <class T>
std::shared_ptr<Tweener<T>> TweenTo(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter,
                                    T end, float duration, TweenTarget target = {}) {
    auto t = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
    t->SetTarget(std::move(target));
    return TweenManager::Add(t);
}
