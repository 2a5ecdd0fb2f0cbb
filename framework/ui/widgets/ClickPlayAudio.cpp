/*
 * Plays named sounds through AudioManager, either on a pointer click or on a "PlaySound" message.
 */
#include "framework/ui/widgets/ClickPlayAudio.h"

#include "engine/core/ComponentType.h"
#include "engine/core/FieldVisitor.h"
#include "framework/audio/AudioManager.h"

REGISTER_COMPONENT(ClickPlayAudio);
REGISTER_COMPONENT(PlayAudioHandler);

void ClickPlayAudio::OnPointerClick(PointerEventData&) {
    if (!audioName.empty()) AudioManager::Instance()->PlaySound(audioName, false, 1.0f);
}

void ClickPlayAudio::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("audioName", audioName);
}

void PlayAudioHandler::PlaySound(const std::string& name) { AudioManager::Instance()->PlaySound(name, false, 1.0f); }

bool PlayAudioHandler::ReceiveMessage(std::string_view method, const MessageArg& arg) {
    // Other messages go to the base class, which decides their result.
    if (method != "PlaySound") return MonoBehaviour::ReceiveMessage(method, arg);
    // A "PlaySound" message without a string argument plays nothing but still counts as handled.
    if (const auto* name = std::get_if<std::string>(&arg)) PlaySound(*name);
    return true;
}
