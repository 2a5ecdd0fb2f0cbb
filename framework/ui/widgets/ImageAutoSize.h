#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector2.h"

// The box a dynamically set sprite is fitted into (see EngineExten::SetDynamicSprite): larger
// pictures shrink to fit keeping their aspect; with scaleToFit smaller ones grow to fit too.
class ImageAutoSize : public MonoBehaviour {
public:
    bool scaleToFit = false;
    Vector2 size{100.f, 40.f};

    void VisitFields(FieldVisitor& v) override;
};
