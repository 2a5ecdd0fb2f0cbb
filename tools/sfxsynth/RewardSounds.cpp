// Chimes, stingers and reward sounds. Pitches stay in F major, the key of the music, so a
// chime over the music never clashes.
#include "tools/sfxsynth/Recipes.h"
#include "tools/sfxsynth/Voices.h"

namespace sfx {

namespace {
// A sparkle: a few quick, quiet high bells from the pentatonic scale.
void Sparkle(Buffer& b, Rng& rng, float at, int count, float gain, float spacing = 0.04f) {
    // Five pentatonic notes, F G A C D, with E and the upper F added on top.
    const float pent[] = {89, 91, 93, 96, 98, 100, 101};  // F6 G6 A6 C7 D7 E7 F7
    for (int i = 0; i < count; ++i) {
        // Uniform stays below 1, so the index runs from 0 to 6 and the modulo is only a backstop.
        // A draw of 0.5 gives 3.5, cut to 3, which picks 96.
        float note = pent[static_cast<int>(rng.Uniform() * 7) % 7];
        // The jitter of up to 10 ms is smaller than the spacings in use, so the bells still start
        // in order.
        AddBell(b, at + spacing * i + rng.Range(0.0f, 0.01f), MidiToHz(note), gain * rng.Range(0.6f, 1.0f),
                0.12f, 3.0f, 0.5f, 0.001f);
    }
}

// Two of the shape values scale with the length, so a longer thump keeps its proportions: 0.18 s
// gives 0.126 and 0.09.
void Thump(Buffer& b, float at, float fromHz, float toHz, float gain, float seconds = 0.18f) {
    AddGlide(b, at, seconds, fromHz, toHz, gain, 0.002f, seconds * 0.7f, 0.1f, seconds * 0.5f);
}
}  // namespace

Clip ComboChime(Rng& rng, int, int) {
    // The gains here and in the other recipes set the balance between voices; the overall level
    // comes from loudDb, -16 in this clip, when the clip is finished.
    Clip c{Buffer(Samples(1.3), 1), -16.0f, false};
    const float notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7
    for (int i = 0; i < 4; ++i) AddBell(c.buffer, 0.06f * i, MidiToHz(notes[i]), 0.5f, 0.28f, 3.0f, 1.0f);
    // Starts just after the fourth bell, which strikes at 0.18 s.
    Sparkle(c.buffer, rng, 0.22f, 4, 0.15f);
    return c;
}

Clip ComboNumber(Rng& rng, int, int) {
    Clip c{Buffer(Samples(0.7), 1), -16.0f, false};
    AddGlide(c.buffer, 0.0f, 0.07f, 320.0f, 820.0f, 0.7f, 0.002f, 0.04f, 0.2f);
    // Enters 20 ms before the glide ends, so the pop runs into the note without a gap.
    AddBell(c.buffer, 0.05f, MidiToHz(91), 0.5f, 0.2f, 2.0f, 0.8f);
    Sparkle(c.buffer, rng, 0.08f, 2, 0.12f);
    return c;
}

Clip ScoreStar(Rng& rng, int, int) {
    Clip c{Buffer(Samples(1.0), 1), -16.0f, false};
    AddBell(c.buffer, 0.0f, MidiToHz(88), 0.6f, 0.3f, 3.0f, 0.9f);
    // The same note an octave up at a third of the gain, which brightens the first bell without
    // being heard as a second pitch.
    AddBell(c.buffer, 0.0f, MidiToHz(100), 0.2f, 0.2f, 2.0f, 0.5f);
    Sparkle(c.buffer, rng, 0.05f, 5, 0.14f, 0.035f);
    return c;
}

// Only the position in the list sets the pitch, so the third star sounds the same in a list of
// three as in a list of five.
Clip ResultStar(Rng& rng, int index, int count) {
    // One chime per star, each a step higher than the last, landing with a soft thump.
    (void)count;
    const float roots[] = {84, 88, 91, 93, 96};  // C6 E6 G6 A6 C7
    // Stars past the fifth repeat the top note instead of reading beyond the array.
    float root = roots[index < 5 ? index : 4];
    Clip c{Buffer(Samples(1.8), 1), -15.0f, false};
    Thump(c.buffer, 0.0f, 210.0f, 110.0f, 0.5f);
    AddBell(c.buffer, 0.0f, MidiToHz(root), 0.6f, 0.45f, 3.0f, 1.1f);
    AddBell(c.buffer, 0.0f, MidiToHz(root + 12), 0.25f, 0.3f, 2.0f, 0.6f);
    // Later stars sparkle more: three bells for the first, five for the third.
    Sparkle(c.buffer, rng, 0.08f, 3 + index, 0.1f);
    return c;
}

Clip StarProp(Rng& rng, int, int) {
    Clip c{Buffer(Samples(1.0), 1), -16.0f, false};
    const float notes[] = {77, 81, 84, 89};  // F5 A5 C6 F6
    // An F major arpeggio with strikes at 0, 0.05, 0.10 and 0.15 s, all before the sparkle at 0.2.
    for (int i = 0; i < 4; ++i) AddBell(c.buffer, 0.05f * i, MidiToHz(notes[i]), 0.45f, 0.22f, 3.0f, 0.9f);
    Sparkle(c.buffer, rng, 0.2f, 4, 0.12f);
    return c;
}

Clip HeartArrive(Rng&, int, int) {
    Clip c{Buffer(Samples(0.7), 1), -17.0f, false};
    AddGlide(c.buffer, 0.0f, 0.16f, 480.0f, 980.0f, 0.7f, 0.005f, 0.08f, 0.3f);
    // Strikes while the glide is still rising; A5 is 880 Hz, which lies between the glide's two
    // ends.
    AddBell(c.buffer, 0.1f, MidiToHz(81), 0.45f, 0.22f, 1.0f, 0.9f);
    return c;
}

Clip PropArrive(Rng&, int, int) {
    Clip c{Buffer(Samples(0.6), 1), -17.0f, false};
    AddPluck(c.buffer, 0.0f, MidiToHz(79), 0.6f, 0.12f);
    // D6 follows G5, a rise of a fifth, 70 ms later.
    AddPluck(c.buffer, 0.07f, MidiToHz(86), 0.6f, 0.18f);
    return c;
}

Clip HeartToScore(Rng&, int, int) {
    // Played many times in quick succession, so short and light.
    Clip c{Buffer(Samples(0.35), 1), -19.0f, false};
    // Two bells an octave apart, the upper one louder. Overlapping plays add up, which the low
    // target of -19 leaves room for.
    AddBell(c.buffer, 0.0f, MidiToHz(96), 0.6f, 0.06f, 2.0f, 0.7f, 0.001f);
    AddBell(c.buffer, 0.0f, MidiToHz(84), 0.3f, 0.05f, 1.0f, 0.5f, 0.001f);
    return c;
}

Clip HeartSpend(Rng& rng, int, int) {
    Clip c{Buffer(Samples(0.4), 1), -19.0f, false};
    // Falls in pitch where HeartArrive rises, so spending and gaining a heart are easy to tell
    // apart.
    AddGlide(c.buffer, 0.0f, 0.2f, 700.0f, 430.0f, 0.7f, 0.003f, 0.15f, 0.25f);
    AddNoise(c.buffer, rng, 0.0f, 0.08f, 0.1f, 0.002f, 0.02f, Biquad::BandPass(2000.0f, 1.0f));
    return c;
}

Clip SuccessStinger(Rng& rng, int, int) {
    // A short, bright fanfare in F: a rising arpeggio into a ringing chord over a bass note.
    Clip c{Buffer(Samples(3.0), 1), -14.0f, false};
    const float arp[] = {77, 81, 84};
    // Plucks at 0, 0.12 and 0.24 s lead into the chord at 0.38, which repeats their three notes
    // and adds the F above.
    for (int i = 0; i < 3; ++i) AddPluck(c.buffer, 0.12f * i, MidiToHz(arp[i]), 0.5f, 0.25f);
    const float chord[] = {77, 81, 84, 89};
    for (float n : chord) AddBell(c.buffer, 0.38f, MidiToHz(n), 0.32f, 0.7f, 1.0f, 1.2f, 0.004f);
    // Equal start and end pitches turn the glide into a steady tone, here F3 under the chord.
    AddGlide(c.buffer, 0.38f, 1.6f, MidiToHz(53), MidiToHz(53), 0.45f, 0.01f, 1.2f, 0.3f);
    Sparkle(c.buffer, rng, 0.42f, 6, 0.1f, 0.06f);
    return c;
}

Clip FailureStinger(Rng&, int, int) {
    // Gentle, not punishing: three falling notes and a soft low settle.
    Clip c{Buffer(Samples(2.4), 1), -15.0f, false};
    const float notes[] = {69, 65, 62};
    // A4, F4 and D4 start 0.26 s apart but last 0.34 s, so each overlaps the next by 80 ms. Each
    // also sags by 0.15 of a semitone.
    for (int i = 0; i < 3; ++i)
        AddGlide(c.buffer, 0.26f * i, 0.34f, MidiToHz(notes[i]), MidiToHz(notes[i] - 0.15f), 0.6f, 0.02f, 0.2f, 0.3f);
    // The settle comes at 3 * 0.26 = 0.78 s, where a fourth note would fall, and holds the last D
    // while it sinks 0.8 of a semitone. The line below adds a steady D an octave lower.
    AddGlide(c.buffer, 0.78f, 1.4f, MidiToHz(62), MidiToHz(61.2f), 0.55f, 0.03f, 1.0f, 0.35f, 1.2f);
    AddGlide(c.buffer, 0.78f, 1.4f, MidiToHz(50), MidiToHz(50), 0.35f, 0.05f, 1.0f, 0.2f);
    return c;
}

Clip BoxBallFly(Rng& rng, int, int) {
    Clip c{Buffer(Samples(0.7), 1), -18.0f, false};
    // Noise sweep and tone climb together, and the tone is kept quiet so that it only hints at a
    // pitch.
    AddSweep(c.buffer, rng, 0.0f, 0.55f, 1.0f, 400.0f, 3200.0f, 1.2f, 0.2f, 0.25f);
    AddGlide(c.buffer, 0.0f, 0.5f, 300.0f, 720.0f, 0.2f, 0.15f, 0.25f);
    return c;
}

Clip BoxBallHit(Rng& rng, int, int) {
    Clip c{Buffer(Samples(1.2), 1), -15.0f, false};
    Thump(c.buffer, 0.0f, 180.0f, 62.0f, 0.9f, 0.2f);
    // The bells wait 20 ms so that the onset of the thump is heard first.
    AddBell(c.buffer, 0.02f, MidiToHz(84), 0.35f, 0.35f, 3.0f, 1.0f);
    AddBell(c.buffer, 0.02f, MidiToHz(91), 0.3f, 0.3f, 3.0f, 1.0f);
    Sparkle(c.buffer, rng, 0.06f, 4, 0.1f);
    return c;
}

Clip BoxBallMiss(Rng& rng, int, int) {
    Clip c{Buffer(Samples(0.8), 1), -16.0f, false};
    // Lower and a little longer than the thump in BoxBallHit, and followed by a falling glide
    // instead of bells, so a miss cannot be taken for a hit.
    Thump(c.buffer, 0.0f, 140.0f, 55.0f, 1.0f, 0.22f);
    AddModes(c.buffer, 0.0f, {{310, 0.3f, 0.04f}, {620, 0.15f, 0.03f}}, 1.0f, 0.001f);
    AddNoise(c.buffer, rng, 0.0f, 0.1f, 0.2f, 0.001f, 0.02f, Biquad::LowPass(800.0f));
    AddGlide(c.buffer, 0.12f, 0.4f, 420.0f, 250.0f, 0.25f, 0.02f, 0.25f, 0.2f);
    return c;
}

Clip BoxOpen(Rng& rng, int, int) {
    Clip c{Buffer(Samples(2.0), 1), -14.0f, false};
    AddModes(c.buffer, 0.0f, {{1900, 0.4f, 0.006f}, {3100, 0.25f, 0.004f}, {700, 0.3f, 0.015f}}, 1.0f, 0.0005f);
    AddSweep(c.buffer, rng, 0.03f, 0.4f, 0.5f, 500.0f, 4000.0f, 1.0f, 0.1f, 0.2f);
    const float notes[] = {84, 88, 91, 96, 100};
    // Bells start every 55 ms from 0.1 to 0.32 s, and the sparkle takes over at 0.35.
    for (int i = 0; i < 5; ++i) AddBell(c.buffer, 0.1f + 0.055f * i, MidiToHz(notes[i]), 0.38f, 0.4f, 3.0f, 1.0f);
    const float pad[] = {65, 69, 72};
    // Steady F, A and C beneath the C, E and G of the bells; all of them belong to F major.
    for (float n : pad) AddGlide(c.buffer, 0.1f, 1.5f, MidiToHz(n), MidiToHz(n), 0.16f, 0.2f, 1.0f, 0.2f);
    Sparkle(c.buffer, rng, 0.35f, 8, 0.09f, 0.07f);
    return c;
}

Clip BuySuccess(Rng&, int, int) {
    // A coin: two quick metallic bells.
    Clip c{Buffer(Samples(0.9), 1), -15.0f, false};
    // B6 then E7, a rise of a fourth, with the second bell louder.
    AddBell(c.buffer, 0.0f, MidiToHz(95), 0.5f, 0.15f, 1.41f, 1.5f, 0.001f);
    AddBell(c.buffer, 0.08f, MidiToHz(100), 0.6f, 0.3f, 1.41f, 1.5f, 0.001f);
    return c;
}

Clip CueUpgrade(Rng& rng, int, int) {
    Clip c{Buffer(Samples(1.8), 1), -14.0f, false};
    AddSweep(c.buffer, rng, 0.0f, 0.45f, 0.6f, 300.0f, 3500.0f, 1.3f, 0.25f, 0.15f);
    AddGlide(c.buffer, 0.0f, 0.45f, 400.0f, 1200.0f, 0.25f, 0.2f, 0.15f, 0.2f);
    const float chord[] = {79, 83, 86, 91};  // G5 B5 D6 G6 (the dominant, bright)
    // The chord lands at 0.42 s, just before the sweep and glide end at 0.45, so the rise leads
    // straight into it.
    for (float n : chord) AddBell(c.buffer, 0.42f, MidiToHz(n), 0.35f, 0.45f, 2.0f, 1.1f, 0.003f);
    Sparkle(c.buffer, rng, 0.5f, 5, 0.1f, 0.07f);
    return c;
}

Clip SkillBanner(Rng& rng, int, int) {
    Clip c{Buffer(Samples(1.2), 1), -17.0f, false};
    AddSweep(c.buffer, rng, 0.0f, 0.3f, 0.8f, 800.0f, 4500.0f, 1.5f, 0.1f, 0.15f);
    const float chord[] = {84, 89, 93};
    // C, F and A, an F major chord with C at the bottom, struck while the sweep is still running.
    for (float n : chord) AddBell(c.buffer, 0.18f, MidiToHz(n), 0.35f, 0.3f, 3.0f, 0.9f, 0.002f);
    return c;
}

Clip RewardPop(Rng& rng, int, int) {
    Clip c{Buffer(Samples(0.8), 1), -16.0f, false};
    // Built like ComboNumber, with a shorter glide that starts lower and a bell on F6 instead of
    // G6.
    AddGlide(c.buffer, 0.0f, 0.06f, 280.0f, 900.0f, 0.7f, 0.002f, 0.035f, 0.2f);
    AddBell(c.buffer, 0.04f, MidiToHz(89), 0.5f, 0.25f, 3.0f, 0.9f);
    Sparkle(c.buffer, rng, 0.08f, 3, 0.1f);
    return c;
}

}  // namespace sfx
