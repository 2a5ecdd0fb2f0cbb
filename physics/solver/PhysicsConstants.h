#pragma once

namespace Billiard {

// The tuning values the solver reads (the game fills them from its global tuning asset).
struct PhysicsConstants {
    float g = 0.0f;          // gravity
    float u_s = 0.0f;        // sliding friction
    float u_r = 0.0f;        // rolling friction
    float u_sp_coef = 0.0f;  // spinning friction factor: u_sp = R * 4/9 * u_sp_coef
    float u_c = 0.0f;        // ball-cushion friction
    float e_c = 0.0f;        // ball-cushion restitution
    float m_cue = 0.0f;      // cue mass
};

}  // namespace Billiard
