/*
 * Keeps one process-wide device state and opens the SDL_mixer output lazily: the first IsOpen
 * makes a single attempt, and its result stands until Close clears it. Reserved channels are
 * handed out from a table of flags that Close wipes too. The master gain is stored even while the
 * device is closed and reaches the mixer when it opens.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/log/Debug.h"

namespace {

struct DeviceState {
    bool tried = false;
    bool open = false;
    bool allowed = true;
    bool failureLogged = false;
    float master = 1.0f;
    std::array<bool, AudioDevice::kVoiceChannels> voiceTaken{};
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

// Rounds to the mixer's integer scale: with MIX_MAX_VOLUME at 128, a master of 0.5 gives 64.5, cut
// to 64.
void ApplyMaster() { Mix_MasterVolume(static_cast<int>(State().master * MIX_MAX_VOLUME + 0.5f)); }

bool TryOpen(std::string& error) {
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(AudioDevice::kChannels);
    // Playing on channel -1 passes over reserved channels, so one-shots cannot take a source's
    // voice.
    Mix_ReserveChannels(AudioDevice::kVoiceChannels);
    return true;
}

}  // namespace

bool AudioDevice::IsOpen() {
    DeviceState& s = State();
    if (!s.tried && s.allowed) {
        s.tried = true;
        std::string error;
        s.open = TryOpen(error);
        if (s.open) {
            ApplyMaster();
        } else if (!s.failureLogged) {
            s.failureLogged = true;
            Debug::LogWarning("Audio: no sound output (" + error + "); the game runs silently");
        }
    }
    return s.open;
}

void AudioDevice::Close() {
    DeviceState& s = State();
    if (s.open) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    s.open = false;
    s.tried = false;
    s.voiceTaken.fill(false);
}

void AudioDevice::SetAllowed(bool allowed) {
    // Close also clears `tried`, so allowing sound again leads to a fresh attempt at the next
    // IsOpen.
    if (!allowed) Close();
    State().allowed = allowed;
}

int AudioDevice::AcquireVoice() {
    if (!IsOpen()) return -1;
    auto& taken = State().voiceTaken;
    // The index found is also the mixer channel number, since the reserved channels are the lowest
    // ones, 0 to 31.
    auto it = std::find(taken.begin(), taken.end(), false);
    if (it == taken.end()) return -1;
    *it = true;
    return static_cast<int>(it - taken.begin());
}

void AudioDevice::ReleaseVoice(int channel) {
    if (channel < 0 || channel >= kVoiceChannels) return;
    if (State().open) Mix_HaltChannel(channel);
    State().voiceTaken[channel] = false;
}

unsigned long long AudioDevice::NowMs() { return SDL_GetTicks64(); }

void AudioDevice::SetMasterVolume(float volume) {
    State().master = std::clamp(volume, 0.0f, 1.0f);
    if (State().open) ApplyMaster();
}

float AudioDevice::MasterVolume() { return State().master; }
