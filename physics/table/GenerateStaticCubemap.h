#pragma once

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/MonoBehaviour.h"

namespace Billiard {

// The table's environment image, baked by the table tool from `renderPosition`: six small views
// (+X, -X, +Y, -Y, +Z, -Z, left to right) that ball shading may use for its highlight.
class GenerateStaticCubemap : public MonoBehaviour {
public:
    Ref<Transform> renderPosition;
    std::shared_ptr<Sprite> cubemap;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace Billiard
