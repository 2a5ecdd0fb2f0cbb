/*
 * Reads the equipped cue's skill text and presents the skill with a banner, a clip and a sound.
 * StartSkill keeps a copy of the cue row and the skill name in the component, and the two event
 * handlers and ShowAnim rely on that state, so it has to run before them. Skills that hand
 * something over wait for half the clip and then send a UI event with the start point of the
 * flight.
 */
#include "screens/game/GamePanelPoolCueSkillTips.h"

#include <cmath>

#include "balls/Ball.h"
#include "engine/anim/Animation.h"
#include "engine/events/EventBus.h"
#include "engine/ui/RectTransform.h"
#include "flow/cues/PoolCueManager.h"
#include "flow/scene/SceneObjectManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/extensions/TextParse.h"
#include "screens/kit/Playback.h"

using namespace Billiard;

REGISTER_COMPONENT(GamePanelPoolCueSkillTips);

namespace {

// The skill text is the name, optionally followed by "," and one value.
std::string SkillField(const std::string& skill, size_t index) {
    // For "Name,3" index 0 gives "Name" and index 1 gives "3"; an index past the end gives an
    // empty string, so a skill without a value needs no special case.
    const std::vector<std::string> parts = TextParse::Split(skill, ',');
    return index < parts.size() ? parts[index] : std::string();
}

}  // namespace

void GamePanelPoolCueSkillTips::ShowAnim() {
    anim = GetComponent<Animation>();
    for (const Ref<GameObject>& tip : tips)
        if (tip) tip->SetActive(tip->name() == data.prefab);
    kit::RewindAndPlay(anim.get());
    kit::PlayNamedSound(ConfigManager::Instance()->globalConfig()->soundSetting.skillTipSounds);
}

int GamePanelPoolCueSkillTips::HalfClipMs() const {
    // Multiplying seconds by 500 halves and converts to milliseconds in one step: a clip of 1.5 s
    // gives 750.
    return static_cast<int>(std::lround(kit::DefaultClipLength(anim.get()) * 500.0f));
}

// Falls back to this object's own origin when no start position is assigned.
Vector3 GamePanelPoolCueSkillTips::StartPoint() const {
    const Vector2 at = propStartPos ? propStartPos->anchoredPosition() : Vector2::zero;
    return transform()->TransformPoint(Vector3(at.x, at.y, 0));
}

Vector3 GamePanelPoolCueSkillTips::HalfWidthRight() const {
    const auto* rt = dynamic_cast<const RectTransform*>(transform());
    return Vector3(rt ? rt->rect().width / 2 : 0.0f, 0, 0);
}

Task<void> GamePanelPoolCueSkillTips::StartSkill(Ref<GamePanelPoolCueSkillTips> self) {
    const PoolCueLevelConfigsData* row = PoolCueManager::Instance()->GetEquipPoolCueData();
    if (!row || !self) co_return;
    self->data = *row;
    self->skillName = SkillField(row->skill, 0);
    // A reference into the component, not a copy, so after a wait it may be read only once self
    // has been checked.
    const std::string& name = self->skillName;
    if (name == PoolCueSkillNames::ExtroMoveSteps || name == PoolCueSkillNames::ShowWhiteBallCollideLine ||
        name == PoolCueSkillNames::ExtendBallLine) {
        self->ShowAnim();
        co_await Delay{self->HalfClipMs()};
        // The test of self comes first because the screen can go away during the wait and name
        // lives inside it. The two skills that only display something end here.
        if (!self || name != PoolCueSkillNames::ExtroMoveSteps) co_return;
        int hearts = 0;
        TextParse::TryParseInt(SkillField(self->data.skill, 1), hearts);
        EventBus::Send(UIEvent::ShowAddHeartAnim, self->StartPoint(), hearts);
    } else if (name == PoolCueSkillNames::ImmuneBall) {
        const std::string ball = SkillField(row->skill, 1);
        // The banner appears only if a ball with the name given in the skill is on the table, and
        // once however many match.
        for (const Ref<Ball>& b : SceneObjectManager::Instance()->balls)
            if (b && b->gameObject()->name() == ball) {
                self->ShowAnim();
                break;
            }
    } else if (name == PoolCueSkillNames::ExtroStarOnPass) {
        self->ShowAnim();
        co_await Delay{self->HalfClipMs()};
        if (!self) co_return;
        EventBus::Send(UIEvent::ShowExtroStarBySkill, self->StartPoint() + self->HalfWidthRight());
    }
}

void GamePanelPoolCueSkillTips::OnShowBlockTip(BlockBallType type) {
    if (skillName == PoolCueSkillNames::AddBallRate && type == BlockBallType::BlockBall6_GLODFLY) ShowAnim();
}

void GamePanelPoolCueSkillTips::OnShowSkillTipByAddRandomPropPool(ItemData item) {
    if (skillName == PoolCueSkillNames::AddRandomProp) RandomProp(Ref<GamePanelPoolCueSkillTips>(this), item);
}

Task<void> GamePanelPoolCueSkillTips::RandomProp(Ref<GamePanelPoolCueSkillTips> self, ItemData item) {
    // Used without a check because the caller has just built the reference from its own this;
    // after the wait it must be tested.
    self->ShowAnim();
    co_await Delay{self->HalfClipMs()};
    if (!self) co_return;
    EventBus::Send(UIEvent::ShowAddGameProp, self->StartPoint() + self->HalfWidthRight(), item);
}

// The clip, cue row and skill name are left out since they are filled in at run time.
void GamePanelPoolCueSkillTips::VisitFields(FieldVisitor& v) {
    EventListener::VisitFields(v);
    v.Field("tips", tips);
    v.Field("propStartPos", propStartPos);
}
