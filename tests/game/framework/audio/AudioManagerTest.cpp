// The audio manager against the shipped tuning asset and clips: expectations are taken from the
// asset's lists and limits, so retuning them does not break the tests.
#include <gtest/gtest.h>

#include <set>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventBus.h"
#include "engine/time/EngineLoop.h"
#include "flow/player/PlayerDataManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/GradedSound.h"
#include "framework/config/ConfigManager.h"
#include "framework/state/GlobalValue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataFolder.h"

namespace {

// Runs a manager that is set up anew for each test on the real configuration, with only the
// player's save data kept in a scratch folder.
class AudioManagerTest : public ::testing::Test {
protected:
    // Reset comes before Instance(), so `audio` points at the manager the test will use. The
    // config check is fatal because sound() dereferences the config without looking, and a fatal
    // failure in SetUp keeps the test body from running.
    void SetUp() override {
        EngineLoop::Reset();
        GlobalValue::InGameScene = false;
        ASSERT_NE(ConfigManager::Instance()->globalConfig(), nullptr);
        audio = AudioManager::Instance();
        audio->Init();
    }
    void TearDown() override {
        GlobalValue::InGameScene = false;
        EngineLoop::Reset();
    }
    static const GlobalConfig::SoundSetting& sound() { return ConfigManager::Instance()->globalConfig()->soundSetting; }
    // Gives the live record, not a copy: a test flips a switch by assigning to it, and the manager
    // sees the change without a save.
    static PlayerDataManager::PlayerData& player() { return *PlayerDataManager::Instance()->PlayerDataAccess()->saveData(); }
    // Collects the names in the manager's cache. A name that could not be loaded is in there too,
    // with a null clip, so this tells what was asked for.
    std::set<std::string> Loaded() const {
        std::set<std::string> names;
        for (const auto& [name, clip] : audio->dics) names.insert(name);
        return names;
    }

    ScratchDataFolder saves;  // the player's switches come from a fresh record
    AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, InitAddsFourSourcesAndOneListenerOnce) {
    // SetUp has already called Init, so this is the second call; the counts of four sources and
    // one listener show that it adds nothing.
    audio->Init();
    GameObject* host = audio->gameObject();
    EXPECT_EQ(host->name(), "PersistentNode");
    auto sources = host->GetComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 4u);
    EXPECT_EQ(sources[0], audio->musicAudioSource);
    EXPECT_EQ(sources[1], audio->soundAudioSource);
    EXPECT_EQ(sources[2], audio->volumeDynamicAudioSource);
    EXPECT_EQ(sources[3], audio->loopSoundAudioSource);
    EXPECT_TRUE(audio->musicAudioSource->loop());
    EXPECT_TRUE(audio->loopSoundAudioSource->loop());
    EXPECT_FALSE(audio->soundAudioSource->loop());
    EXPECT_EQ(host->GetComponents<AudioListener>().size(), 1u);
}

