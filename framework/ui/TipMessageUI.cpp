/*
 * Shows short notices one after another, each on its own clone of a hidden template. ShowMessage
 * puts a notice in queueMessage; Update takes one out when the interval has passed, and
 * SpawnOneMessageTween turns it into a running sequence held in tweenMessage. Each finished
 * sequence removes an entry through OnTweenCallback. The screen closes once both queues are empty,
 * so a notice still moving keeps it open.
 */
#include "framework/ui/TipMessageUI.h"

#include "engine/time/DateTime.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/localisation/TextMultipleLanguages.h"
#include "engine/ui/UITweens.h"
#include "framework/extensions/SystemExten.h"

REGISTER_COMPONENT(TipMessageUIItem);
REGISTER_COMPONENT(TipMessageUI);
REGISTER_PANEL(TipMessageUI);

void TipMessageUIItem::SetMessage(const std::string& key, const std::vector<std::string>& replaces) {
    if (TextMultipleLanguages* t = showMessageText.get()) t->SetText(key, replaces);
}

void TipMessageUIItem::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("canvasGroup", canvasGroup);
    v.Field("showMessageText", showMessageText);
}

void TipMessageUI::Awake() {
    UIPanel::Awake();
    if (GameObject* t = tipItemTemplate.get()) t->SetActive(false);
}

void TipMessageUI::OnOpen() {
    ShowMessage(Arg<std::string>(0), Arg<std::vector<std::string>>(1));
}

// Compares with waiting notices only: a text already taken out and on screen can be queued again.
void TipMessageUI::ShowMessage(const std::string& key, const std::vector<std::string>& values) {
    MessageParam m{key, values};
    for (const MessageParam& waiting : queueMessage)
        if (waiting == m) return;
    queueMessage.push_back(std::move(m));
}

void TipMessageUI::Update() {
    const double now = SystemExten::GetTotalTimeSec(DateTime::Now().Ticks);
    // lastTweenTotalSec starts at 0, so the first notice does not wait.
    if (!queueMessage.empty() && now - lastTweenTotalSec > minShowInterval) {
        lastTweenTotalSec = now;
        SpawnOneMessageTween();
    }
    // Checked after the spawn, so a notice started in this same frame already counts through
    // tweenMessage.
    if (queueMessage.empty() && tweenMessage.empty()) ClosePanel();
}

void TipMessageUI::SpawnOneMessageTween() {
    GameObject* templ = tipItemTemplate.get();
    if (!templ) {
        queueMessage.pop_front();
        return;
    }
    GameObject* clone = GameObject::Instantiate(templ, templ->transform()->parent());
    clone->SetActive(true);
    // Copied before the pop, which destroys the front element.
    const MessageParam m = queueMessage.front();
    queueMessage.pop_front();
    auto* item = clone->GetComponent<TipMessageUIItem>();
    if (item) item->SetMessage(m.key, m.replaces);
    CanvasGroup* group = item ? item->canvasGroup.get() : clone->GetComponent<CanvasGroup>();
    if (group) group->alpha = 0.0f;
    Transform* t = clone->transform();
    const Vector3 start = templ->transform()->localPosition();
    // Starts below its resting height of local y 0. With the default values y runs from -60 to 0,
    // then to 60.
    t->SetLocalPosition({start.x, -MoveInHieght, start.z});

    auto in = Sequence::Create()->Append(TweenFade(group, 1.0f, FadeInDuration)->SetEase(FadeInEase));
    in->Insert(0.0f, TweenLocalMoveY(t, 0.0f, MoveInDuration)->SetEase(MoveInEase));
    auto out = Sequence::Create()->Append(TweenFade(group, 0.0f, FadeOutDuration)->SetEase(FadeOutEase));
    out->Insert(0.0f, TweenLocalMoveY(t, MoveOutHieght, MoveOutDuration)->SetEase(MoveOutEase));
    Ref<TipMessageUI> self = this;
    // With the defaults this lasts 0.3 + 1.2 + 0.3 = 1.8 s, longer than the 1 s interval, so two
    // notices can overlap.
    auto all = Sequence::Create()->Append(in)->AppendInterval(idleSec)->Append(out);
    all->OnComplete([self] {
        if (TipMessageUI* tip = self.get()) tip->OnTweenCallback();
    });
    tweenMessage.push_back(all);
}

void TipMessageUI::OnTweenCallback() {
    // Drops the oldest entry, not a particular one: sequences built from the same durations end in
    // the order they started.
    if (!tweenMessage.empty()) tweenMessage.pop_front();
}

void TipMessageUI::VisitFields(FieldVisitor& v) {
    UIPanel::VisitFields(v);
    v.Field("tipItemTemplate", tipItemTemplate);
    v.Field("minShowInterval", minShowInterval);
    v.Field("FadeInDuration", FadeInDuration);
    v.Field("FadeInEase", FadeInEase);
    v.Field("MoveInHieght", MoveInHieght);
    v.Field("MoveInDuration", MoveInDuration);
    v.Field("MoveInEase", MoveInEase);
    v.Field("idleSec", idleSec);
    v.Field("FadeOutDuration", FadeOutDuration);
    v.Field("FadeOutEase", FadeOutEase);
    v.Field("MoveOutHieght", MoveOutHieght);
    v.Field("MoveOutDuration", MoveOutDuration);
    v.Field("MoveOutEase", MoveOutEase);
}
