#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stack>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Coroutine.h"
#include "engine/ui/Canvas.h"
#include "framework/events/EventCatalogue.h"
#include "framework/singletons/Singletons.h"
#include "framework/ui/UIPanel.h"

class AudioClip;

// Opens, closes, hides and finds every screen, by class: one instance per class under the
// persistent root canvas ("UI/Root/Canvas"), placed in its layer with a depth offset, announced on
// the bus (UIEvent PanelOpen with [class], PanelClose with [class, layer]).
class UIManager : public PersistentSingleton<UIManager> {
    EVENT_LISTENER(UIManager, ManagerBase) {
        bind.On(GameEventEnum::PlayerItemAward, &UIManager::OnItemAward);
    }

    static constexpr std::string_view canvasRootPath = "UI/Root/Canvas";

    // A waiting open (OpenQueued).
    struct UIPanelQueueData {
        PanelType panelType;
        UIPanelAttribute att;
        std::function<void()> onClose;
        OpenParams openParams;
    };

    template <class T>
    void Open(OpenParams params = {}) {
        Open(PanelType::Of<T>(), nullptr, nullptr, std::move(params));
    }
    template <class T>
    void Open(std::function<void()> onOpen, std::function<void()> onClose, OpenParams params = {}) {
        Open(PanelType::Of<T>(), std::move(onOpen), std::move(onClose), std::move(params));
    }
    void Open(const PanelType& type, OpenParams params = {}) {
        Open(type, nullptr, nullptr, std::move(params));
    }
    void Open(const PanelType& type, std::function<void()> onClose, OpenParams params) {
        Open(type, nullptr, std::move(onClose), std::move(params));
    }
    void Open(const PanelType& type, std::function<void()> onOpen, std::function<void()> onClose,
              OpenParams params);

    // By class name, for game logic that does not include the screen: the screen class must be
    // registered (REGISTER_PANEL); otherwise "没有找到界面预制" + "UI/<name>/<name>" is logged and
    // false returned.
    bool Open(const std::string& panelName, OpenParams params = {});
    void DelayOpen(const std::string& panelName, float seconds, OpenParams params = {});

    // Opens after `seconds` of game time (a frame-stepped routine on the manager).
    template <class T>
    void DelayOpen(float seconds, OpenParams params = {}) {
        StartCoroutine(DelayOpenRoutine(PanelType::Of<T>(), seconds, std::move(params)));
    }

    template <class T>
    void Close(bool pushToCloseStack = false, bool playCloseAnimation = true) {
        Close(PanelType::Of<T>(), pushToCloseStack, playCloseAnimation);
    }
    void Close(const PanelType& type, bool pushToCloseStack, bool playCloseAnimation);
    template <class T>
    void Hide() {
        Hide(PanelType::Of<T>());
    }
    void Hide(const PanelType& type);

    template <class T>
    T* GetPanel() const {
        return dynamic_cast<T*>(GetPanel(PanelType::Of<T>()));
    }
    UIPanel* GetPanel(const PanelType& type) const;
    UIPanel* GetPanel(std::string_view panelName) const;
    template <class T>
    bool GetIsDialogOpened(UIPanelGroup group) const {
        return IsRegisteredIn(PanelType::Of<T>(), group);
    }
    bool AnyDialogOpened() const;
    const std::vector<PanelType>& GetGroupPanelList(UIPanelGroup group) const;
    // The node itself or its nearest ancestor that carries a screen; null when there is none.
    static GameObject* GetRootNode(GameObject* node);

    void ShowTipMessage(const std::string& key, const std::vector<std::string>& values = {});
    void ShowGuideFoucsMask(GameObject* target);
    void OnItemAward(const EventArgs& args);

    template <class T>
    void OpenQueued(OpenParams params = {}) {
        OpenQueued(PanelType::Of<T>(), nullptr, std::move(params));
    }
    template <class T>
    void OpenQueued(std::function<void()> onClose, OpenParams params) {
        OpenQueued(PanelType::Of<T>(), std::move(onClose), std::move(params));
    }
    void OpenQueued(const PanelType& type, std::function<void()> onClose, OpenParams params);
    void UpdateQueuedPanel();
    void OpenStackedPanel(UIPanelGroup group);
    void OpenStackedPanel(UIPanelGroup group, std::function<void()> onClose, OpenParams params);
    // Call each frame: walks the screens from the top layer down when the back key went down.
    void UpdateKeyBack();
    void PlayAduioClip(const std::shared_ptr<AudioClip>& clip);
    void AttackToBaseCamera(Object*) {}
    void RemoveFromBaseCamera(Object*) {}

    GameObject* canvasRoot() const { return canvasRoot_.get(); }
    // Creates the root canvas from its asset the first time (screens do it when they open).
    void EnsureCanvasRoot();
    Canvas* canvas() const { return canvas_.get(); }
    size_t queuedCount() const { return panelQueued.size(); }

protected:
    void Awake() override;

private:
    struct Entry {
        PanelType type;
        Ref<UIPanel> panel;
    };
    bool IsRegisteredIn(const PanelType& type, UIPanelGroup group) const;
    const UIPanelAttribute* GetPanelAttribute(const PanelType& type) const;
    UIPanel* AddPanelWithAttribute(const PanelType& type, const UIPanelAttribute& att);
    void OpenWithAttribute(const PanelType& type, const UIPanelAttribute& att, std::function<void()> onOpen,
                           std::function<void()> onClose, OpenParams params);
    void Unregister(const PanelType& type);
    Coroutine DelayOpenRoutine(PanelType type, float seconds, OpenParams params);

    std::vector<Entry> panelMap;  // registration order is the enumeration order
    std::map<UIPanelGroup, std::vector<PanelType>> panelGroupList;
    std::map<UIPanelGroup, std::vector<PanelType>> panelGroupCloseStack;
    std::deque<UIPanelQueueData> panelQueued;
    Ref<GameObject> canvasRoot_;
    Ref<Canvas> canvas_;
};
