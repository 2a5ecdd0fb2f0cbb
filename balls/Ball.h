#pragma once

#include <string>
#include <utility>
#include <vector>

#include "balls/BallType.h"
#include "engine/async/Coroutine.h"
#include "engine/async/Task.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "flow/scene/AfterRoundAction.h"
#include "flow/scene/SceneObject.h"
#include "physics/solver/PhysicsBall.h"
#include "physics/tuning/PhysicsTuning.h"

class RectTransform;
class Renderer;

namespace Billiard {

class Hole;

// One ball on the table: the cue ball, a numbered target ball or a special block ball. It is the
// solver's ball (PhysicsBall: m_rvw, m_state, radius, mass, next_transition_event, handed to the
// event search as it is) with its identity, the visual parts that follow the simulation (model
// spin, fake shadow, an optional UI marker) and the hooks through which the cue ball and the
// special balls change the rules. The logical position is m_rvw[0], the contact point on the
// table (y = 0); the transform follows it once per frame. radius and mass are replaced by the
// tuning asset's r_ball and m_ball when the ball starts.
class Ball : public SceneObject, public PhysicsBall {
public:
    // --- Identity and tuning, set by the ball's asset.
    int number = 0;    // target order, aiming-line colour, log text
    float eff = 0.8f;  // energy kept after a ball contact (bounce preview)
    BallType type = BallType::Normal;
    BlockBallType blockType = BlockBallType::None;
    int cleanPriority = 3;  // the clean-random-ball prop takes 1, 2 or 3
    Ref<Transform> ballModel;   // the visible model, spun by the angular velocity
    Ref<Transform> ballShadow;  // the fake shadow quad

private:
    // Pocket rattle: speed kept per bounce, most bounces, speed below which it ends.
    float innerHoleCollideSpeedDamp = 0.75f;
    float innerHoleCollideMaxTime = 8;
    float innerHoleCollideEndSpeed = 1.2f;

public:
    bool waitRemove = false;  // the registry removes it at its next round check
    Ref<RectTransform> uiView;  // optional marker on the game canvas
    bool inHole = false;        // out of play: pocket, black hole, prop, fly-out

private:
    bool showPockedFx = true;  // the pocket effect of the current drop was shown

protected:
    bool moving = false;  // raised by Move, cleared by Stop

public:
    bool insideTable = true;  // the cushion query skips a ball with this cleared

private:
    Vector3 shadowPosition;
    Vector3 shadowScale;
    Vector3 shadowEulerAngles;

public:
    Vector3 firstByWhiteBallCollideDir;  // this ball's predicted direction when the cue ball hits it first
    bool isUpdating = false;             // busy with a special action: the round waits
    bool isCustomMoving = false;         // moved by a tween: per-frame work suspended

private:
    Ref<Hole> outerhole;  // the pocket it is falling into

protected:
    bool showBounce = false;  // the pocket rattle is running
    int bounceTime = 0;       // rattle bounces so far

public:
    void VisitFields(FieldVisitor& v) override;

    // --- Kinematics, all over m_rvw. Setting a velocity does not change m_state.
    Vector3 position() const override { return m_rvw[0]; }
    void SetPosition(Vector3 p) override;
    virtual Vector3 velocity() const { return m_rvw[1]; }
    virtual void SetVelocity(Vector3 v) { m_rvw[1] = v; }
    virtual Vector3 angularVelocity() const { return m_rvw[2]; }
    virtual void SetAngularVelocity(Vector3 w) { m_rvw[2] = w; }
    Vector3 center() const { return position() + Vector3::up * radius; }

    // Refreshes next_transition_event in place from the current state.
    void update_next_transition_event();
    // Time to cover the flat distance d on the current path, or maxTime when the ball stops first.
    float getMoveTimeByDistance(float d, float maxTime) const;

    // --- Scene-object operations.
    void OnStart() override;
    bool ContainPoint(Vector3 point) override;
    void OnSelected() override;
    std::string Info() override;
    // Name, position, velocity and angular velocity, for logs.
    std::string ToString() const;

    // --- Hooks. The base versions are the plain ball's behaviour; special balls override them.
    virtual void OnPrepare();                                 // every round start
    virtual void OnAfterRoundAction(AfterRoundAction action);  // each after-round step
    virtual void GetReward();                                 // after a prop removal
    virtual void OnUpdate();                                  // each frame unless isCustomMoving
    virtual void UpdateRotation();                            // model spin, from OnUpdate
    virtual void OnDropInBlackHole(Hole* hole);               // end of the black-hole spiral
    virtual void OnDropInHodeStart(Hole* hole);               // a pocket took the ball
    virtual void OnDropInHodeAnimEnd();                       // the pocket drop is over
    // Predicted position t ahead on the current straight, decelerating path.
    virtual Vector3 GetPositionAfterTime(float t);
    // Advances the solver state by t within the current phase (physics step), then places the
    // UI marker again. The physics step passes the constants it runs with; the short form reads
    // them from the tuning asset.
    virtual void UpdatePosition(float t, const PhysicsConstants& k);
    void UpdatePosition(float t) { UpdatePosition(t, CurrentPhysicsConstants()); }
    virtual void Move();
    virtual void Stop();
    virtual void OnCollideOtherBall(Ball* other);  // after the solver's ball-ball response
    virtual void AfterCollider();                  // after a cushion contact (cue ball only)
    virtual void OnCleanByProp();                  // removed by the clean-random-ball prop
    virtual void OnPutInPipe();

    // Puts the ball back at `pos`: rigid body kinematic, object active.
    void ResetPosition(Vector3 pos);

    // --- UI marker: placed again after every physics advance, removed when the ball leaves play.
    void AddUIView(RectTransform* rect);
    void UpdateUIView();
    void RemoveUIView();

    // --- Ways out of play. The logical position stays where the ball left; only the transform,
    // the velocity and the flags change.
    // A normal pocket took the ball: the rattle runs in the per-frame work, then a fall.
    void DropInHole(Hole* hole);
    // Spirals into a black hole, then deactivates. Not awaited by the physics step.
    Task<void> DropInBlackHoleAsync(Hole* hole);
    // Flies off the table along a curve; with `destroy` the object goes afterwards.
    Task<void> MoveOutScreen(bool destroy);
    // The clear-ball prop picked this ball.
    Task<void> CleanByHand();
    // Falls through a prop hole opened under it.
    Task<void> DropIntoBlackHoleOnClean();
    // Ends the rattle at once and lets the ball fall.
    void BounceToHoleCenter();

    void UpdateShadow();

protected:
    // While it falls the ball is drawn under the table, which hides it as the table's depth
    // would; a ball that comes back is drawn on the table again.
    void DrawUnderTable();
    void DrawOnTable();

    void Update() override;
    void OnDestroy() override;

private:
    void RandomAngle();
    void UpdateBounce();
    void CheckShowPocketFx();
    void EndBounceAndFall(bool rigidBodyDrop);
    Task<void> RigidbodyDropAsync();
    Coroutine _DropInHoleAnim(float delay);
    void HideShadow();

    std::vector<std::pair<Ref<Renderer>, int>> tableSortingOrders_;  // while drawn under the table
};

}  // namespace Billiard
