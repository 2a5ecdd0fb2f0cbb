#pragma once
#include <typeindex>

#include "engine/events/EventListener.h"
#include "framework/events/EventCatalogue.h"

// The home scene's banner and back key.
class HomeScene : public EventListener {
    EVENT_LISTENER(HomeScene, EventListener) { bind.On(UIEvent::PanelClose, &HomeScene::OnPanelClose); }

    // True until the first home scene of the run has started.
    static inline bool firstLoad = true;

    void OnPanelClose(std::type_index panel);

protected:
    void Start() override;
    void Update() override;

private:
    static void ShowBannerWhenHidden();
};
