#pragma once

#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/RectLayout.h"

class RectTransform;

// Overlay canvases draw over everything; camera canvases are drawn after the world too, by the
// camera named in `worldCamera` (UI space is screen space in both, so they lay out alike).
enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// Sorting layers by name, in drawing order. "Default" is always there.
struct SortingLayer {
    static int GetLayerValueFromName(std::string_view name);  // unknown names sort as Default
    static void SetLayers(std::vector<std::string> namesInOrder);
};

// A root of UI drawing. A root canvas fills the screen (its rectangle is the screen, scaled by a
// canvas scaler when there is one); a nested canvas is part of its parent's drawing unless it
// overrides sorting, in which case it draws by its own sorting layer and order.
class Canvas : public MonoBehaviour {
public:
    // Depth of the UI's screen pass: above any camera.
    static constexpr float kScreenPassDepth = 1000.0f;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Object> worldCamera;
    float planeDistance = 100.0f;
    bool overrideSorting = false;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Pixels per canvas unit of the root canvas.
    float scaleFactor() const;
    int sortingLayerID() const { return SortingLayer::GetLayerValueFromName(sortingLayerName); }
    // True when this canvas starts a drawing unit of its own (a root, or overriding sorting).
    bool drawsOnItsOwn() const { return isRootCanvas() || overrideSorting; }
    RectTransform* rectTransform() const;

    // The screen UI space maps to: the display's canvas when one is open, else the screen.
    static Vector2 ScreenSize();
    // Tests fix the screen size; (0, 0) restores the default.
    static void SetScreenSizeOverride(Vector2 size);

    // Every enabled canvas, in the order they were enabled.
    static const std::vector<Canvas*>& all();
    // Root canvases take the screen size, layout groups arrange their children and rect
    // transforms catch up with direct moves. Runs before the event system and before drawing.
    static void ForceUpdateCanvases();

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitToScreen();
    uint64_t enableOrder_ = 0;
    friend struct CanvasOrder;
};

// Scales a root canvas with the screen: the canvas is `referenceResolution.y` units high (720)
// and as wide as the screen's aspect gives; `matchWidthOrHeight` 0 matches the width instead.
class CanvasScaler : public MonoBehaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{CanvasMetrics::kDesignWidth, CanvasMetrics::kDesignHeight};
    float matchWidthOrHeight = 1.0f;
    float scaleFactor = 1.0f;  // for ConstantPixelSize

    // Pixels per canvas unit for a screen of `screen` pixels.
    float ScaleFor(Vector2 screen) const;

    void VisitFields(FieldVisitor& v) override;
};
