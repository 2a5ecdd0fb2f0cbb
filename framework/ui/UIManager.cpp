/*
 * Creates, opens, hides and closes screens, and keeps track of which ones exist. panelMap ties a
 * type to its live object, while panelGroupList keeps the types of each group in the order they
 * were registered; both are filled in AddPanelWithAttribute and cleared in Unregister. The opening
 * calls end in OpenWithAttribute, which gets or builds the object, hands it its parameters and
 * starts its open sequence. Close unregisters at once and destroys the object later, whereas Hide
 * keeps it registered for reuse. Two further stores hold screens to open later: a queue that waits
 * for dialogs and a stack of closed types per group.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/assets/AssetManager.h"
#include "framework/ui/TipMessageUI.h"

REGISTER_COMPONENT(UIManager);

void UIManager::Awake() {
    // Indexing inserts an empty list, so each group has an entry before any screen is registered.
    for (UIPanelGroup g : EnumValues<UIPanelGroup>()) panelGroupList[g];
}

const UIPanelAttribute* UIManager::GetPanelAttribute(const PanelType& type) const {
    if (!type.hasAttribute) {
        Debug::LogError("没有找到类型 " + type.className +
                        " 的 UIPanelAttribute，界面类必须添加 UIPanelAttribute");
        return nullptr;
    }
    return &type.attribute;
}

void UIManager::EnsureCanvasRoot() {
    // After a failed load canvasRoot_ stays empty, so the next call tries again.
    if (canvasRoot_) return;
    GameObject* root = AssetManager::Instance()->StartLoadEntity(canvasRootPath);
    if (!root) {
        Debug::LogError("没有找到界面预制" + std::string(canvasRootPath));
        return;
    }
    canvasRoot_ = root;
    canvas_ = root->GetComponent<Canvas>();
    Object::DontDestroyOnLoad(root);
}

// Null means either that the type is not registered or that its object is gone while the entry
// remains; Close clears the latter.
UIPanel* UIManager::GetPanel(const PanelType& type) const {
    for (const Entry& e : panelMap)
        if (e.type == type) return e.panel.get();
    return nullptr;
}

UIPanel* UIManager::GetPanel(std::string_view name) const {
    for (const Entry& e : panelMap)
        if (UIPanel* p = e.panel.get(); p && p->panelAttribute.panelName == name) return p;
    return nullptr;
}

bool UIManager::IsRegisteredIn(const PanelType& type, UIPanelGroup group) const {
    auto it = panelGroupList.find(group);
    return it != panelGroupList.end() &&
           std::find(it->second.begin(), it->second.end(), type) != it->second.end();
}

bool UIManager::AnyDialogOpened() const {
    // Hidden dialogs stay registered, hence the test for being active. A dialog playing its close
    // sequence is already unregistered and does not count.
    for (const PanelType& t : GetGroupPanelList(UIPanelGroup::Dialog))
        if (UIPanel* p = GetPanel(t); p && p->gameObject()->activeInHierarchy()) return true;
    return false;
}

const std::vector<PanelType>& UIManager::GetGroupPanelList(UIPanelGroup group) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<PanelType> none;
    auto it = panelGroupList.find(group);
    return it == panelGroupList.end() ? none : it->second;
}

GameObject* UIManager::GetRootNode(GameObject* node) {
    // The search begins at the node itself and climbs, so the nearest enclosing screen wins; a
    // null node gives null.
    for (Transform* t = node ? node->transform() : nullptr; t; t = t->parent())
        if (t->gameObject()->GetComponent<UIPanel>()) return t->gameObject();
    return nullptr;
}

UIPanel* UIManager::AddPanelWithAttribute(const PanelType& type, const UIPanelAttribute& att) {
    // A registered screen, hidden or open, is reused: it keeps its object, depth and place in the
    // group list, and takes the new attribute.
    if (UIPanel* existing = GetPanel(type)) {
        existing->gameObject()->SetActive(true);
        existing->panelAttribute = att;
        return existing;
    }
    const std::string path = att.fullPath();
    std::shared_ptr<GameObject> prefab = Resources::Load<GameObject>(path);
    UIPanel* templatePanel = prefab ? prefab->GetComponent<UIPanel>() : nullptr;
    if (!templatePanel) {
        Debug::LogError("没有找到界面预制" + path);
        return nullptr;
    }
    EnsureCanvasRoot();
    // Read from the prefab, because the layer must be known before the object can be created under
    // it.
    const UIPanelGroup group = templatePanel->panelGroup;
    Transform* layer = canvasRoot_ ? canvasRoot_->transform()->Find(ToEnumStr(group) + "Panel") : nullptr;
    if (!layer && canvasRoot_) layer = canvasRoot_->transform();
    // The layer's depth so far: every screen registered there before this one, open or hidden.
    float depth = 0.0f;
    for (const PanelType& t : panelGroupList[group])
        if (UIPanel* p = GetPanel(t)) depth += p->renderModelDepth;
    GameObject* go = GameObject::Instantiate(prefab.get(), layer);
    UIPanel* panel = go ? go->GetComponent<UIPanel>() : nullptr;
    if (!panel) return nullptr;
    Vector3 lp = go->transform()->localPosition();
    // With two screens of depth 100 and 50 already in the group, the new one is placed at z =
    // -150.
    lp.z = -depth;
    go->transform()->SetLocalPosition(lp);
    panel->panelType_ = type;
    panelMap.push_back({type, panel});
    panelGroupList[group].push_back(type);
    panel->panelAttribute = att;
    return panel;
}

void UIManager::OpenWithAttribute(const PanelType& type, const UIPanelAttribute& att,
                                  std::function<void()> onOpen, std::function<void()> onClose,
                                  OpenParams params) {
    UIPanel* panel = AddPanelWithAttribute(type, att);
    if (!panel) return;
    // Parameters go in before the sequence starts, since a screen may read them in OnOpen, as
    // TipMessageUI does. If no panel could be made, neither callback is kept or run.
    panel->SetOpenParams(std::move(onClose), std::move(params));
    panel->StartOpenSequence();
    if (onOpen) onOpen();
    EventBus::Send(UIEvent::PanelOpen, type.type);
}

void UIManager::Open(const PanelType& type, std::function<void()> onOpen, std::function<void()> onClose,
                     OpenParams params) {
    const UIPanelAttribute* att = GetPanelAttribute(type);
    if (!att) return;
    OpenWithAttribute(type, *att, std::move(onOpen), std::move(onClose), std::move(params));
}

bool UIManager::Open(const std::string& panelName, OpenParams params) {
    const PanelType type = PanelTypes::Find(panelName);
    if (!type) {
        Debug::LogError("没有找到界面预制UI/" + panelName + "/" + panelName);
        return false;
    }
    Open(type, std::move(params));
    // A known name is not enough for true: the prefab may have failed to load, so the result
    // depends on a live panel.
    return GetPanel(type) != nullptr;
}

void UIManager::DelayOpen(const std::string& panelName, float seconds, OpenParams params) {
    // Resolved now, so an unknown name is logged at the call and not after the delay.
    const PanelType type = PanelTypes::Find(panelName);
    if (!type) {
        Debug::LogError("没有找到界面预制UI/" + panelName + "/" + panelName);
        return;
    }
    StartCoroutine(DelayOpenRoutine(type, seconds, std::move(params)));
}

// Parameters are taken by value because the coroutine outlives its caller's arguments while it
// waits.
Coroutine UIManager::DelayOpenRoutine(PanelType type, float seconds, OpenParams params) {
    co_await WaitForSeconds{seconds};
    Open(type, std::move(params));
}

// Goes through all groups because the panel, which knows its own group, may no longer exist.
void UIManager::Unregister(const PanelType& type) {
    std::erase_if(panelMap, [&](const Entry& e) { return e.type == type; });
    for (auto& [group, list] : panelGroupList) std::erase(list, type);
}

void UIManager::Close(const PanelType& type, bool pushToCloseStack, bool playCloseAnimation) {
    UIPanel* panel = GetPanel(type);
    if (!panel) {
        // A registered entry whose object went away with its scene is dropped quietly.
        Unregister(type);
        return;
    }
    const UIPanelGroup group = panel->panelGroup;
    // Done before the close sequence, so that opening the same type meanwhile builds a new object
    // instead of reusing the one about to be destroyed.
    Unregister(type);
    if (pushToCloseStack) panelGroupCloseStack[group].push_back(type);
    Ref<UIPanel> ref = panel;
    // Type and group are captured by value, so PanelClose can still be sent if the object has
    // vanished before the sequence ends.
    panel->StartCloseSequence(
        [ref, type, group] {
            if (UIPanel* p = ref.get()) Object::Destroy(p->gameObject());
            EventBus::Send(UIEvent::PanelClose, type.type, group);
        },
        playCloseAnimation);
}

void UIManager::Hide(const PanelType& type) {
    UIPanel* panel = GetPanel(type);
    if (!panel) return;
    const UIPanelGroup group = panel->panelGroup;
    Ref<UIPanel> ref = panel;
    Ref<UIManager> self = this;
    const int openCount = panel->openCount();
    panel->StartCloseSequence(
        [ref, self, type, openCount] {
            // Opened again or closed while the clip played: the newer request owns the object now.
            UIPanel* p = ref.get();
            if (!p || !self || self->GetPanel(type) != p || p->openCount() != openCount) return;
            p->gameObject()->SetActive(false);
        },
        true);
    // Sent without waiting for the callback, unlike in Close, where the event follows the end of
    // the sequence.
    EventBus::Send(UIEvent::PanelClose, type.type, group);
}

void UIManager::ShowTipMessage(const std::string& key, const std::vector<std::string>& values) {
    Debug::Log(key);
    if (TipMessageUI* tip = GetPanel<TipMessageUI>()) {
        tip->ShowMessage(key, values);
        return;
    }
    // The order matters: TipMessageUI::OnOpen reads the key as argument 0 and the values as
    // argument 1.
    Open<TipMessageUI>(OpenParams{key, values});
}

void UIManager::ShowGuideFoucsMask(GameObject* target) {
    const PanelType focus = PanelTypes::Find("GuideFoucsPanel");
    if (!focus) {
        Debug::LogError("UIManager: the focus screen GuideFoucsPanel is not part of this program");
        return;
    }
    Open(focus, OpenParams{target});
}

void UIManager::OnItemAward(const EventArgs& args) {
    const PanelType award = PanelTypes::Find("ItemAwardPanel");
    if (!award) {
        Debug::LogError("UIManager: the award screen ItemAwardPanel is not part of this program");
        return;
    }
    Open(award, args);
}

void UIManager::OpenQueued(const PanelType& type, std::function<void()> onClose, OpenParams params) {
    const UIPanelAttribute* att = GetPanelAttribute(type);
    if (!att) return;
    // The attribute is looked up and stored now, so a type without one never enters the queue.
    panelQueued.push_back({type, *att, std::move(onClose), std::move(params)});
}

void UIManager::UpdateQueuedPanel() {
    // Starts at most one screen per call, oldest first. With dialogs A and B queued, A opens and B
    // waits until A is closed or hidden.
    if (AnyDialogOpened() || panelQueued.empty()) return;
    UIPanelQueueData next = std::move(panelQueued.front());
    panelQueued.pop_front();
    OpenWithAttribute(next.panelType, next.att, nullptr, std::move(next.onClose), std::move(next.openParams));
}

void UIManager::OpenStackedPanel(UIPanelGroup group) { OpenStackedPanel(group, nullptr, {}); }

void UIManager::OpenStackedPanel(UIPanelGroup group, std::function<void()> onClose, OpenParams params) {
    std::vector<PanelType>& stack = panelGroupCloseStack[group];
    if (stack.empty()) {
        Debug::LogError("OpenStackedPanelError: group none stacked panel " + ToEnumStr(group));
        return;
    }
    const PanelType type = stack.back();
    // The last closed comes back first: after closing A and then B with pushToCloseStack, the
    // first call opens B and the next A. The stack holds types only, so the caller supplies fresh
    // parameters.
    stack.pop_back();
    Open(type, std::move(onClose), std::move(params));
}

void UIManager::UpdateKeyBack() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    std::vector<UIPanelGroup> groups = EnumValues<UIPanelGroup>();
    // Groups are tried from the last enum value to the first, and within a group the latest
    // registered screen comes first.
    for (auto g = groups.rbegin(); g != groups.rend(); ++g) {
        const std::vector<PanelType> list = GetGroupPanelList(*g);
        for (auto t = list.rbegin(); t != list.rend(); ++t) {
            UIPanel* p = GetPanel(*t);
            if (!p) continue;
            switch (p->backHandleMode) {
                case UIPanelBackHandle::Block:
                    return;
                case UIPanelBackHandle::Ignore:
                    // Continues the inner loop, so the key passes on to the next screen.
                    continue;
                case UIPanelBackHandle::Trigger:
                    // A screen that is not interactable still uses up the key: the return below
                    // runs either way, so nothing behind it reacts.
                    if (CanvasGroup* cg = p->canvasGroup(); cg && cg->interactable) p->OnButtonBackClicked();
                    return;
            }
        }
    }
}

void UIManager::PlayAduioClip(const std::shared_ptr<AudioClip>& clip) {
    EnsureCanvasRoot();
    if (!canvasRoot_ || !clip) return;
    AudioSource* source = canvasRoot_->GetComponent<AudioSource>();
    // The source is added on first use and sits on the canvas root, which survives scene changes.
    if (!source) source = canvasRoot_->AddComponent<AudioSource>();
    source->PlayOneShot(clip);
}
