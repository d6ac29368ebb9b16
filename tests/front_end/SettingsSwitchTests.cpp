#include "framework/preferences/IGamePreferenceService.h"
#include "front_end/menus/SettingsControllers.h"

#include <gtest/gtest.h>

using namespace Corvane::Framework;

namespace {

static_assert(!std::is_constructible_v<Preference<bool>, const char*>, "A preference is declared with its default.");

/// A preference document that nothing has written to yet, as the settings would find one that no start prepared.
struct FreshPreferences : IGamePreferenceService {
    GamePreferences& GetGamePreferences() override { return preferences; }
    void UpdateGamePreferences() override { ++saves; }

    GamePreferences preferences;
    int saves = 0;
};

/// A switch whose key is missing shows its own default, so that a default no start wrote cannot read as off.
TEST(SettingsSwitches, ReadTheirDefaultUntilThePlayerTurnsThem)
{
    FreshPreferences service;
    MusicController music(service);
    SoundFxController effects(service);
    EXPECT_TRUE(music.IsOn());
    EXPECT_TRUE(effects.IsOn());

    music.OnClick();
    EXPECT_FALSE(music.IsOn());
    EXPECT_TRUE(effects.IsOn());
    music.OnClick();
    EXPECT_TRUE(music.IsOn());
    EXPECT_EQ(service.saves, 2);
    EXPECT_FALSE(service.preferences.BoolExists("SoundEffects"));
}

} // namespace
