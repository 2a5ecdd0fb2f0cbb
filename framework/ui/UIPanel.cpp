/*
 * Runs the open and close sequences of a screen and keeps its input lock. SetOpenParams stores the
 * close callback that FinishClose later runs. The open sequence goes through hook, sound, clip and
 * open routine in that order; the close sequence calls OnClose and the subscribers first, then
 * ends through FinishClose or, without animation, directly. The open and close routines lock input
 * through separate bits of one mask, so releasing one does not lift a lock held by another.
 */
#include "framework/ui/UIPanel.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIManager.h"

REGISTER_COMPONENT(UIPanel);

void UIPanel::Awake() {
    // Every screen carries a canvas group: the input lock acts on it.
    if (!GetComponent<CanvasGroup>()) gameObject()->AddComponent<CanvasGroup>();
}

CanvasGroup* UIPanel::canvasGroup() const { return GetComponent<CanvasGroup>(); }

void UIPanel::SetOpenParams(std::function<void()> onClose, OpenParams params) {
    _closeAction = std::move(onClose);
    _openParams = std::move(params);
}

void UIPanel::SetInteractable(bool on, int bit) {
    // Bits wrap at 32, so bit 33 addresses bit 1 and the shift stays defined. From 2147483647,
    // clearing bit 1 gives 2147483645, and the group refuses input until that bit is set again.
    const uint32_t mask = 1u << (static_cast<unsigned>(bit) % 32u);
    uint32_t value = static_cast<uint32_t>(_interactable);
    value = on ? (value | mask) : (value & ~mask);
    _interactable = static_cast<int32_t>(value);
    if (CanvasGroup* g = canvasGroup()) g->interactable = _interactable == kAllInteractable;
}

int UIPanel::SubscribeCloseAction(std::function<void()> callback) {
    closeActions_.push_back({nextCloseActionId_, std::move(callback)});
    return nextCloseActionId_++;
}

void UIPanel::UnsubscribeCloseAction(int id) {
    std::erase_if(closeActions_, [id](const auto& e) { return e.first == id; });
}

void UIPanel::StartOpenSequence() {
    ++openCount_;
    OnOpen();
    if (openAudio) AudioManager::Instance()->PlaySound(openAudio->name(), false, 1.0f);
    if (openAnim)
        if (Animation* anim = GetComponent<Animation>()) {
            anim->AddClip(openAnim, openAnim->name);
            anim->Play(openAnim->name);
        }
    StartCoroutine(StartOpenAnimation());
}

Coroutine UIPanel::StartOpenAnimation() {
    SetInteractable(false, InteractableMask::AnimationOpen);
    SetInteractable(true, InteractableMask::AnimationOpen);
    OnOpenEnd();
    co_return;
}

void UIPanel::StartCloseSequence(std::function<void()> endAction, bool playCloseAnimation) {
    OnClose();
    // Callbacks run on a copy, since one that subscribes or unsubscribes would otherwise change
    // the vector under the loop; a callback removed during the loop is still called this time.
    const auto subscribers = closeActions_;
    for (const auto& [id, callback] : subscribers) callback();
    if (playCloseAnimation && !gameObject()->activeInHierarchy()) {
        // A hidden screen plays no clip and cannot run a routine: its close completes at once.
        SetInteractable(false, InteractableMask::AnimationClose);
        FinishClose(endAction);
    } else if (playCloseAnimation) {
        StartCoroutine(StartCloseAnimation(std::move(endAction)));
    } else {
        // _closeAction is not called on this path; OnClose and the SubscribeCloseAction callbacks
        // have already run.
        if (endAction) endAction();
        OnCloseEnd();
    }
}

Coroutine UIPanel::StartCloseAnimation(std::function<void()> endAction) {
    SetInteractable(false, InteractableMask::AnimationClose);
    Animation* anim = GetComponent<Animation>();
    // The wait needs both a clip and an Animation component; with either missing, the close
    // finishes without waiting.
    if (closeAnim && anim) {
        anim->AddClip(closeAnim, closeAnim->name);
        anim->Play(closeAnim->name);
        co_await WaitForSeconds{closeAnim->length};
    }
    FinishClose(endAction);
}

void UIPanel::FinishClose(const std::function<void()>& endAction) {
    if (_closeAction) _closeAction();
    // Unlocked before endAction, so an instance that stays alive is not left locked for its next
    // open.
    SetInteractable(true, InteractableMask::AnimationClose);
    if (endAction) endAction();
    OnCloseEnd();
}

void UIPanel::ClosePanel() {
    UIManager* manager = UIManager::Instance();
    if (manager->GetPanel(panelType_) == this) manager->Close(panelType_, false, true);
}

void UIPanel::ReportBadArg(size_t index, const char* why) const {
    Debug::LogError("[UIPanel] " + name() + ": open parameter " + std::to_string(index) + ": " + why);
}

void UIPanel::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("panelGroup", panelGroup);
    v.Field("backHandleMode", backHandleMode);
    v.Field("renderModelDepth", renderModelDepth);
    v.Field("openAudio", openAudio);
    v.Field("openAnim", openAnim);
    v.Field("closeAnim", closeAnim);
}
