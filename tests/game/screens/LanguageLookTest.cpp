// The shipped screens in the languages that stress them most (right to left, Thai marks, CJK,
// long Cyrillic and German words), switched live while the screens are open, photographed for
// review by eye (build/screenshots/lang_<screen>_<language>.png).
#include "framework/localisation/LanauageManager.h"
#include "framework/sdk/SdkScreens.h"
#include "screens/game/GamePanel.h"
#include "tests/game/screens/ScreenFixture.h"

namespace {

const LanguageType kLanguages[] = {LanguageType::Arabic, LanguageType::Thai, LanguageType::Japanese,
                                   LanguageType::Russian, LanguageType::German};

class LanguageLook : public ShippedScreenTest {
protected:
    template <class T>
    void ShootInEveryLanguage(const std::string& picture) {
        LanauageManager::Instance()->ChangeCurrentLanauage(LanguageType::English);
        UIManager::Instance()->Open<T>();
        ASSERT_NE(UIManager::Instance()->GetPanel<T>(), nullptr);
        Frames(40);
        for (LanguageType language : kLanguages) {
            LanauageManager::Instance()->ChangeCurrentLanauage(language);
            Frames(2);
            EXPECT_TRUE(Photograph("lang_" + picture + "_" + ToEnumStr(language)));
        }
        UIManager::Instance()->Close<T>(false, false);
        Frames(2);
    }
};

TEST_F(LanguageLook, ScreensInFiveLanguages) {
    ShootInEveryLanguage<GamePanel>("game");
    ShootInEveryLanguage<SdkQuitPanel>("sdk_quit");
    ShootInEveryLanguage<SdkAdPanel>("sdk_ad");
    EXPECT_TRUE(log.errors().empty()) << log.errors().front();
}

}  // namespace
