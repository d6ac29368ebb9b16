/*
 * Checks that the music and effects switches control what the audio plays, and that it stays
 * silent without an error when no sound device can be opened.
 */
#include "platform/quick/Audio.h"
#include "support/TestFolders.h"
#include "support/Testing.h"

namespace {

TEST(Audio, TheSwitchesGovernTheShippedSounds)
{
    Platform::Audio audio{Testing::TestFolders()};
    audio.SetMusicOn(true);
    EXPECT_TRUE(audio.IsMusicPlaying());
    // Music alone is on, so an effect is still refused.
    EXPECT_FALSE(audio.PlayEffect("press"));

    audio.SetEffectsOn(true);
    audio.SetMusicOn(false);
    EXPECT_FALSE(audio.IsMusicPlaying());
    for (const char* name : {"press", "place", "demolish", "round", "stars"})
        EXPECT_TRUE(audio.PlayEffect(name)) << name;
}

TEST(Audio, WithoutADeviceTheGameIsSilent)
{
    const QByteArray driver = qgetenv("SDL_AUDIODRIVER");
    // The variable belongs to the whole process, so the previous value is put back once the audio
    // has been set up.
    qputenv("SDL_AUDIODRIVER", "none");
    Platform::Audio audio{Testing::TestFolders()};
    audio.SetMusicOn(true);
    audio.SetEffectsOn(true);
    qputenv("SDL_AUDIODRIVER", driver);

    EXPECT_FALSE(audio.IsMusicPlaying() || audio.PlayEffect("press"));
}

} // namespace
