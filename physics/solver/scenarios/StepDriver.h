#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "physics/solver/BallEvent.h"
#include "physics/solver/EventStep.h"
#include "physics/solver/scenarios/Scenario.h"

namespace Billiard::Scenarios {

// Runs a scenario in fixed steps with the game's event loop.
class StepDriver : private EventStepWorld {
public:
    static constexpr float kFixedStep = 0.02f;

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
    Evolution::Balls Balls() override { return balls_; }
    Evolution::Pockets Pockets() override { return scenario_.table.pockets; }
    const CushionQuery& Cushion() override { return cushion_; }
    void Resolved(const BallEvent& e, float closingSpeed) override;

    Scenario& scenario_;
    std::vector<PhysicsBall*> balls_;
    CushionQuery cushion_;
    std::uint64_t events_ = 0;
    std::uint64_t steps_ = 0;
    std::uint64_t truncatedSteps_ = 0;
    int mostEventsInOneStep_ = 0;
};

}  // namespace Billiard::Scenarios
