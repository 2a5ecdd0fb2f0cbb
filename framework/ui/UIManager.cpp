#include "framework/ui/UIManager.h"

#include "engine/async/Coroutine.h"
#include "engine/log/Debug.h"

std::string UIManager::PanelPath(const std::string& panelName) { return "UI/" + panelName + "/" + panelName; }

bool UIManager::Open(const std::string& panelName, const OpenParams&) {
    openRequests_.push_back(panelName);
    Debug::LogError("没有找到界面预制" + PanelPath(panelName));
    return false;
}

// The routine belongs to the manager, which lives for the whole run.
Coroutine UIManager::OpenLater(std::string panelName, float seconds, OpenParams openParams) {
    co_await WaitForSeconds{seconds};
    Open(panelName, openParams);
}

void UIManager::DelayOpen(const std::string& panelName, float seconds, OpenParams openParams) {
    StartCoroutine(OpenLater(panelName, seconds, std::move(openParams)));
}
