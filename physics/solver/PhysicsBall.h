#pragma once

#include "engine/math/Vector3.h"
#include "physics/solver/BallEvent.h"
#include "physics/solver/BallState.h"
#include "physics/solver/PhysicsConstants.h"

namespace Billiard {

// One straight leg of a ball's path: its law runs forward along the velocity and, when it lasts
// past its stopping point (a drawn ball), back along the same line.
struct PathLeg {
    Vector3 from;
    Vector3 to;
    float startTime = 0.0f;
    bool backward = false;
};

// What the solver knows of a ball: its state vector, motion state, size and its own next
// motion transition. The game's ball holds one and hands it to the event search.
struct PhysicsBall {
    StateVector m_rvw{};
    BallState m_state = BallState::Stationary;
    float radius = 0.043f;
    float mass = 1.0f;
    BallEvent next_transition_event;  // NONE at +infinity until the ball moves

    // What rounding the position to single precision dropped at the last advance, and the
    // position it was dropped from (a position set from outside starts afresh). Without it a
    // slow ball advanced by many tiny event intervals loses its motion below half an ulp
    // every time, and neighbours drift into each other.
    Vector3 positionRemainder;
    Vector3 remainderOf;

    bool IsMoving() const { return Billiard::IsMoving(m_state); }
    bool IsTranslating() const { return Billiard::IsTranslating(m_state); }
    bool IsNontranslating() const { return Billiard::IsNontranslating(m_state); }
    bool IsPocketed() const { return m_state == BallState::Pocketed; }

    // Translation plus rotation (a solid ball: I = 0.4 m R^2), in double.
    double KineticEnergy() const { return KineticEnergyOf(m_rvw, mass, radius); }
    static double KineticEnergyOf(const StateVector& rvw, float m, float R) {
        const double I = 0.4 * m * R * R;
        return 0.5 * m * rvw[1].sqrMagnitude() + 0.5 * I * rvw[2].sqrMagnitude();
    }

    // Friction of the current phase: sliding while Sliding, rolling otherwise.
    float mu(const PhysicsConstants& k) const { return m_state == BallState::Sliding ? k.u_s : k.u_r; }
    float u_sp(const PhysicsConstants& k) const { return radius * 4.0f / 9.0f * k.u_sp_coef; }

    // Advances the ball by t inside its phase, then refreshes its transition so that every
    // stored transition time counts from the same moment as the next event search.
    void UpdatePosition(float t, const PhysicsConstants& k);
    void update_next_transition_event(const PhysicsConstants& k);

    // Position after t on the current straight, decelerating path.
    Vector3 GetPositionAfterTime(float t, const PhysicsConstants& k) const;
    // Time to cover the flat distance d on that path, or maxTime when the ball stops first.
    float getMoveTimeByDistance(float d, float maxTime, const PhysicsConstants& k) const;

    // The legs of the path within t, in order; a chord from now to the position after t would
    // cut the corner where the law turns back and report crossings the ball never makes.
    int GetPathLegs(float t, const PhysicsConstants& k, PathLeg legs[2]) const;
    // When the ball is at flat distance d from the start of that leg (at most maxTime).
    float GetLegTime(const PathLeg& leg, float d, float maxTime, const PhysicsConstants& k) const;
};

}  // namespace Billiard
