/*
 * Plays the game's music and effects through four audio sources on its own object, kept apart so
 * that music, one-shots, loops and volume-graded cushion hits don't disturb each other. Effects go
 * from a name through a clip cache to a source; the speed-graded ones first pick their name from a
 * configured list. Music bypasses the cache. The player's music and sound switches are read when
 * something is about to start, and the sources are created on first use, so callers need no set-up
 * call.
 */
#include "framework/audio/AudioManager.h"

#include "engine/assets/Resources.h"
#include "engine/async/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/audio/GradedSound.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"

namespace {

const std::string kAudioFolder = "Audio/";

// The player data must exist before anything is played: both pointers are followed without a
// check.
const PlayerDataManager::PlayerData& Player() { return *PlayerDataManager::Instance()->PlayerDataAccess()->saveData(); }

// Holds its own copy of the name, since the caller's string may be gone after the delay. The sound
// switch is read in PlaySound, so turning sound off during the wait silences this one too.
Coroutine PlayLater(AudioManager* manager, float delay, std::string soundName, bool isLoop) {
    co_await WaitForSeconds(delay);
    manager->PlaySound(soundName, isLoop, 1.0f);
}

}  // namespace

const GlobalConfig::SoundSetting& AudioManager::Settings() {
    static const GlobalConfig::SoundSetting kNone;  // no asset: every name empty, nothing plays
    const GlobalConfig* config = ConfigManager::Instance()->globalConfig();
    return config ? config->soundSetting : kNone;
}

// Runs its body once; a second pass would add another set of sources and a second listener. The
// entry points that touch a source call it first, in whatever order they are used.
void AudioManager::Init() {
    if (initialised_) return;
    initialised_ = true;
    dics.clear();
    musicAudioSource = gameObject()->AddComponent<AudioSource>();
    soundAudioSource = gameObject()->AddComponent<AudioSource>();
    volumeDynamicAudioSource = gameObject()->AddComponent<AudioSource>();
    loopSoundAudioSource = gameObject()->AddComponent<AudioSource>();
    loopSoundAudioSource->SetLoop(true);
    musicAudioSource->SetLoop(true);
    audioListener = gameObject()->AddComponent<AudioListener>();
}

void AudioManager::PlayUIMusic() { PlayMusic(); }

// Levels play the menu music too (gameBGM is not used), so music runs on unbroken from the
// menus into a level and back.
void AudioManager::PlayGameMusic() { PlayMusic(); }

// Music that is already playing is left alone, so repeated calls don't restart the track.
void AudioManager::PlayMusic() {
    Init();
    if (!Player().musicOn || musicAudioSource->isPlaying()) return;
    // Read anew on every start, outside every cache, and let go when music stops: the longest
    // clip is not kept while the music is off.
    musicAudioSource->SetClip(LoadUncached(kAudioFolder + Settings().uiBGM));
    musicAudioSource->Play();
}

// Returns null both when no file with a known extension is found and when the file fails to load;
// only a loader's error adds the bracketed reason to the warning.
std::shared_ptr<AudioClip> AudioManager::LoadUncached(const std::string& path) {
    const std::string file = Resources::FindFile(path, AudioClip::Extensions());
    std::string error;
    std::shared_ptr<AudioClip> clip = file.empty() ? nullptr : AudioClip::LoadFile(file, error);
    if (!clip) Debug::LogWarning("AudioManager: no clip " + path + (error.empty() ? "" : " (" + error + ")"));
    return clip;
}

// Clearing the clip matters as much as stopping: the source holds the manager's only reference to
// it, and the next start loads it again.
void AudioManager::StopMusic() {
    Init();
    musicAudioSource->Stop();
    musicAudioSource->SetClip(nullptr);
}

// A volume given while no music plays is dropped, not remembered for the next start.
void AudioManager::SetMusicVolume(float volume) {
    Init();
    if (musicAudioSource->isPlaying()) musicAudioSource->SetVolume(volume);
}

std::shared_ptr<AudioClip> AudioManager::GetAudioClip(const std::string& name) {
    Init();
    auto it = dics.find(name);
    if (it != dics.end()) return it->second;
    std::shared_ptr<AudioClip> clip = Resources::Load<AudioClip>(kAudioFolder + name);
    if (!clip) Debug::LogWarning("AudioManager: no clip " + kAudioFolder + name);
    // A failed load is stored as null too, so a missing clip is looked for and reported once, and
    // later requests get null straight from the map.
    dics.emplace(name, clip);
    return clip;
}

void AudioManager::PlaySound(const std::string& soundName, bool isLoop, float volume) {
    Init();
    if (soundName.empty() || !Player().soundOn || soundAudioSource->volume() <= 0.0f) return;
    std::shared_ptr<AudioClip> clip = GetAudioClip(soundName);
    if (!clip) return;  // already reported when it failed to load
    // There is one loop source, so a new loop replaces the running one. `volume` applies to
    // one-shots only.
    if (isLoop) {
        loopSoundAudioSource->SetClip(clip);
        loopSoundAudioSource->SetLoop(true);
        loopSoundAudioSource->Play();
    } else {
        soundAudioSource->SetVolume(volume);
        soundAudioSource->PlayOneShot(clip);
    }
}

void AudioManager::DelayPlaySound(float delay, const std::string& soundName, bool isLoop) {
    Init();
    if (soundAudioSource->volume() <= 0.0f) return;
    StartCoroutine(PlayLater(this, delay, soundName, isLoop));
}

// The name is ignored: whichever loop is running stops.
void AudioManager::StopLoopSound(const std::string&) {
    Init();
    loopSoundAudioSource->Stop();
}

// The list is split from the configured text on first use and then kept in `names`, so a later
// change of the setting doesn't reach a list already filled. The speed and its maximum choose the
// entry.
void AudioManager::PlayGraded(std::vector<std::string>& names, const std::string& configured, float rv,
                              float maxSpeed) {
    if (names.empty()) names = SplitSoundList(configured);
    PlaySound(names[GradedSoundIndex(rv, maxSpeed, static_cast<int>(names.size()))], false, 1.0f);
}

void AudioManager::PlayBallCollideSound(float rv) {
    PlayGraded(ballCollideSounds, Settings().collideBallSounds, rv, Settings().hitMaxSoundSpeed);
}

void AudioManager::PlayHitBallSound(float rv) {
    PlayGraded(hitBallSounds, Settings().hitBallSounds, rv, Settings().hitMaxSoundSpeed);
}

void AudioManager::PlayInPocketSound(float rv) {
    PlayGraded(inPocketSounds, Settings().inPocketSounds, rv, Settings().inPocketMaxSoundSpeed);
}

void AudioManager::PlayCollideEdgeSound(float rv) {
    Init();
    if (!Player().soundOn) return;
    collideEdgeSound = Settings().collideEdgeSounds;
    if (collideEdgeSound.empty()) return;
    std::shared_ptr<AudioClip> clip = GetAudioClip(collideEdgeSound);
    if (!clip) return;
    // The speed sets the loudness here rather than the choice of clip, on a separate source so
    // that the volume of other effects stays as it was.
    volumeDynamicAudioSource->SetVolume(EdgeSoundVolume(rv, Settings().hitWallMaxSoundSpeed));
    volumeDynamicAudioSource->PlayOneShot(clip);
}

// Call after the switches have changed. Turning music on starts it, and music already running
// plays on.
void AudioManager::OnSoundSettingChange() {
    if (!Player().musicOn) StopMusic();
    else if (GlobalValue::InGameScene) PlayGameMusic();
    else PlayUIMusic();
}
REGISTER_COMPONENT(AudioManager);
