/*
 * Plays generated WAV clips through real sources and checks what they report, once with the audio
 * device allowed and once without it. The fixture switches the device before each test and puts
 * the setting back afterwards, because it is shared by the whole process. Playback runs on real
 * time here, so tests that need a clip to end sleep instead of stepping the engine loop. A second,
 * unparameterised fixture covers listeners and a driver that fails to open.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "tests/engine/EngineFixture.h"
#include "tests/engine/audio/AudioTestClips.h"

namespace {

AudioSource* NewSource() { return GameObject::Create("source")->AddComponent<AudioSource>(); }

// Every case runs twice: through the mixer (the dummy driver in tests) and on the silent path.
class AudioSourceTest : public EngineTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioDevice::SetAllowed(GetParam());
        ASSERT_EQ(AudioDevice::IsOpen(), GetParam()) << "the dummy audio driver should open";
        // The process id keeps test programs running side by side out of each other's files. Tests
        // within one process share the path, which is why TearDown removes the directory.
        dir_ = std::filesystem::temp_directory_path() / ("audio_source_test_" + std::to_string(::getpid()));
        std::string error;
        shortClip_ = AudioClip::LoadFile(WriteTestWav(dir_, "short", 0.05f), error);
        longClip_ = AudioClip::LoadFile(WriteTestWav(dir_, "long", 3.0f), error);
        ASSERT_TRUE(shortClip_ && longClip_) << error;
    }
    void TearDown() override {
        // The engine is torn down while the fixture still holds its clips; they are released after
        // that, and the files go last.
        EngineTest::TearDown();
        shortClip_.reset();
        longClip_.reset();
        // The setting outlives the fixture, so the silent run must not leave the device forbidden
        // for the next test.
        AudioDevice::SetAllowed(true);
        std::filesystem::remove_all(dir_);
    }
    static void Wait(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    std::filesystem::path dir_;
    std::shared_ptr<AudioClip> shortClip_, longClip_;
};

TEST_P(AudioSourceTest, LoadsClipsAndRefusesWhatIsNotASound) {
    EXPECT_NEAR(longClip_->length(), 3.0f, 0.01f);
    EXPECT_EQ(longClip_->name(), "long");

    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before LoadFile opens it.
    std::ofstream(dir_ / "text.wav") << "not a sound";
    struct Case {
        const char* file;
    } cases[] = {{"missing.wav"}, {"text.wav"}};
    for (const Case& c : cases) {
        // A fresh string for each case, so a message left by the previous one can't satisfy the
        // check.
        std::string error;
        EXPECT_EQ(AudioClip::LoadFile((dir_ / c.file).string(), error), nullptr) << c.file;
        EXPECT_FALSE(error.empty()) << c.file;
    }
}

TEST_P(AudioSourceTest, PlayStopAndClipChanges) {
    AudioSource& source = *NewSource();
    source.Play();
    EXPECT_FALSE(source.isPlaying()) << "no clip, nothing to play";

    source.SetClip(longClip_);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    source.Play();  // restarts, still playing
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    source.Play();
    source.SetClip(shortClip_);
    EXPECT_FALSE(source.isPlaying()) << "a new clip stops the old one";
    source.SetClip(nullptr);
    source.Play();
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, DisablingStopsAndMoreSourcesThanVoicesStillPlay) {
    AudioSource& source = *NewSource();
    source.SetClip(longClip_);
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    source.SetEnabled(true);
    // Started again so that deactivating the object has a playing source to stop.
    source.Play();
    source.gameObject()->SetActive(false);
    EXPECT_FALSE(source.isPlaying());

    std::vector<AudioSource*> many;
    // Four sources more than there are voices. The clip lasts 3 s, so none can have ended by
    // itself when the loop below asks; a source without a voice must still report that it plays.
    for (int i = 0; i < AudioDevice::kVoiceChannels + 4; ++i) {
        many.push_back(NewSource());
        many.back()->SetClip(longClip_);
        many.back()->Play();
    }
    for (AudioSource* s : many) EXPECT_TRUE(s->isPlaying());
}

TEST_P(AudioSourceTest, ShortClipEndsUnlessLooping) {
    AudioSource& once = *NewSource();
    AudioSource& looping = *NewSource();
    once.SetClip(shortClip_);
    looping.SetClip(shortClip_);
    looping.SetLoop(true);
    once.Play();
    looping.Play();
    EXPECT_TRUE(once.isPlaying());
    // Nine clip lengths: the looping source has to have started over several times by now.
    Wait(450);  // the clip is 50 ms long; generous for the device's buffering
    EXPECT_FALSE(once.isPlaying());
    EXPECT_TRUE(looping.isPlaying());
    looping.Stop();
    EXPECT_FALSE(looping.isPlaying());
}

TEST_P(AudioSourceTest, OneShotsOverlapAndStopWithTheSource) {
    AudioSource& source = *NewSource();
    source.SetVolume(0.5f);
    source.SetMute(true);  // muted sources still play (and time) their clips
    // Two overlapping one-shots of 3 s next to a main clip of 50 ms. After the wait just the
    // one-shots can be left, so isPlaying has to count them, and Stop has to end them as well.
    source.PlayOneShot(longClip_);
    source.PlayOneShot(longClip_, 0.5f);
    source.SetClip(shortClip_);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    Wait(450);
    EXPECT_TRUE(source.isPlaying()) << "the one-shots outlast the main clip";
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_P(AudioSourceTest, NullOneShotWarnsAndPlaysNothing) {
    AudioSource& source = *NewSource();
    source.PlayOneShot(nullptr);
    // The message arrives in the same captured list as errors do.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_FALSE(source.isPlaying());
}

// The parameter becomes the test name's suffix: true gives Mixer, false gives Silent.
INSTANTIATE_TEST_SUITE_P(Device, AudioSourceTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Mixer" : "Silent"; });

class AudioDeviceTest : public EngineTest {};

TEST_F(AudioDeviceTest, ASecondListenerIsReported) {
    GameObject::Create("ears")->AddComponent<AudioListener>();
    EXPECT_TRUE(errors.empty());
    AudioListener* second = GameObject::Create("more ears")->AddComponent<AudioListener>();
    EXPECT_EQ(errors.size(), 1u);
    // Both listeners stay active after the report; the second is not switched off for being
    // surplus.
    EXPECT_EQ(AudioListener::activeCount(), 2);
    second->SetEnabled(false);
    EXPECT_EQ(AudioListener::activeCount(), 1);
}

// A device that cannot open is reported once and leaves everything working silently.
TEST_F(AudioDeviceTest, FailingDriverLogsOnceAndRunsSilently) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    // Copied at once, because the pointer from getenv may become invalid when setenv changes the
    // variable.
    std::string saved = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::IsOpen());
    // A second round of closing and asking, still with the bad driver. It must fail again without
    // a second entry, hence the single error below.
    AudioDevice::Close();
    EXPECT_FALSE(AudioDevice::IsOpen());
    EXPECT_EQ(errors.size(), 1u);

    auto dir = std::filesystem::temp_directory_path() / ("audio_device_test_" + std::to_string(::getpid()));
    std::string error;
    auto clip = AudioClip::LoadFile(WriteTestWav(dir, "clip", 1.0f), error);
    ASSERT_NE(clip, nullptr) << error;
    AudioSource& source = *NewSource();
    source.SetClip(clip);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    if (saved.empty()) unsetenv("SDL_AUDIODRIVER");
    else setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    // Closing comes after the variable is restored, so the failed state isn't carried over to
    // later users of the device.
    AudioDevice::Close();
    clip.reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
