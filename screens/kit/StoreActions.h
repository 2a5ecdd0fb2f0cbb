#pragma once
// What buying looks like on every store screen: the shortage notices, the video gate and the
// purchase sound.
#include <functional>
#include <string>

#include "framework/sdk/HalverySDK.h"

namespace store {

// Too few stars: the notice, then the more-stars dialog (no open parameters).
void ShowStarShortage();
// A rewarded video is ready to be asked for.
bool VideoReady();
// Asks for a video and runs `onWatched` when it finishes; without a ready video only the notice.
void WatchVideo(VideoEnum reason, std::function<void()> onWatched);
// The tuning asset's purchase sound.
void PlayBuySuccess();
// Plays a sound of the tuning asset's sound section by its name; nothing for an empty name.
void PlaySound(const std::string& name);

}  // namespace store
