/*
 * Tracks what a source is playing as records of clip, channel and end time, and starts mixer
 * channels only for clips that hold a decoded chunk. Play fills the main record and PlayOneShot
 * appends to the list of shots. Nothing reports the end of a sound, so Sounding works it out from
 * the clock and, on a real channel, from the mixer; Stop, isPlaying and the pruning of shots rest
 * on that answer.
 */
#include "engine/audio/AudioSource.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/log/Debug.h"

namespace {

// Rounded to the nearest millisecond: a 1.5 s clip started at 1000 ends at 2500. A loop gets 0,
// which Sounding reads as no end time.
unsigned long long EndMs(const AudioClip& clip, bool loop) {
    return loop ? 0 : AudioDevice::NowMs() + static_cast<unsigned long long>(clip.length() * 1000.0f + 0.5f);
}

}  // namespace

AudioSource::~AudioSource() {
    Stop();
    if (voice_ >= 0) AudioDevice::ReleaseVoice(voice_);
}

void AudioSource::VisitFields(FieldVisitor& v) {
    MonoBehaviour::VisitFields(v);
    v.Field("clip", clip_);
    v.Field("loop", loop_);
    v.Field("volume", volume_);
    v.Field("mute", mute_);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    if (mainActive_) {
        if (main_.channel >= 0 && AudioDevice::IsOpen()) Mix_HaltChannel(main_.channel);
        mainActive_ = false;
        main_ = {};
    }
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (mainActive_) ApplyVolume(main_);
    for (const Playing& p : shots_) ApplyVolume(p);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    // Pushes the new mute state to the main clip and the shots. Muting is a gain of 0 in
    // ApplyVolume, so the volume to return to is not lost.
    SetVolume(volume_);
}

void AudioSource::ApplyVolume(const Playing& p) const {
    if (p.channel < 0 || !AudioDevice::IsOpen()) return;
    // The scale may exceed 1, but the product is capped below: 0.5 × 3 gives 1.5 and plays as 1.
    float v = mute_ ? 0.0f : volume_ * p.volumeScale;
    Mix_Volume(p.channel, static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

void AudioSource::Play() {
    if (!clip_) return;
    // Filled in before a channel is known, so a clip without a chunk still counts as playing until
    // its end time.
    main_ = {clip_, -1, EndMs(*clip_, loop_), 1.0f};
    mainActive_ = true;
    if (!clip_->chunk()) return;  // silent
    if (voice_ < 0) voice_ = AudioDevice::AcquireVoice();
    if (voice_ < 0) {
        // Every reserved channel is taken: play on a shared one rather than not at all.
        main_.channel = Mix_PlayChannel(-1, clip_->chunk(), loop_ ? -1 : 0);
    } else {
        Mix_HaltChannel(voice_);
        main_.channel = Mix_PlayChannel(voice_, clip_->chunk(), loop_ ? -1 : 0);
    }
    ApplyVolume(main_);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Debug::LogWarning("PlayOneShot was called with a null AudioClip.");
        return;
    }
    // Pruning on each new shot keeps finished records from piling up.
    DropFinishedShots();
    Playing shot{clip, -1, EndMs(*clip, false), std::max(0.0f, volumeScale)};
    if (clip->chunk()) {
        shot.channel = Mix_PlayChannel(-1, clip->chunk(), 0);
        if (shot.channel < 0) return;  // every shared channel is busy: this one is dropped
        ApplyVolume(shot);
    }
    shots_.push_back(std::move(shot));
}

void AudioSource::Stop() {
    bool open = AudioDevice::IsOpen();
    // Asking Sounding first avoids cutting off another source's sound on a shared channel that has
    // since been reused.
    if (mainActive_ && main_.channel >= 0 && open && Sounding(main_)) Mix_HaltChannel(main_.channel);
    for (const Playing& p : shots_)
        if (p.channel >= 0 && open && Sounding(p)) Mix_HaltChannel(p.channel);
    shots_.clear();
    mainActive_ = false;
    main_ = {};
}

bool AudioSource::Sounding(const Playing& p) const {
    if (!p.clip) return false;
    if (p.channel < 0) return p.endMs == 0 || AudioDevice::NowMs() < p.endMs;
    // A shared channel may have been handed to another sound once ours finished; the clip's own
    // end time (plus the device's latency) rules that out.
    constexpr unsigned long long kLatencyMs = 250;
    if (p.endMs != 0 && AudioDevice::NowMs() > p.endMs + kLatencyMs) return false;
    // The chunk comparison catches a channel that went to a different clip before the end time
    // ruled it out.
    return AudioDevice::IsOpen() && Mix_Playing(p.channel) && Mix_GetChunk(p.channel) == p.clip->chunk();
}

void AudioSource::DropFinishedShots() {
    std::erase_if(shots_, [this](const Playing& p) { return !Sounding(p); });
}

bool AudioSource::isPlaying() const {
    if (mainActive_ && Sounding(main_)) return true;
    return std::any_of(shots_.begin(), shots_.end(), [this](const Playing& p) { return Sounding(p); });
}

REGISTER_COMPONENT(AudioSource);
