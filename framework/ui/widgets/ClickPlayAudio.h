#pragma once
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/EventInterfaces.h"

// Plays a sound once, at full volume, when its control is clicked; nothing when `audioName` is empty.
class ClickPlayAudio : public MonoBehaviour, public IPointerClickHandler {
public:
    std::string audioName;

    void OnPointerClick(PointerEventData& e) override;
    void VisitFields(FieldVisitor& v) override;
};

// Plays a sound by name for animation events and asset-bound controls (the "PlaySound" message
// with the sound's name).
class PlayAudioHandler : public MonoBehaviour {
public:
    void PlaySound(const std::string& name);
    bool ReceiveMessage(std::string_view method, const MessageArg& arg) override;
};
