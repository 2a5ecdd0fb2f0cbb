#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/async/Coroutine.h"
#include "engine/events/EventListener.h"
#include "framework/ui/UIPanelTypes.h"

class AnimationClip;
class AudioClip;
class CanvasGroup;

// Base of every screen. The screen manager creates, opens, hides and closes screens; a screen
// supplies what happens inside: the hooks, its open sound and clips, its open parameters, its close
// callbacks and the input lock (the canvas group accepts input only while every bit 0 to 30 of
// `_interactable` is set).
class UIPanel : public EventListener {
    EVENT_LISTENER(UIPanel, EventListener) {}

    enum class InteractableMask {
        AnimationOpen = 0,
        AnimationClose = 1,
        Guide = 2,
        PanelOperation0 = 3,
        PanelOperation1 = 4,
        PanelOperation2 = 5,
        PanelOperation3 = 6,
        PanelOperation4 = 7
    };
    static constexpr int32_t kAllInteractable = 2147483647;

    UIPanelAttribute panelAttribute;
    UIPanelGroup panelGroup = UIPanelGroup::Scene;
    UIPanelBackHandle backHandleMode = UIPanelBackHandle::Trigger;
    float renderModelDepth = 0.0f;
    std::shared_ptr<AudioClip> openAudio;
    std::shared_ptr<AnimationClip> openAnim;
    std::shared_ptr<AnimationClip> closeAnim;

    const OpenParams& args() const { return _openParams; }
    // Open parameter `index` as T: T{} when it is missing, T{} and an error line when it is of
    // another type (a screen opened with the wrong parameters shows defaults instead of failing).
    template <class T>
    T Arg(size_t index) const {
        if (index >= _openParams.size()) return T{};
        try {
            return _openParams[index].As<T>();
        } catch (const EventArgMismatch& e) {
            ReportBadArg(index, e.what());
            return T{};
        }
    }
    void SetOpenParams(std::function<void()> onClose, OpenParams params);
    void StartOpenSequence();
    void StartCloseSequence(std::function<void()> endAction, bool playCloseAnimation);
    // Asks the manager to close this screen's class, animated, without the close stack. Only the
    // registered instance does: one that is already closing leaves a newer instance alone.
    void ClosePanel();
    void SetInteractable(bool on, int bit);
    void SetInteractable(bool on, InteractableMask bit) { SetInteractable(on, static_cast<int>(bit)); }
    int32_t interactableMask() const { return _interactable; }
    CanvasGroup* canvasGroup() const;

    // Raised at the start of every close.
    int SubscribeCloseAction(std::function<void()> callback);
    void UnsubscribeCloseAction(int id);

    // The class the manager registered this screen as.
    const PanelType& panelType() const { return panelType_; }
    // Open sequences run on this instance so far (a hide that ends checks it was not reopened).
    int openCount() const { return openCount_; }

    virtual void OnButtonBackClicked() { ClosePanel(); }

    void VisitFields(FieldVisitor& v) override;

protected:
    virtual Coroutine StartOpenAnimation();
    virtual Coroutine StartCloseAnimation(std::function<void()> endAction);
    virtual void OnOpen() {}
    virtual void OnOpenEnd() {}
    virtual void OnClose() {}
    virtual void OnCloseEnd() {}

    void Awake() override;

private:
    friend class UIManager;
    // The end of the close routine: the on-close callback, input back, the end action, OnCloseEnd.
    void FinishClose(const std::function<void()>& endAction);
    void ReportBadArg(size_t index, const char* why) const;

    std::function<void()> _closeAction;
    OpenParams _openParams;
    int32_t _interactable = kAllInteractable;
    std::vector<std::pair<int, std::function<void()>>> closeActions_;
    int nextCloseActionId_ = 1;
    PanelType panelType_;
    int openCount_ = 0;
};
