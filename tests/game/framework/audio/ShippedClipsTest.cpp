// Every clip the tuning asset names is there after a build and plays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/GradedSound.h"
#include "framework/config/GlobalConfig.h"
#include "engine/storage/Json.h"

TEST(ShippedClips, EveryClipNamedInTheTuningAssetLoads) {
    std::ifstream in(std::string(BILLIARDS_SOURCE_RESOURCES) + "/Configs/GlobalConfig.json");
    ASSERT_TRUE(in);
    const GlobalConfig config = nlohmann::json::parse(in).get<GlobalConfig>();
    // Walk the section as JSON so a sound field added later is covered without touching this test.
    const nlohmann::json sound = config.soundSetting;
    int checked = 0;
    for (auto it = sound.begin(); it != sound.end(); ++it) {
        std::vector<std::string> names;
        if (it->is_string()) names = SplitSoundList(it->get<std::string>());
        else if (it->is_array()) names = it->get<std::vector<std::string>>();
        for (const std::string& name : names) {
            SCOPED_TRACE(it.key() + ": " + name);
            ASSERT_FALSE(name.empty());
            auto clip = Resources::Load<AudioClip>("Audio/" + name);
            ASSERT_NE(clip, nullptr);
            EXPECT_GT(clip->length(), 0.05f);
            ++checked;
        }
    }
    EXPECT_GE(checked, 30);

    auto music = Resources::Load<AudioClip>("Audio/" + config.soundSetting.uiBGM);
    ASSERT_NE(music, nullptr);
    EXPECT_GE(music->length(), 60.0f);
    Resources::UnloadUnusedAssets();
}
