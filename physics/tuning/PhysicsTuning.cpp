/*
 * Copies the tuned constants from the global config into a new struct, which keeps its defaults
 * when no config is loaded.
 */
#include "physics/tuning/PhysicsTuning.h"

#include "framework/config/ConfigManager.h"

namespace Billiard {

PhysicsConstants CurrentPhysicsConstants() {
    PhysicsConstants k;
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    if (!config) return k;
    const GlobalConfig::GlobalSetting& s = config->globalSetting;
    // Copied one by one, so a newly tuned constant needs its own line here.
    k.g = s.g;
    k.u_s = s.u_s;
    k.u_r = s.u_r;
    k.u_sp_coef = s.u_sp_coef;
    k.u_c = s.u_c;
    k.e_c = s.e_c;
    k.m_cue = s.m_cue;
    return k;
}

}  // namespace Billiard
