/*
 * Builds tweens that animate a transform's position, rotation or scale. Most pair a getter with a
 * setter, bind both to the transform through On and leave the rest to TweenTo; path moves use
 * their own tween class. The tweens built here carry the target made by TweenTargetOf, so they can
 * be found by the object's pointer and can tell when the object is gone.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/log/Debug.h"

namespace {

// A getter/setter pair bound to a transform through a weak handle.
template <class T, class Get, class Set>
std::shared_ptr<Tweener<T>> On(Transform* t, T to, float duration, Get get, Set set) {
    // A null transform still goes on to TweenTo after the warning. Its target has a null key,
    // which the manager's search by key never matches.
    if (!t) Debug::LogWarning("Tween: no transform to tween");
    Ref<Transform> ref = t;
    return TweenTo<T>([ref, get] { return get(*ref.get()); }, [ref, set](const T& v) { set(*ref.get(), v); },
                      to, duration, TweenTargetOf(t));
}

// Moves a transform along a path that begins where the transform stands when the tween starts, not
// where it stood when the tween was made. Startup therefore builds the path late, and Apply only
// samples it.
class PathTweener : public Tween {
public:
    PathTweener(Ref<Transform> t, bool local, std::vector<Vector3> points, float duration, PathType type,
                int res)
        : Tween(duration), t_(t), local_(local), points_(std::move(points)), type_(type), resolution_(res) {}

protected:
    void Startup() override {
        std::vector<Vector3> all;
        // The current position goes in front: at P with waypoints A and B, the path is P, A, B. It
        // is read in the same space that Apply writes to.
        if (Transform* t = t_.get()) all.push_back(local_ ? t->localPosition() : t->position());
        all.insert(all.end(), points_.begin(), points_.end());
        path_ = TweenPath(std::move(all), type_, resolution_);
    }
    void Apply(float easedT, int) override {
        Transform* t = t_.get();
        if (!t || !target().IsAlive()) return;
        const Vector3 p = path_.PointAt(easedT);
        if (local_) {
            t->SetLocalPosition(p);
        } else {
            t->SetPosition(p);
        }
    }

private:
    Ref<Transform> t_;
    bool local_;
    std::vector<Vector3> points_;
    PathType type_;
    int resolution_;
    TweenPath path_;
};

TweenPtr Rotation(Transform* t, Vector3 toEuler, float duration, RotateMode mode, bool local) {
    auto getQ = [local](Transform& x) { return local ? x.localRotation() : x.rotation(); };
    auto setQ = [local](Transform& x, Quaternion q) {
        if (local) {
            x.SetLocalRotation(q);
        } else {
            x.SetRotation(q);
        }
    };
    switch (mode) {
        case RotateMode::Fast:
            // Blending rotations loses whole turns: from 0 to 270 degrees about one axis this goes
            // 90 degrees the other way.
            return On<Quaternion>(t, Quaternion::Euler(toEuler), duration, getQ,
                                  [setQ](Transform& x, const Quaternion& q) { setQ(x, q); });
        case RotateMode::FastBeyond360:
            // Each angle is blended as a plain number, so 0 to 360 passes through 180, and a start
            // read as 350 goes down 340 degrees to reach 10.
            return On<Vector3>(
                t, toEuler, duration,
                [local](Transform& x) { return local ? x.localEulerAngles() : x.eulerAngles(); },
                [local](Transform& x, const Vector3& e) {
                    if (local) {
                        x.SetLocalEulerAngles(e);
                    } else {
                        x.SetEulerAngles(e);
                    }
                });
        case RotateMode::LocalAxisAdd:
        case RotateMode::WorldAxisAdd: {
            // Tween the added angles from zero; the rotation is the start rotation turned by them.
            auto start = std::make_shared<Quaternion>(Quaternion::identity);
            const bool world = mode == RotateMode::WorldAxisAdd;
            Ref<Transform> ref = t;
            // The getter stores the start rotation as a side effect and the setter reads it, so
            // the two share one quaternion. The getter has to run before the first write; until
            // then the stored value is identity.
            auto tw = TweenTo<Vector3>(
                [ref, start, getQ] {
                    *start = getQ(*ref.get());
                    return Vector3::zero;
                },
                [ref, start, setQ, world](const Vector3& e) {
                    // Each write turns the stored start, not the current rotation, so steps do not
                    // add up. A turn on the left is about the axes of the space being read, on the
                    // right about the object's own axes.
                    setQ(*ref.get(), world ? Quaternion::Euler(e) * *start : *start * Quaternion::Euler(e));
                },
                toEuler, duration, TweenTargetOf(t));
            return tw;
        }
    }
    return nullptr;
}

}  // namespace

TweenTarget TweenTargetOf(const Object* object) {
    // The raw pointer serves only as a key to compare; the ref tells whether the object still
    // exists, so a new object at a reused address does not match an old tween. A null object
    // counts as gone, unlike a target with no alive function.
    ObjectRef ref = object;
    return TweenTarget{object, [ref] { return static_cast<bool>(ref); }};
}

Vector3Tween TweenMove(Transform* t, Vector3 to, float d) {
    return On<Vector3>(
        t, to, d, [](Transform& x) { return x.position(); },
        [](Transform& x, const Vector3& v) { x.SetPosition(v); });
}

FloatTween TweenMoveX(Transform* t, float to, float d) {
    return On<float>(
        t, to, d, [](Transform& x) { return x.position().x; },
        [](Transform& x, const float& v) {
            // Reads the whole position afresh on each write and replaces one axis, so tweens on
            // the other axes can run at the same time without undoing each other.
            Vector3 p = x.position();
            p.x = v;
            x.SetPosition(p);
        });
}

FloatTween TweenMoveY(Transform* t, float to, float d) {
    return On<float>(
        t, to, d, [](Transform& x) { return x.position().y; },
        [](Transform& x, const float& v) {
            Vector3 p = x.position();
            p.y = v;
            x.SetPosition(p);
        });
}

FloatTween TweenMoveZ(Transform* t, float to, float d) {
    return On<float>(
        t, to, d, [](Transform& x) { return x.position().z; },
        [](Transform& x, const float& v) {
            Vector3 p = x.position();
            p.z = v;
            x.SetPosition(p);
        });
}

Vector3Tween TweenLocalMove(Transform* t, Vector3 to, float d) {
    return On<Vector3>(
        t, to, d, [](Transform& x) { return x.localPosition(); },
        [](Transform& x, const Vector3& v) { x.SetLocalPosition(v); });
}

FloatTween TweenLocalMoveX(Transform* t, float to, float d) {
    return On<float>(
        t, to, d, [](Transform& x) { return x.localPosition().x; },
        [](Transform& x, const float& v) {
            Vector3 p = x.localPosition();
            p.x = v;
            x.SetLocalPosition(p);
        });
}

FloatTween TweenLocalMoveY(Transform* t, float to, float d) {
    return On<float>(
        t, to, d, [](Transform& x) { return x.localPosition().y; },
        [](Transform& x, const float& v) {
            Vector3 p = x.localPosition();
            p.y = v;
            x.SetLocalPosition(p);
        });
}

FloatTween TweenLocalMoveZ(Transform* t, float to, float d) {
    return On<float>(
        t, to, d, [](Transform& x) { return x.localPosition().z; },
        [](Transform& x, const float& v) {
            Vector3 p = x.localPosition();
            p.z = v;
            x.SetLocalPosition(p);
        });
}

Vector3Tween TweenScale(Transform* t, Vector3 to, float d) {
    return On<Vector3>(
        t, to, d, [](Transform& x) { return x.localScale(); },
        [](Transform& x, const Vector3& v) { x.SetLocalScale(v); });
}

Vector3Tween TweenScale(Transform* t, float to, float d) { return TweenScale(t, Vector3{to, to, to}, d); }

TweenPtr TweenRotate(Transform* t, Vector3 toEuler, float d, RotateMode mode) {
    return Rotation(t, toEuler, d, mode, false);
}

TweenPtr TweenLocalRotate(Transform* t, Vector3 toEuler, float d, RotateMode mode) {
    return Rotation(t, toEuler, d, mode, true);
}

TweenPtr TweenPathMove(Transform* t, std::vector<Vector3> waypoints, float d, PathType type, PathMode,
                       int res) {
    // Made without TweenTo, so the target has to be set and the tween handed to the manager here;
    // without Add nothing would step it.
    auto tw = std::make_shared<PathTweener>(t, false, std::move(waypoints), d, type, res);
    tw->SetTarget(TweenTargetOf(t));
    return TweenManager::Add(tw);
}

TweenPtr TweenLocalPathMove(Transform* t, std::vector<Vector3> waypoints, float d, PathType type, PathMode,
                            int res) {
    auto tw = std::make_shared<PathTweener>(t, true, std::move(waypoints), d, type, res);
    tw->SetTarget(TweenTargetOf(t));
    return TweenManager::Add(tw);
}
