/*
 * Feeds a mono sum of the input through two Channel instances, each adding up parallel combs and
 * then smearing the sum through all-passes in series. The delay lines keep their contents between
 * the two passes, which is what closes the loop.
 */
#include "tools/sfxsynth/Reverb.h"

namespace sfx {

namespace {

class Comb {
public:
    explicit Comb(int length) : buf_(length, 0.0f) {}
    float Process(float x, float feedback, float damp) {
        float y = buf_[pos_];
        // A one-pole low-pass inside the feedback path, so high frequencies fade faster than low
        // ones. Feedback must stay below 1 or the tail would never die away.
        store_ = y * (1.0f - damp) + store_ * damp;
        buf_[pos_] = x + store_ * feedback;
        if (++pos_ == static_cast<int>(buf_.size())) pos_ = 0;
        return y;
    }

private:
    std::vector<float> buf_;
    float store_ = 0;
    int pos_ = 0;
};

class AllPass {
public:
    explicit AllPass(int length) : buf_(length, 0.0f) {}
    float Process(float x) {
        float b = buf_[pos_];
        buf_[pos_] = x + b * 0.5f;
        if (++pos_ == static_cast<int>(buf_.size())) pos_ = 0;
        return b - x;
    }

private:
    std::vector<float> buf_;
    int pos_ = 0;
};

struct Channel {
    std::vector<Comb> combs;
    std::vector<AllPass> allpasses;
    // The spread lengthens every delay, so the right side (23 samples longer) echoes at different
    // times from the left and the room sounds wide.
    explicit Channel(int spread) {
        for (int len : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617}) combs.emplace_back(len + spread);
        for (int len : {556, 441, 341, 225}) allpasses.emplace_back(len + spread);
    }
    float Process(float x, float feedback, float damp) {
        float sum = 0;
        for (Comb& c : combs) sum += c.Process(x, feedback, damp);
        for (AllPass& a : allpasses) sum = a.Process(sum);
        return sum;
    }
};

}  // namespace

Buffer LoopReverb(const Buffer& in, float roomSize, float damping) {
    Buffer out(in.frames(), 2);
    Channel left(0), right(23);
    const float inputGain = 0.015f;
    for (int pass = 0; pass < 2; ++pass) {
        for (int f = 0; f < in.frames(); ++f) {
            // Mono input is doubled to match a stereo pair carrying the same signal.
            float x = (in.channels == 2 ? in.data[2 * f] + in.data[2 * f + 1] : 2.0f * in.data[f]) * inputGain;
            float l = left.Process(x, roomSize, damping);
            float r = right.Process(x, roomSize, damping);
            // The first pass only fills the delay lines with the tail of the loop's end.
            if (pass == 1) {
                out.data[2 * f] = l * 0.9f + r * 0.1f;
                out.data[2 * f + 1] = r * 0.9f + l * 0.1f;
            }
        }
    }
    return out;
}

}  // namespace sfx
