/*
 * Levels a rendered Buffer and writes it to disk. Both finishers edit the buffer in place and end
 * in ScaleToLoudness, which takes the current level from Measure and applies one gain to every
 * sample. WriteWav does no levelling of its own, so a finisher has to run first. Samples are
 * interleaved throughout: channel c of frame f sits at f * channels + c.
 */
#include "tools/sfxsynth/Master.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace sfx {

// A clip of 100 ms or less uses its whole length as the window, so its loudDb equals its rmsDb.
Level Measure(const Buffer& b) {
    double peak = 0, sum = 0;
    for (float s : b.data) {
        peak = std::max(peak, static_cast<double>(std::fabs(s)));
        sum += static_cast<double>(s) * s;
    }
    double rms = b.data.empty() ? 0 : std::sqrt(sum / b.data.size());
    // Sliding 100 ms window over the frames (channels averaged).
    const int window = std::max(1, std::min(b.frames(), Samples(0.1)));
    double win = 0, loudest = 0;
    auto frameEnergy = [&](int f) {
        double e = 0;
        for (int c = 0; c < b.channels; ++c) e += static_cast<double>(b.data[f * b.channels + c]) * b.data[f * b.channels + c];
        return e / b.channels;
    };
    for (int f = 0; f < b.frames(); ++f) {
        win += frameEnergy(f);
        // Dropping the frame that left the window keeps a running sum, so the window is not added
        // up afresh for each frame.
        if (f >= window) win -= frameEnergy(f - window);
        loudest = std::max(loudest, win);
    }
    // Silence maps to -200 instead of minus infinity; ScaleToLoudness tests for that value and
    // leaves such a buffer alone.
    auto db = [](double v) { return v > 0 ? static_cast<float>(20.0 * std::log10(v)) : -200.0f; };
    return {db(peak), db(rms), db(std::sqrt(loudest / window))};
}

static void ScaleToLoudness(Buffer& b, float loudDb) {
    Level now = Measure(b);
    if (now.peakDb <= -200.0f) return;
    // The smaller gain wins. With loudness -30, peak -8 and target -16, loudness asks for +14 dB
    // but the ceiling allows +7, so the clip ends at -23.
    float gainDb = std::min(loudDb - now.loudDb, kPeakCeilingDb - now.peakDb);
    float g = DbToGain(gainDb);
    for (float& s : b.data) s *= g;
}

void FinishOneShot(Buffer& b, float loudDb) {
    for (int c = 0; c < b.channels; ++c) {
        // Each channel needs a fresh filter, or the state left by one would leak into the next.
        Biquad hp = Biquad::HighPass(25.0f);
        for (int i = c; i < static_cast<int>(b.data.size()); i += b.channels) b.data[i] = hp.Process(b.data[i]);
    }
    // The trim threshold below is an absolute level, so the clip must be scaled before it is
    // applied.
    ScaleToLoudness(b, loudDb);
    // Trim once the tail is below -70 dBFS, keeping a little air.
    const float floor = DbToGain(-70.0f);
    int last = 0;
    for (int f = 0; f < b.frames(); ++f)
        for (int c = 0; c < b.channels; ++c)
            if (std::fabs(b.data[f * b.channels + c]) > floor) last = f;
    int frames = std::min(b.frames(), last + Samples(0.02));
    b.data.resize(static_cast<size_t>(frames) * b.channels);
    int fade = std::min(frames, Samples(0.012));
    for (int i = 0; i < fade; ++i) {
        // Using i + 1 makes the last factor 0.5 + 0.5 * cos(pi) = 0, so the clip ends on zero.
        float g = 0.5f + 0.5f * std::cos(static_cast<float>(kPi) * (i + 1) / fade);
        for (int c = 0; c < b.channels; ++c) b.data[(frames - fade + i) * b.channels + c] *= g;
    }
    // Trimming and fading can shift the measured level, for instance when the clip is now shorter
    // than the 100 ms window.
    ScaleToLoudness(b, loudDb);
}

void FinishLoop(Buffer& b, float loudDb) {
    for (int c = 0; c < b.channels; ++c) {
        double mean = 0;
        for (int f = 0; f < b.frames(); ++f) mean += b.data[f * b.channels + c];
        mean /= std::max(1, b.frames());
        for (int f = 0; f < b.frames(); ++f) b.data[f * b.channels + c] -= static_cast<float>(mean);
    }
    ScaleToLoudness(b, loudDb);
}

namespace {
// Shifting puts the low byte first, as WAV requires, whatever the host's byte order.
void Put16(std::FILE* f, uint16_t v) {
    unsigned char bytes[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(bytes, 1, 2, f);
}
void Put32(std::FILE* f, uint32_t v) {
    Put16(f, static_cast<uint16_t>(v));
    Put16(f, static_cast<uint16_t>(v >> 16));
}
}  // namespace

bool WriteWav(const std::string& path, const Buffer& b, std::string& error) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    std::FILE* f = file.get();
    const uint32_t dataBytes = static_cast<uint32_t>(b.data.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // Bytes that follow this field: 4 for WAVE, 24 for the fmt chunk, 8 for the data header, then
    // the samples.
    Put32(f, 36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    Put32(f, 16);
    Put16(f, 1);  // PCM
    Put16(f, static_cast<uint16_t>(b.channels));
    Put32(f, kSampleRate);
    Put32(f, kSampleRate * b.channels * 2);
    Put16(f, static_cast<uint16_t>(b.channels * 2));
    Put16(f, 16);
    std::fwrite("data", 1, 4, f);
    Put32(f, dataBytes);
    std::vector<unsigned char> pcm(b.data.size() * 2);
    for (size_t i = 0; i < b.data.size(); ++i) {
        // Keeps the product within int16_t: 1.0 becomes 32767 and -1.0 becomes -32767.
        float s = std::clamp(b.data[i], -1.0f, 1.0f);
        auto v = static_cast<int16_t>(std::lround(s * 32767.0f));
        pcm[2 * i] = static_cast<unsigned char>(v & 0xff);
        pcm[2 * i + 1] = static_cast<unsigned char>((static_cast<uint16_t>(v) >> 8) & 0xff);
    }
    if (std::fwrite(pcm.data(), 1, pcm.size(), f) != pcm.size()) {
        error = "short write to " + path;
        return false;
    }
    return true;
}

}  // namespace sfx
