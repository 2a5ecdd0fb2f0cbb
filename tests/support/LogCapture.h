#pragma once
// Collects engine log lines for the lifetime of the object and keeps stderr quiet meanwhile.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/log/Debug.h"

class LogCapture {
public:
    struct Line {
        std::string message;
        LogType type;
    };

    // Lines are captured whatever the developer log switch an earlier start-up left behind.
    LogCapture() : wasEnabled_(Debug::IsEnabled()) {
        Debug::SetEnabled(true);
        id_ = Debug::AddLogCallback([this](const std::string& m, const std::string&, LogType t) { lines_.push_back({m, t}); });
        Debug::SetEchoToStderr(false);
    }
    ~LogCapture() {
        Debug::RemoveLogCallback(id_);
        Debug::SetEchoToStderr(true);
        Debug::SetEnabled(wasEnabled_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    std::vector<std::string> Messages(LogType type) const {
        std::vector<std::string> out;
        for (const Line& l : lines_) {
            if (l.type == type) out.push_back(l.message);
        }
        return out;
    }
    std::vector<std::string> errors() const { return Messages(LogType::Error); }
    bool AnyContains(const std::string& text) const {
        return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) { return l.message.find(text) != std::string::npos; });
    }
    void Clear() { lines_.clear(); }

private:
    bool wasEnabled_;
    int id_ = 0;
    std::vector<Line> lines_;
};
