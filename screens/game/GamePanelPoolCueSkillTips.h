#pragma once
// The equipped cue's skill at the start of every attempt: a banner named after the cue's model
// presents it, and the skills that act through the screen fly their reward in from here (extra
// moves as hearts to the moves counter, an extra star to the score bar, a prop to its button).
#include <string>
#include <vector>

#include "balls/BallType.h"
#include "engine/async/Task.h"
#include "engine/events/EventListener.h"
#include "engine/math/Vector3.h"
#include "framework/config/ConfigTables.h"
#include "framework/config/ItemData.h"
#include "framework/events/EventCatalogue.h"

class Animation;
class RectTransform;

class GamePanelPoolCueSkillTips : public EventListener {
    EVENT_LISTENER(GamePanelPoolCueSkillTips, EventListener) {
        bind.On(GameEventEnum::LevelResetComplete, &GamePanelPoolCueSkillTips::OnLevelReset);
        bind.On(UIEvent::ShowBlockTip, &GamePanelPoolCueSkillTips::OnShowBlockTip);
        bind.On(UIEvent::ShowSkillTipByAddRandomPropPool, &GamePanelPoolCueSkillTips::OnShowSkillTipByAddRandomPropPool);
    }

    Ref<Animation> anim;
    std::vector<Ref<GameObject>> tips;  // one banner per cue, named after its model path
    Ref<RectTransform> propStartPos;
    PoolCueLevelConfigsData data;  // the equipped cue at its level
    std::string skillName;

    void OnLevelReset() { StartSkill(Ref<GamePanelPoolCueSkillTips>(this)); }
    void OnShowBlockTip(Billiard::BlockBallType type);
    void OnShowSkillTipByAddRandomPropPool(ItemData item);
    // Shows the banners of the equipped cue's model (the others hidden), plays the clip and sound.
    void ShowAnim();
    // Where the flying rewards start, in world space.
    Vector3 StartPoint() const;
    void VisitFields(FieldVisitor& v) override;

protected:
    void Start() override { OnLevelReset(); }

private:
    static Task<void> StartSkill(Ref<GamePanelPoolCueSkillTips> self);
    static Task<void> RandomProp(Ref<GamePanelPoolCueSkillTips> self, ItemData item);
    // Half the banner's default clip, in whole milliseconds.
    int HalfClipMs() const;
    Vector3 HalfWidthRight() const;
};
