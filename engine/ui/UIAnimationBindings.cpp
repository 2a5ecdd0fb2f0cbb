// The UI's properties for animation clips.
#include "engine/anim/AnimationBindings.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Applies f to the object's graphic and reports whether there was one, which becomes the binding's
// own result.
template <class F>
bool OnGraphic(GameObject& g, F f) {
    Graphic* graphic = g.GetComponent<Graphic>();
    if (graphic) f(*graphic);
    return graphic != nullptr;
}

// The lambda runs during static initialisation, so the bindings are registered without any
// explicit call; the bool only gives it something to initialise.
const bool registered [[maybe_unused]] = [] {
    for (int i = 0; i < 2; ++i) {
        const std::string axis = i == 0 ? "x" : "y";
        // The axis index is captured by value because the setter outlives the loop. It returns
        // false when the object's transform is not a RectTransform.
        AnimationBindings::RegisterFloat("anchoredPosition." + axis, [i](GameObject& g, float v) {
            auto* rt = dynamic_cast<RectTransform*>(g.transform());
            if (!rt) return false;
            Vector2 p = rt->anchoredPosition();
            // Only one component is replaced in the current value, so separate x and y curves do
            // not overwrite each other.
            p[i] = v;
            rt->SetAnchoredPosition(p);
            return true;
        });
        AnimationBindings::RegisterFloat("sizeDelta." + axis, [i](GameObject& g, float v) {
            auto* rt = dynamic_cast<RectTransform*>(g.transform());
            if (!rt) return false;
            Vector2 s = rt->sizeDelta();
            s[i] = v;
            rt->SetSizeDelta(s);
            return true;
        });
    }
    // A canvas group's alpha when the object has one, else its graphic's.
    AnimationBindings::RegisterFloat("alpha", [](GameObject& g, float v) {
        // The group wins: the graphic's own alpha is then left alone, while "color.a" below sets
        // it even when a group is present.
        if (CanvasGroup* group = g.GetComponent<CanvasGroup>()) {
            group->alpha = v;
            return true;
        }
        return OnGraphic(g, [v](Graphic& gr) { gr.color.a = v; });
    });
    AnimationBindings::RegisterFloat(
        "color.r", [](GameObject& g, float v) { return OnGraphic(g, [v](Graphic& gr) { gr.color.r = v; }); });
    AnimationBindings::RegisterFloat(
        "color.g", [](GameObject& g, float v) { return OnGraphic(g, [v](Graphic& gr) { gr.color.g = v; }); });
    AnimationBindings::RegisterFloat(
        "color.b", [](GameObject& g, float v) { return OnGraphic(g, [v](Graphic& gr) { gr.color.b = v; }); });
    AnimationBindings::RegisterFloat(
        "color.a", [](GameObject& g, float v) { return OnGraphic(g, [v](Graphic& gr) { gr.color.a = v; }); });
    AnimationBindings::RegisterFloat("fillAmount", [](GameObject& g, float v) {
        Image* image = g.GetComponent<Image>();
        if (image) image->SetFillAmount(v);
        return image != nullptr;
    });
    // Sprite keys name sprites by resource path.
    AnimationBindings::RegisterSprite([](GameObject& g, const std::string& name) {
        Image* image = g.GetComponent<Image>();
        if (!image) return false;
        // Comparing paths first avoids a resource lookup each time the same key is applied again.
        if (!image->sprite || image->sprite->path() != name) image->sprite = Resources::Load<Sprite>(name);
        return true;
    });
    return true;
}();

}  // namespace
