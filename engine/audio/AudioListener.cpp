/*
 * Counts enabled listeners in a file-wide counter that OnEnable raises and OnDisable lowers, and
 * passes the volume calls on to the audio device's master gain.
 */
#include "engine/audio/AudioListener.h"

#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/log/Debug.h"

namespace {
int gActive = 0;
}

float AudioListener::volume() { return AudioDevice::MasterVolume(); }
void AudioListener::SetVolume(float volume) { AudioDevice::SetMasterVolume(volume); }
int AudioListener::activeCount() { return gActive; }

void AudioListener::OnEnable() {
    // Raised before the test, so the second listener already warns, with a count of 2.
    if (++gActive > 1)
        Debug::LogWarning("There are " + std::to_string(gActive) +
                          " audio listeners in the scene. Please ensure there is always exactly one audio listener in the scene.");
}

void AudioListener::OnDisable() { --gActive; }

REGISTER_COMPONENT(AudioListener);
