#pragma once

#include <optional>
#include <string>
#include <vector>

#include "balls/Ball.h"
#include "balls/cue/BallPriorityInfo.h"
#include "balls/lines/LineCollisionInfo.h"
#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventListener.h"
#include "engine/math/Vector2.h"
#include "framework/events/EventCatalogue.h"

struct PoolCueLevelConfigsData;
class MeshRenderer;

namespace Billiard {

class Hole;
class WhiteBall;

// The cue on the table. It stands behind the cue ball along its own forward axis, pulled back by
// the chosen force; the aiming controls turn it and redraw the aiming line; at a round start it
// waits beside the cue ball (first shot) or aims itself at the easiest pot; on the shoot event it
// strikes, hands the shot to the cue ball, fades out and reports that it is ready again. Hidden
// between the end of a strike and the next round, it hears no events.
class PoolCue : public EventListener {
    EVENT_LISTENER(PoolCue, EventListener) {
        bind.On(GameEventEnum::BallKickForceChange, &PoolCue::OnKickForceChange);
        bind.On(GameEventEnum::SelectBall, &PoolCue::OnBallSelect);
        bind.On(GameEventEnum::DragCushion, &PoolCue::OnCushionDrag);
        bind.On(GameEventEnum::ClickCushion, &PoolCue::OnCushionClick);
        bind.On(GameEventEnum::ExtendLineStepsChange, &PoolCue::OnExtendLineStepsChange);
        bind.On(GamePanelEventEnum::KickBall, &PoolCue::OnKickBallEvent);
        bind.On(GamePanelEventEnum::ScrollDirection, &PoolCue::OnScrollDirection);
        bind.On(GamePanelEventEnum::PoolCueEquipChange, &PoolCue::OnPoolCueEquipChangeAsync);
    }

    static constexpr float kStrikeSeconds = 0.12f;
    static constexpr float kRetreatSeconds = 0.4f;
    static constexpr float kRetreatDistance = 0.26f;

    float pullBackDistance = 1.0f;     // extra distance behind the cue ball at full force
    float stayOutBallDistance = 0.2f;  // the cue's origin behind the cue ball at zero force
    float height = 1.0f;
    Ref<GameObject> extendLineEff;  // shown while extend-line shots remain
    Ref<Ball> curSelectedBall;      // a tapped ball, or the ball the aiming line hits
    Ref<WhiteBall> whiteBall;
    bool ready = true;  // false from the start of a strike until its sequence has finished
    PoolCueLevelConfigsData* data = nullptr;  // level row of this cue (owned by the cue table)
    Ref<Hole> nextRecommendHole;             // pocket of this round's auto-aim choice
    std::optional<LineCollisionInfo> lineCollisionInfo;
    float fadeAlpha = 1.0f;
    bool isFade = false;

    void VisitFields(FieldVisitor& v) override;

    // --- Placement and turning.
    void Initialize(PoolCueLevelConfigsData* row);
    void UpdatePosition();
    void OnPrepare(bool enableOffAngle);
    void SetPositionNearBall(Ball* ball);
    void SetDirectionFacePoint(Vector3 point);
    void SetDirectionFaceBall(Ball* ball);
    void SetDirectionFaceBallWithColliderDir(Ball* ball, Vector3 direction);
    void UpdateDirectionByAngle(float angle);

    // --- Fade of the model after a strike.
    void OnAlphaChange(float alpha);
    void ResetFade();
    void StartFade();

    // --- The strike.
    void StartKick();
    Task<void> PullPollCue();

    // --- Auto-aim (PoolCueAim.cpp).
    BallPriorityInfo GetBallPriority(Ball* cueBall, Ball* ball, const std::vector<Hole*>& holes) const;
    BallPriorityInfo FindComfortableBall() const;
    // Whether the current aim pots a ball; otherwise `angle` is the turn toward the recommended
    // shot (0: nothing to suggest). Not written when true from level 3 on.
    bool IsAimedBall(float& angle) const;
    Ball* FindMinAngleBallToHole(Vector3& direction);

    // --- Event handlers.
    void OnKickForceChange();
    void OnBallSelect(Ball* ball);
    void OnCushionDrag(Vector2 from, Vector2 to);
    void OnCushionClick();
    void OnExtendLineStepsChange();
    void OnKickBallEvent();
    void OnScrollDirection(float step);
    void OnPoolCueEquipChangeAsync(std::string cueId);

protected:
    void Update() override;

private:
    // The aiming line along the forward axis, recorded; curSelectedBall follows its hit.
    void ShowLineAlongForward();
    // Every mesh renderer under the cue, collected once.
    const std::vector<Ref<MeshRenderer>>& MeshRenderers();

    std::optional<std::vector<Ref<MeshRenderer>>> meshRenderers;
};

}  // namespace Billiard
