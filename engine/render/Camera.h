#pragma once
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/CameraView.h"

enum class CameraClearFlags { SolidColor = 2, Depth = 3, Nothing = 4 };

// An orthographic camera. It draws the renderers on the layers of its culling mask into its
// viewport `rect` (fractions of the canvas); enabled cameras draw in ascending `depth`, so a model
// preview camera with a higher depth draws over the table and over screen passes of lower depth.
// Screen points are canvas pixels with the origin at the bottom-left.
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    Rect rect{0, 0, 1, 1};

    Rect pixelRect() const;
    float aspect() const;
    // The camera as it stands now, for the mappings below.
    CameraView view() const;

    Vector3 WorldToScreenPoint(Vector3 world) const { return view().WorldToScreenPoint(world); }
    // `screen.z` is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return view().ScreenToWorldPoint(screen); }
    Ray ScreenPointToRay(Vector3 screen) const { return view().ScreenPointToRay(screen); }

    // The first enabled camera on an active object tagged "MainCamera"; null when there is none.
    static Camera* main();
    // Enabled cameras on active objects, in drawing order (depth, then creation).
    static std::vector<Camera*> allCameras();

    void VisitFields(FieldVisitor& v) override;
};
