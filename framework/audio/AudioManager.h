#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "framework/config/GlobalConfig.h"
#include "framework/events/EventCatalogue.h"
#include "framework/singletons/Singletons.h"

// Plays the music and every sound of the game through four sources on the persistent host,
// which also carries the game's one audio listener. Clip names come from the tuning asset's
// sound section or from the callers; clips load from "Audio/". The player's music and sound
// switches are read at every play. Impact sounds are graded by speed (see GradedSound.h).
class AudioManager : public PersistentSingleton<AudioManager> {
    EVENT_LISTENER(AudioManager, PersistentSingleton<AudioManager>) {
        bind.On(GameEventEnum::MusicSettingChange, &AudioManager::OnSoundSettingChange);
    }

    // Adds the sources (music, sound, volume-dynamic, loop-sound, in that order) and the
    // listener. Called once by the start-up; the other operations call it themselves when it
    // has not run, and a second call changes nothing.
    void Init();

    // Start the music unless it is off or already playing (it then simply continues). Both play
    // the menu music: levels use the same clip.
    void PlayUIMusic();
    void PlayGameMusic();
    // Stops the music and lets its clip go.
    void StopMusic();
    // Only while music plays.
    void SetMusicVolume(float volume);

    // Nothing for an empty name, with sound off, or while the sound source's volume is 0. A loop
    // replaces the loop that was playing; other sounds overlap.
    void PlaySound(const std::string& soundName, bool isLoop = false, float volume = 1.0f);
    // Cached for the run, a clip that failed to load included.
    std::shared_ptr<AudioClip> GetAudioClip(const std::string& name);
    // Plays the sound after `delay` seconds of game time (only while the sound source is audible).
    void DelayPlaySound(float delay, const std::string& soundName, bool isLoop = false);
    // Stops the loop; the name is not needed (there is one loop at a time).
    void StopLoopSound(const std::string& soundName);

    // Graded by impact speed `rv` from the tuning asset's hard-to-soft lists.
    void PlayBallCollideSound(float rv);
    void PlayHitBallSound(float rv);
    void PlayInPocketSound(float rv);
    // The cushion sound, at a volume rising with `rv` up to the tuning asset's limit.
    void PlayCollideEdgeSound(float rv);

    // The music switch was flipped (event MusicSettingChange): stop, or start the music.
    // The sound switch needs no handler: every play reads it.
    void OnSoundSettingChange();

    std::map<std::string, std::shared_ptr<AudioClip>> dics;
    AudioSource* musicAudioSource = nullptr;
    AudioSource* soundAudioSource = nullptr;
    AudioSource* volumeDynamicAudioSource = nullptr;
    AudioSource* loopSoundAudioSource = nullptr;
    AudioListener* audioListener = nullptr;
    std::vector<std::string> ballCollideSounds;
    std::vector<std::string> hitBallSounds;
    std::vector<std::string> inPocketSounds;
    std::string collideEdgeSound;

private:
    void PlayMusic();
    static std::shared_ptr<AudioClip> LoadUncached(const std::string& path);
    void PlayGraded(std::vector<std::string>& names, const std::string& configured, float rv, float maxSpeed);
    static const GlobalConfig::SoundSetting& Settings();
    bool initialised_ = false;
};
