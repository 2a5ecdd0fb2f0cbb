/*
 * Turns the program's arguments into an Options value and supplies the help text. ParseOptions
 * walks the arguments once, left to right, and the first bad one ends the walk with a message in
 * `error`. main prints Usage both for --help and after a failed parse.
 */
#include "app/Options.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

namespace {

// Enough for days of frames at any rate; more is a typo.
constexpr long kMostFrames = 1'000'000'000;

// Compares the last four characters without regard to case, so "shot.PNG" passes. The length check
// comes first because size() - 4 would wrap around on a shorter path.
bool EndsWithPng(std::string_view path) {
    if (path.size() < 4) return false;
    std::string tail(path.substr(path.size() - 4));
    // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
    // bytes; hence the unsigned char parameter.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".png";
}

}  // namespace

bool ParseOptions(int argc, const char* const* argv, Options& out, std::string& error) {
    // Filled in place of `out`, so a failure halfway leaves the caller's options untouched.
    Options parsed;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--help" || arg == "-h") {
            parsed.help = true;
        } else if (arg == "--frames") {
            if (!hasValue) {
                error = "--frames needs a number of frames";
                return false;
            }
            // Stepping i consumes the value, so the loop does not take it for an option of its
            // own.
            const std::string_view value = argv[++i];
            long n = -1;
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // from_chars stops at the first character that is no digit: "12x" parses as 12 but
            // leaves `end` short of the text's end. An empty value or one too large for long sets
            // ec.
            if (ec != std::errc() || end != value.data() + value.size() || n < 0 || n > kMostFrames) {
                error = "--frames needs a whole number from 0 to " + std::to_string(kMostFrames) + ", got \"" +
                        std::string(value) + "\"";
                return false;
            }
            parsed.frames = n;
        } else if (arg == "--screenshot") {
            if (!hasValue) {
                error = "--screenshot needs the path of a .png file";
                return false;
            }
            parsed.screenshot = argv[++i];
            if (!EndsWithPng(parsed.screenshot)) {
                error = "--screenshot writes PNG files; \"" + parsed.screenshot + "\" does not end in .png";
                return false;
            }
        } else {
            error = "unknown option \"" + std::string(arg) + "\"";
            return false;
        }
    }
    out = std::move(parsed);
    return true;
}

std::string Usage(const std::string& program) {
    return "usage: " + program +
           " [--frames N] [--screenshot PATH.png]\n"
           "  --frames N          run N frames, then exit\n"
           "  --screenshot PATH   write the last frame (the first without --frames) as a PNG\n"
           "  --help, -h          show this text\n"
           "Without a display, run with SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy.\n";
}
