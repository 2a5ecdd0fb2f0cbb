#pragma once

#include <string>

// A fingerprint of the shipped levels (the level table and every level file), kept beside the
// level bot's results so that a test can tell when levels changed after the bot last played them.
namespace levelbot {

// 64-bit FNV-1a over the level table and the files under "Levels/" (by name, in name order), as
// 16 hex digits; empty when the level table cannot be read.
std::string LevelDigest(const std::string& resourceRoot);

// Where the results are kept, under the resource root.
inline constexpr const char* kResultsFile = "Levels/LevelBotResults.txt";
inline constexpr const char* kDigestPrefix = "Level files digest: ";

}  // namespace levelbot
