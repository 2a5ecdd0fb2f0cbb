#pragma once
#include "engine/core/MonoBehaviour.h"

class RectTransform;

// Moves its element sideways once, at creation, for very wide screens (at least twice as wide
// as high): `adjuestAnchoredPosXLandscape` there, `adjuestAnchoredPosXNormal` elsewhere.
class ElementScreenAdjuest : public MonoBehaviour {
public:
    bool adjuestAnchoredPosX = false;
    float adjuestAnchoredPosXNormal = 0.0f;
    float adjuestAnchoredPosXLandscape = 0.0f;
    Ref<RectTransform> rectTransform;

    // Integer quotient width / height above 1: 1920 x 1080 is not, 2400 x 1080 is.
    static bool IsLandscape(int screenWidth, int screenHeight);
    static bool isLandscape();

    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;
};
