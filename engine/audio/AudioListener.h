#pragma once
#include "engine/core/MonoBehaviour.h"

// The ears of the scene. There should be exactly one enabled listener; a second one is
// reported. Its volume is the master volume of everything that plays.
class AudioListener : public MonoBehaviour {
public:
    static float volume();
    static void SetVolume(float volume);
    // Enabled listeners on active objects.
    static int activeCount();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
