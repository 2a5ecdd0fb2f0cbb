/*
 * Plugs a scenario into the event loop: EventStep::Run reads balls, pockets and cushion query
 * through the overrides and reports events back through Resolved. balls_ points into
 * scenario_.balls, so the scenario must outlive the driver and its ball vector must not be
 * resized.
 */
#include "physics/solver/scenarios/StepDriver.h"

#include <algorithm>

#include "physics/solver/SolverLog.h"

namespace Billiard::Scenarios {

StepDriver::StepDriver(Scenario& scenario) : scenario_(scenario) {
    for (PhysicsBall& ball : scenario_.balls) balls_.push_back(&ball);
    // Captures this, so a copied driver would still query through the one it was copied from.
    cushion_ = [this](const PhysicsBall& ball, int) {
        return scenario_.table.CushionContact(ball, scenario_.constants);
    };
}

void StepDriver::Step(float dt) {
    ++steps_;
    const EventStepOutcome outcome = EventStep::Run(*this, scenario_.constants, dt);
    if (outcome.cutShort) {
        SolverLog::LogError("physics step cut short after too many events");
        ++truncatedSteps_;
    }
    mostEventsInOneStep_ = std::max(mostEventsInOneStep_, outcome.events);
}

void StepDriver::Resolved(const BallEvent& e, float) {
    ++events_;
    if (onEvent) onEvent(e);
}

bool StepDriver::AtRest() const {
    return std::none_of(balls_.begin(), balls_.end(), [](const PhysicsBall* b) { return b->IsMoving(); });
}

bool StepDriver::RunToRest(float maxSeconds) {
    const auto maxSteps = static_cast<std::uint64_t>(maxSeconds / kFixedStep);
    for (std::uint64_t i = 0; i < maxSteps; ++i) {
        if (AtRest()) return true;
        Step();
    }
    // Catches balls that came to rest in the very last step.
    return AtRest();
}

}  // namespace Billiard::Scenarios
