// Every sound the game ships, as a recipe that renders one clip. A recipe receives the clip's
// place in its list (graded lists run from the hardest to the softest sound, star lists from the
// first star to the last) and says how loud the finished clip should be and whether it loops.
#pragma once

#include "tools/sfxsynth/Dsp.h"

namespace sfx {

struct Clip {
    Buffer buffer;
    // Target loudness: the loudest 100 ms window's RMS, dBFS. Levels are set by this rather
    // than by peak so that a sharp click and a sustained chime of the same target sound about
    // equally loud. The peak is held below -1 dBFS regardless.
    float loudDb = -18.0f;
    bool loop = false;
};

// index 0 of count is the hardest / first entry.
using Recipe = Clip (*)(Rng& rng, int index, int count);

// 1 for the first (hardest) entry down to 0.15 for the last (softest).
inline float Hardness(int index, int count) {
    return count <= 1 ? 1.0f : 1.0f - 0.85f * static_cast<float>(index) / static_cast<float>(count - 1);
}

// Table sounds.
Clip BallClick(Rng&, int index, int count);
Clip CueStrike(Rng&, int index, int count);
Clip CushionThud(Rng&, int index, int count);
Clip PocketDrop(Rng&, int index, int count);
Clip BallRollLoop(Rng&, int index, int count);
Clip WheelLoop(Rng&, int index, int count);
Clip CueBallPocketed(Rng&, int index, int count);
Clip LastBallChord(Rng&, int index, int count);

// Interface sounds.
Clip ButtonClick(Rng&, int index, int count);
Clip ButtonClose(Rng&, int index, int count);
Clip PanelOpen(Rng&, int index, int count);
Clip AimBall(Rng&, int index, int count);
Clip LevelArrow(Rng&, int index, int count);

// Rewards, chimes and stingers.
Clip ComboChime(Rng&, int index, int count);
Clip ComboNumber(Rng&, int index, int count);
Clip ScoreStar(Rng&, int index, int count);
Clip ResultStar(Rng&, int index, int count);
Clip StarProp(Rng&, int index, int count);
Clip HeartArrive(Rng&, int index, int count);
Clip PropArrive(Rng&, int index, int count);
Clip HeartToScore(Rng&, int index, int count);
Clip HeartSpend(Rng&, int index, int count);
Clip SuccessStinger(Rng&, int index, int count);
Clip FailureStinger(Rng&, int index, int count);
Clip BoxBallFly(Rng&, int index, int count);
Clip BoxBallHit(Rng&, int index, int count);
Clip BoxBallMiss(Rng&, int index, int count);
Clip BoxOpen(Rng&, int index, int count);
Clip BuySuccess(Rng&, int index, int count);
Clip CueUpgrade(Rng&, int index, int count);
Clip SkillBanner(Rng&, int index, int count);
Clip RewardPop(Rng&, int index, int count);

// Special balls.
Clip BallSplit(Rng&, int index, int count);
Clip BlackHoleBurst(Rng&, int index, int count);
Clip PocketSeal(Rng&, int index, int count);
Clip WalkerReady(Rng&, int index, int count);
Clip WalkerMove(Rng&, int index, int count);
Clip FlyerReady(Rng&, int index, int count);
Clip FlyerMove(Rng&, int index, int count);

// The calm music loop for menus and levels.
Clip MusicLoop(Rng&, int index, int count);

}  // namespace sfx
