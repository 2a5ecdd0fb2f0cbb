#pragma once
#include <cstdlib>
#include <optional>
#include <string>

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The session locale as the desktop reports it: LANG alone, the other locale variables cleared.
class ScopedSessionLocale {
public:
    explicit ScopedSessionLocale(std::optional<std::string> lang) : lang_("LANG", std::move(lang)) {}

private:
    ScopedEnv language_{"LANGUAGE", std::nullopt};
    ScopedEnv all_{"LC_ALL", std::nullopt};
    ScopedEnv messages_{"LC_MESSAGES", std::nullopt};
    ScopedEnv lang_;
};
