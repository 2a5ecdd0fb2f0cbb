#pragma once

// Text keys kept for code that names them directly.
struct LanguageKeys {
    static constexpr const char* NOT_ENOUGH_BOMB = "not_enough_bomb";
    static constexpr const char* NOT_ENOUGH_HEAL = "not_enough_heal";
    static constexpr const char* HEALTH_FULL = "health_full";
};
