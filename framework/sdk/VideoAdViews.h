#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

// Shows `adValid` when a rewarded video is ready and `adInvilid` otherwise, checked when enabled;
// the invalid look answers a click with the "video_ad_invalid" toast.
class VideoAdValidCheck : public MonoBehaviour {
public:
    Ref<GameObject> adValid;
    Ref<GameObject> adInvilid;

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
};

class VideoAdInvalidClick : public MonoBehaviour, public IPointerClickHandler {
public:
    void OnPointerClick(PointerEventData& e) override;
};
