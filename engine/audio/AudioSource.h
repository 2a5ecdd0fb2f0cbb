#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/MonoBehaviour.h"

// Plays clips: one main clip (Play/Stop, optionally looping) and any number of overlapping
// one-shots. Volume and mute apply to both. Without an audio device the source keeps the
// same playing state on the device clock and stays silent. Disabling the component or its
// object stops it.
class AudioSource : public MonoBehaviour {
public:
    AudioSource() = default;
    ~AudioSource() override;

    void VisitFields(FieldVisitor& v) override;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops the main clip.
    void SetClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    // Takes effect at the next Play.
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    // Clamped to 0..1; applies at once to everything this source is playing.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Restarts the main clip from its beginning; nothing without a clip.
    void Play();
    // Plays `clip` once at volume × volumeScale, overlapping whatever is playing.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    // Stops the main clip and every one-shot of this source.
    void Stop();
    // True while the main clip or a one-shot is still sounding.
    bool isPlaying() const;

protected:
    void OnDisable() override;

private:
    struct Playing {
        std::shared_ptr<AudioClip> clip;
        int channel = -1;               // -1 on the silent path
        unsigned long long endMs = 0;   // device clock; 0 for a loop
        float volumeScale = 1.0f;
    };
    bool Sounding(const Playing& p) const;
    void ApplyVolume(const Playing& p) const;
    void DropFinishedShots();

    std::shared_ptr<AudioClip> clip_;
    bool loop_ = false;
    float volume_ = 1.0f;
    bool mute_ = false;
    int voice_ = -1;  // reserved channel for the main clip, taken at the first Play
    bool mainActive_ = false;
    Playing main_;
    std::vector<Playing> shots_;
};
