#pragma once
#include <any>
#include <string>
#include <vector>

#include "engine/async/Coroutine.h"
#include "framework/singletons/Singletons.h"

// Minimal screen manager: the game logic opens its screens by name through here. No screen is
// built yet, so every open reports the missing screen asset and the flow carries on. The full
// manager (screen classes, layers, close stacks) replaces this one.
class UIManager : public PersistentSingleton<UIManager> {
public:
    using OpenParams = std::vector<std::any>;

    // "UI/<name>/<name>": every screen is filed under a folder of its own name.
    static std::string PanelPath(const std::string& panelName);

    // Logs "没有找到界面预制" + the asset path while no screen asset exists; returns whether a
    // screen opened.
    bool Open(const std::string& panelName, const OpenParams& openParams = {});
    // Opens after `seconds` of game time.
    void DelayOpen(const std::string& panelName, float seconds, OpenParams openParams = {});

    // Screens asked for so far, in order (what a developer tool or a test can look at).
    const std::vector<std::string>& openRequests() const { return openRequests_; }

private:
    Coroutine OpenLater(std::string panelName, float seconds, OpenParams openParams);
    std::vector<std::string> openRequests_;
};
