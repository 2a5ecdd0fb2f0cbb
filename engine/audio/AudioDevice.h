#pragma once
#include <SDL_mixer.h>

// The sound output, opened on first use through SDL2_mixer. When no device can be opened (no
// sound card, a failing driver) it says so once in the log and every audio call becomes a
// silent no-op: sources still keep their playing state, so the game behaves the same.
//
// Channels: the first kVoiceChannels are reserved, one per audio source that has played
// (its main clip); one-shots take any free channel above them.
class AudioDevice {
public:
    static constexpr int kVoiceChannels = 32;
    static constexpr int kChannels = 96;

    // Opens the device when that has not been tried yet; true while sound is audible.
    static bool IsOpen();
    // Closes the device; the next IsOpen opens it again (when allowed).
    static void Close();
    // Tests and tools run the silent path on purpose. While not allowed, the device stays closed.
    static void SetAllowed(bool allowed);

    // A reserved channel for a source's main clip, or -1 (device closed or all taken).
    static int AcquireVoice();
    static void ReleaseVoice(int channel);

    // Playback position in milliseconds of the device clock (SDL ticks): the silent path uses it
    // to time clips the same way the mixer would.
    static unsigned long long NowMs();

    // Master gain for everything (the listener's volume), 0..1.
    static void SetMasterVolume(float volume);
    static float MasterVolume();
};
