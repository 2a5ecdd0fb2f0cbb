/*
 * Assembles a mono 16-bit PCM file at 22050 Hz byte by byte and returns its path.
 */
#pragma once
// Writes small WAV files for the audio tests (a quiet sine).
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

inline std::string WriteTestWav(const std::filesystem::path& dir, const std::string& name, float seconds) {
    std::filesystem::create_directories(dir);
    const int rate = 22050;
    const auto frames = static_cast<uint32_t>(seconds * rate);
    std::string path = (dir / (name + ".wav")).string();
    std::ofstream f(path, std::ios::binary);
    // Low byte first on any host, as WAV requires: 22050 is written as 22 56 00 00 in hex.
    auto put = [&](uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) f.put(static_cast<char>((v >> (8 * i)) & 0xff));
    };
    f.write("RIFF", 4);
    // For 0.05 s: 1102 frames, 2204 data bytes, 2240 here.
    put(36 + frames * 2, 4);
    f.write("WAVEfmt ", 8);
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    f.write("data", 4);
    put(frames * 2, 4);
    for (uint32_t i = 0; i < frames; ++i)
        put(static_cast<uint16_t>(static_cast<int16_t>(3000 * std::sin(i * 0.1))), 2);
    return path;
}
