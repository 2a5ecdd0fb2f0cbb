/*
 * Sizes root canvases to the screen and brings the transforms below them up to date. Enabled
 * canvases sit in one static list, filled by OnEnable and emptied by OnDisable, which
 * ForceUpdateCanvases walks. For each root it fits the canvas, then runs layout groups from the
 * top down, then syncs every rect transform, since each step relies on the sizes set by the one
 * before. The first canvas to be enabled also hooks UI drawing into the render pipeline.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Display.h"
#include "engine/render/RenderPipeline.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasScaler);

namespace {

std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> list;
    return list;
}

std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names{"Default"};
    return names;
}

// Only a width above zero switches the override on, as ScreenSize tests x alone.
Vector2& ScreenOverride() {
    static Vector2 size{0.0f, 0.0f};
    return size;
}

uint64_t NextEnableOrder() {
    static uint64_t n = 0;
    return ++n;
}

// `parentRect` is the rectangle of t's parent (zero when that is no rect transform), handed down
// so that no node climbs to the root for it.
void SyncTree(Transform* t, const Rect& parentRect) {
    // Stays zero when t has no RectTransform, so its children are laid out against an empty parent
    // rectangle.
    Rect own{0.0f, 0.0f, 0.0f, 0.0f};
    if (auto* rt = dynamic_cast<RectTransform*>(t)) {
        rt->SyncWithin(parentRect);
        own = rt->RectWithin(parentRect);
    }
    for (Transform* c : t->children()) SyncTree(c, own);
}

// Layout groups arrange children before the children's own groups arrange theirs.
void LayoutTree(Transform* t) {
    GameObject* go = t->gameObject();
    // An inactive object takes its whole subtree out of layout; SyncTree makes no such test and
    // visits those nodes too.
    if (!go->activeSelf()) return;
    for (LayoutGroup* g : go->GetComponents<LayoutGroup>())
        if (g->isActiveAndEnabled()) g->SetLayout();
    for (Transform* c : t->children()) LayoutTree(c);
}

}  // namespace

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& names = LayerNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return 0;
}

// A list without "Default" gets it in front: {"Back", "Front"} gives Default 0, Back 1, Front 2. A
// list that already has it keeps its order.
void SortingLayer::SetLayers(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end())
        names.insert(names.begin(), "Default");
    LayerNames() = std::move(names);
}

// Looks only at ancestors, and disabled canvases there do not count, so disabling a parent canvas
// can turn a nested one into a root.
bool Canvas::isRootCanvas() const {
    for (Transform* p = transform()->parent(); p; p = p->parent())
        for (Canvas* c : p->gameObject()->GetComponents<Canvas>())
            if (c->enabled()) return false;
    return true;
}

// Overwrites the result at each enabled canvas on the way up, so the outermost one wins.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (Transform* p = transform()->parent(); p; p = p->parent())
        for (Canvas* c : p->gameObject()->GetComponents<Canvas>())
            if (c->enabled()) root = c;
    return root;
}

// The scaler is looked up on the root, so a nested canvas reports its root's factor and a scaler
// of its own has no say.
float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (const auto* scaler = root->GetComponent<CanvasScaler>())
        if (scaler->enabled()) return scaler->ScaleFor(ScreenSize());
    return 1.0f;
}

RectTransform* Canvas::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

Vector2 Canvas::ScreenSize() {
    if (ScreenOverride().x > 0.0f) return ScreenOverride();
    if (Display* d = Display::current())
        return {static_cast<float>(d->canvasWidth()), static_cast<float>(d->canvasHeight())};
    return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

void Canvas::SetScreenSizeOverride(Vector2 size) { ScreenOverride() = size; }

const std::vector<Canvas*>& Canvas::all() { return Enabled(); }

void Canvas::OnEnable() {
    // The UI is drawn after every camera, as the last screen pass of the frame.
    static const bool drawn [[maybe_unused]] = [] {
        // This initializer runs on the first enable only, so the pass is added once however many
        // canvases follow.
        RenderPipeline::AddRecordedPass(kScreenPassDepth,
                                        [](SDL_Renderer* r, DrawList& out) { UIRenderer::Record(r, out); });
        return true;
    }();
    enableOrder_ = NextEnableOrder();
    Enabled().push_back(this);
    // Fitted at once, so the size is right before the next ForceUpdateCanvases.
    if (isRootCanvas()) FitToScreen();
}

void Canvas::OnDisable() { std::erase(Enabled(), this); }

void Canvas::FitToScreen() {
    RectTransform* rt = rectTransform();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    const Vector2 screen = ScreenSize();
    const float scale = scaleFactor();
    // With both anchors at one point, the size delta is the whole size. A 1920 x 1080 screen at
    // scale 1.5 gives a 1280 x 720 rectangle, and the local scale of 1.5 stretches it back over
    // the screen.
    rt->SetAnchorMin(Vector2::zero);
    rt->SetAnchorMax(Vector2::zero);
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta({screen.x / scale, screen.y / scale});
    rt->SetLocalScale({scale, scale, scale});
    rt->SetLocalRotation(Quaternion::identity);
    // A root canvas lives in screen space whatever its parent: place its centre on the screen's.
    rt->SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
}

void Canvas::ForceUpdateCanvases() {
    // Copied, because enabling or disabling a canvas during the update changes the shared list.
    const std::vector<Canvas*> canvases = Enabled();
    for (Canvas* c : canvases) {
        // Nested canvases are skipped here, as the walk from their root reaches them.
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        c->FitToScreen();
        LayoutTree(c->transform());
        const RectTransform* rt = c->rectTransform();
        SyncTree(c->transform(), rt ? rt->parentRect() : Rect{0.0f, 0.0f, 0.0f, 0.0f});
    }
}

void Canvas::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("renderMode", renderMode);
    v.Field("worldCamera", worldCamera);
    v.Field("planeDistance", planeDistance);
    v.Field("overrideSorting", overrideSorting);
    v.Field("sortingOrder", sortingOrder);
    v.Field("sortingLayerName", sortingLayerName);
}

float CanvasScaler::ScaleFor(Vector2 screen) const {
    // Falling back to 1 keeps a zero factor out of the division in FitToScreen.
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (screen.x <= 0.0f || screen.y <= 0.0f || referenceResolution.x <= 0.0f ||
        referenceResolution.y <= 0.0f)
        return 1.0f;
    // Blend the width and height ratios in log space, as the usual scaler does.
    const float w = std::log2(screen.x / referenceResolution.x);
    const float h = std::log2(screen.y / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // With a 1000 x 500 reference and a 2000 x 2000 screen, w is 1 and h is 2. A match of 0 gives
    // 2, a match of 1 gives 4, and 0.5 gives 2^1.5, about 2.83.
    return std::exp2(w + (h - w) * m);
}

void CanvasScaler::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("uiScaleMode", uiScaleMode);
    v.Field("referenceResolution", referenceResolution);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
    v.Field("scaleFactor", scaleFactor);
}