// The lists run from the hardest sound to the softest. Only the two ends are checked, because
// which clip falls in the middle depends on how many names the asset lists.
TEST_F(AudioManagerTest, ImpactSpeedPicksFromHardToSoft) {
    struct Case {
        const char* what;
        void (*play)(AudioManager*, float);
        std::string list;
        float max;
    } cases[] = {
        {"ball on ball", [](AudioManager* a, float v) { a->PlayBallCollideSound(v); }, sound().collideBallSounds,
         sound().hitMaxSoundSpeed},
        {"cue on ball", [](AudioManager* a, float v) { a->PlayHitBallSound(v); }, sound().hitBallSounds,
         sound().hitMaxSoundSpeed},
        {"pocket", [](AudioManager* a, float v) { a->PlayInPocketSound(v); }, sound().inPocketSounds,
         sound().inPocketMaxSoundSpeed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> names = SplitSoundList(c.list);
        // With a single name, front and back would be the same clip and the test could not see
        // which end was picked.
        ASSERT_GE(names.size(), 2u);
        struct Hit {
            float speed;
            // Besides the limit, three times the limit and zero, two speeds just inside the range
            // must still land on the outer clips.
            std::string expected;
        } hits[] = {{c.max, names.front()}, {c.max * 3, names.front()}, {0, names.back()},
                    {c.max * 0.999f, names.front()}, {c.max * 0.001f, names.back()}};
        for (const Hit& h : hits) {
            // Emptying the cache first makes Loaded() show the clip of this one play.
            audio->dics.clear();
            c.play(audio, h.speed);
            EXPECT_EQ(Loaded(), std::set<std::string>{h.expected}) << "speed " << h.speed;
            EXPECT_TRUE(audio->soundAudioSource->isPlaying());
        }
    }
    // A list kept from its first use: one entry always plays that entry.
    audio->ballCollideSounds = {SplitSoundList(sound().collideBallSounds).back()};
    // Twice the limit would pick the front of the asset's list, but the last name plays instead,
    // so the manager goes by its own list and does not split the asset's text again.
    for (float speed : {0.0f, sound().hitMaxSoundSpeed * 2}) {
        audio->dics.clear();
        audio->PlayBallCollideSound(speed);
        EXPECT_EQ(Loaded(), std::set<std::string>{audio->ballCollideSounds[0]});
    }
}

// Volume is speed divided by the limit, held at 1: half the limit gives 0.5, twice the limit gives
// 1.
TEST_F(AudioManagerTest, CushionVolumeRisesWithSpeedUpToOne) {
    const float max = sound().hitWallMaxSoundSpeed;
    struct Case {
        float speed, volume;
    } cases[] = {{max / 2, 0.5f}, {max * 2, 1.0f}, {max, 1.0f}};
    // The cases share one source, so each play has to overwrite the volume left by the one before.
    for (const Case& c : cases) {
        audio->PlayCollideEdgeSound(c.speed);
        EXPECT_FLOAT_EQ(audio->volumeDynamicAudioSource->volume(), c.volume) << "speed " << c.speed;
    }
    // The cushion sound is one name taken whole from the asset; here speed changes the loudness,
    // not the choice of clip.
    EXPECT_EQ(audio->collideEdgeSound, sound().collideEdgeSounds);
    EXPECT_TRUE(audio->volumeDynamicAudioSource->isPlaying());
    EXPECT_FLOAT_EQ(audio->soundAudioSource->volume(), 1.0f) << "the sound source is not involved";
}

TEST_F(AudioManagerTest, SoundOffPlaysAndLoadsNothing) {
    player().soundOn = false;
    audio->PlaySound(sound().comboSound);
    audio->PlaySound(sound().scrollDirSound, true);
    audio->PlayBallCollideSound(1);
    audio->PlayHitBallSound(1);
    audio->PlayInPocketSound(1);
    audio->PlayCollideEdgeSound(1);
    audio->DelayPlaySound(0.1f, sound().boxOpen);
    // Ten frames of 0.05 s make 0.5 s, well past the 0.1 s delay, so the delayed sound has had its
    // chance to play.
    EngineLoop::RunFrames(10, 0.05f);
    // An empty cache shows that the switch is checked before a clip is loaded, not just before it
    // is played.
    EXPECT_TRUE(audio->dics.empty());
    for (AudioSource* s : audio->gameObject()->GetComponents<AudioSource>()) EXPECT_FALSE(s->isPlaying());

    player().soundOn = true;  // read at every play
    audio->PlaySound(sound().comboSound);
    EXPECT_EQ(Loaded(), std::set<std::string>{sound().comboSound});
}

TEST_F(AudioManagerTest, MusicContinuesAndFollowsTheSwitch) {
    player().musicOn = false;
    audio->PlayUIMusic();
    EXPECT_FALSE(audio->musicAudioSource->isPlaying());

    player().musicOn = true;
    GlobalValue::InGameScene = true;
    audio->PlayUIMusic();
    ASSERT_TRUE(audio->musicAudioSource->isPlaying());
    // Holding this pointer keeps the first clip alive to the end of the test, so a newly loaded
    // clip cannot reuse its address and pass for the old one in the last check.
    const std::shared_ptr<AudioClip> clip = audio->musicAudioSource->clip();
    EXPECT_EQ(clip->name(), sound().uiBGM);
    audio->PlayGameMusic();  // into a level: the same music goes on
    EXPECT_EQ(audio->musicAudioSource->clip(), clip);
    EXPECT_TRUE(audio->dics.empty()) << "the music is not cached with the sounds";

    audio->SetMusicVolume(sound().uiBGMVolumeOnGameSuccess);
    EXPECT_FLOAT_EQ(audio->musicAudioSource->volume(), sound().uiBGMVolumeOnGameSuccess);
    // Back to a known value: the check after the music stops expects this 1 to be untouched.
    audio->SetMusicVolume(1);

    player().musicOn = false;  // the switch flips while the level runs
    // The manager reacts within Send; no frame runs before the checks.
    EventBus::Send(GameEventEnum::MusicSettingChange);
    EXPECT_FALSE(audio->musicAudioSource->isPlaying());
    // Switching off lets go of the clip instead of pausing it, which is why switching on again
    // loads a new one.
    EXPECT_EQ(audio->musicAudioSource->clip(), nullptr);
    audio->SetMusicVolume(0.2f);
    EXPECT_FLOAT_EQ(audio->musicAudioSource->volume(), 1.0f) << "only while music plays";

    player().musicOn = true;
    EventBus::Send(GameEventEnum::MusicSettingChange);
    EXPECT_TRUE(audio->musicAudioSource->isPlaying());
    EXPECT_NE(audio->musicAudioSource->clip(), clip) << "loaded anew";
}

TEST_F(AudioManagerTest, DelayedLoopedAndMissingSounds) {
    audio->DelayPlaySound(0.5f, sound().boxOpen);
    // Four frames of 0.1 s reach 0.4 s, short of the 0.5 s delay; two more reach 0.6 s, past it
    // with room for rounding. The cache is empty until then, so the clip is loaded when it is due
    // and not when it is requested.
    EngineLoop::RunFrames(4, 0.1f);
    EXPECT_TRUE(audio->dics.empty());
    EngineLoop::RunFrames(2, 0.1f);
    EXPECT_EQ(Loaded(), std::set<std::string>{sound().boxOpen});
    EXPECT_TRUE(audio->soundAudioSource->isPlaying());

    // A looped sound has its own source, so stopping it leaves one-shot sounds alone.
    audio->PlaySound(sound().scrollDirSound, true);
    EXPECT_TRUE(audio->loopSoundAudioSource->isPlaying());
    EXPECT_EQ(audio->loopSoundAudioSource->clip()->name(), sound().scrollDirSound);
    audio->StopLoopSound(sound().scrollDirSound);
    EXPECT_FALSE(audio->loopSoundAudioSource->isPlaying());

    // Created only here, so that the warnings counted are those of the two plays below.
    LogCapture log;
    audio->PlaySound("no_such_clip");
    audio->PlaySound("no_such_clip");
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u) << "reported once, then remembered as missing";
    // Must come before the next line: operator[] would itself insert a null entry for an absent
    // name and hide that nothing had been remembered.
    EXPECT_EQ(audio->dics.count("no_such_clip"), 1u);
    EXPECT_EQ(audio->dics["no_such_clip"], nullptr);

    audio->PlaySound("");
    EXPECT_EQ(audio->dics.count(""), 0u);
}

}  // namespace
