/*
 * Picks between two looks of a rewarded-video entry by asking the SDK for a ready ad each time the
 * component is enabled, and makes the not-ready look answer clicks.
 */
#include "framework/sdk/VideoAdViews.h"

#include "framework/sdk/HalverySDK.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(VideoAdValidCheck);
REGISTER_COMPONENT(VideoAdInvalidClick);

void VideoAdValidCheck::OnEnable() {
    const bool ready = HalverySDK::Instance()->HasRewardAd("default");
    if (GameObject* valid = adValid.get()) valid->SetActive(ready);
    if (GameObject* invalid = adInvilid.get()) {
        invalid->SetActive(!ready);
        // OnEnable can run many times, so the handler is added just once.
        if (!invalid->GetComponent<VideoAdInvalidClick>()) invalid->AddComponent<VideoAdInvalidClick>();
    }
}

void VideoAdValidCheck::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("adValid", adValid);
    v.Field("adInvilid", adInvilid);
}

void VideoAdInvalidClick::OnPointerClick(PointerEventData&) {
    UIManager::Instance()->ShowTipMessage("video_ad_invalid");
}
