#pragma once
#include "engine/events/EventListener.h"
#include "framework/events/EventCatalogue.h"

// On the table camera: switched off while a dialog is open, so the table is not drawn behind it.
class GameScenePoolCamera : public EventListener {
    EVENT_LISTENER(GameScenePoolCamera, EventListener) {
        bind.On(UIEvent::PanelOpen, &GameScenePoolCamera::OnPanelChange);
        bind.On(UIEvent::PanelClose, &GameScenePoolCamera::OnPanelChange);
    }

    void OnPanelChange();
};
