#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "physics/solver/BallEvent.h"
#include "physics/solver/Evolution.h"
#include "physics/solver/scenarios/Scenario.h"

namespace Billiard::Scenarios {

// Runs a scenario in fixed steps with the game's event loop: refresh transitions, then until
// the step is used up, find the next event, advance every ball to it and resolve it.
class StepDriver {
public:
    static constexpr float kFixedStep = 0.02f;
    // A step that needs more events than this is cut short with the balls advanced to its end;
    // it only guards the frame against a fault and is counted.
    static constexpr int kMaxEventsPerStep = 20000;

    explicit StepDriver(Scenario& scenario);

    void Step(float dt = kFixedStep);
    bool AtRest() const;
    // Steps until every ball is at rest or maxSeconds of table time have passed; true at rest.
    bool RunToRest(float maxSeconds = 120.0f);

    // Called after each resolved event, with the balls already responding to it.
    std::function<void(const BallEvent&)> onEvent;

    std::uint64_t events() const { return events_; }
    std::uint64_t steps() const { return steps_; }
    std::uint64_t truncatedSteps() const { return truncatedSteps_; }
    int mostEventsInOneStep() const { return mostEventsInOneStep_; }
    float simulatedSeconds() const { return static_cast<float>(steps_) * kFixedStep; }

private:
    void Advance(float t);
    void Resolve(const BallEvent& e);

    Scenario& scenario_;
    std::vector<PhysicsBall*> balls_;
    CushionQuery cushion_;
    std::uint64_t events_ = 0;
    std::uint64_t steps_ = 0;
    std::uint64_t truncatedSteps_ = 0;
    int mostEventsInOneStep_ = 0;
};

}  // namespace Billiard::Scenarios
