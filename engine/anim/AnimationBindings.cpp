/*
 * Looks up the function that writes an animated property by the property's name, with one separate
 * slot for sprites. The transform properties and "active" are put in when the registry is first
 * used; other code adds its own through the Register calls. The Write calls return false when no
 * writer is registered, and otherwise pass on the writer's result.
 */
#include "engine/anim/AnimationBindings.h"

#include <map>

#include "engine/core/GameObject.h"

namespace {

struct Registry {
    // std::less<> lets WriteFloat search with a string_view without building a string.
    std::map<std::string, AnimationBindings::FloatWriter, std::less<>> floats;
    AnimationBindings::SpriteWriter sprite;
};

Registry& R() {
    // Built on first use, so registering from another file's static initializer works whatever the
    // initialization order.
    static Registry r = [] {
        Registry reg;
        const char* axes[] = {"x", "y", "z"};
        for (int i = 0; i < 3; ++i) {
            reg.floats[std::string("localPosition.") + axes[i]] = [i](GameObject& g, float v) {
                // Reads the whole vector and replaces one component, so a curve on x leaves y and
                // z as they were.
                Vector3 p = g.transform()->localPosition();
                p[i] = v;
                g.transform()->SetLocalPosition(p);
                return true;
            };
            reg.floats[std::string("localScale.") + axes[i]] = [i](GameObject& g, float v) {
                Vector3 s = g.transform()->localScale();
                s[i] = v;
                g.transform()->SetLocalScale(s);
                return true;
            };
            reg.floats[std::string("localEulerAngles.") + axes[i]] = [i](GameObject& g, float v) {
                Vector3 e = g.transform()->localEulerAngles();
                e[i] = v;
                g.transform()->SetLocalEulerAngles(e);
                return true;
            };
        }
        reg.floats["active"] = [](GameObject& g, float v) {
            const bool on = v > 0.5f;
            // Curves write at every sample; the check keeps an unchanged value from calling
            // SetActive again.
            if (g.activeSelf() != on) g.SetActive(on);
            return true;
        };
        return reg;
    }();
    return r;
}

}  // namespace

void AnimationBindings::RegisterFloat(std::string property, FloatWriter writer) {
    // A second registration under the same name replaces the first.
    R().floats[std::move(property)] = std::move(writer);
}

void AnimationBindings::RegisterSprite(SpriteWriter writer) { R().sprite = std::move(writer); }

bool AnimationBindings::WriteFloat(GameObject& target, std::string_view property, float value) {
    auto it = R().floats.find(property);
    return it != R().floats.end() && it->second(target, value);
}

bool AnimationBindings::WriteSprite(GameObject& target, const std::string& spriteName) {
    return R().sprite && R().sprite(target, spriteName);
}
