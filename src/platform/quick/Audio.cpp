/*
 * Plays looped music and short effects through SDL_mixer, and holds the audio device only while at
 * least one of the two is switched on. Both switches go through OpenOrCloseDevice, which makes or
 * drops the Mixer. If the device cannot be opened, the Mixer stays but plays nothing.
 */
#include "platform/quick/Audio.h"

#include "platform/Container.h"
#include "platform/quick/Stage.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>

#include <SDL.h>
#include <SDL_mixer.h>

namespace Platform {

class Audio::Mixer {
public:
    explicit Mixer(QString folder)
        : folder(std::move(folder))
    {
        constexpr int SampleRate = 22050;
        constexpr int SamplesPerBuffer = 1024;
        // Has to come before SDL starts, which would otherwise take over SIGINT and SIGTERM;
        // RunInRealTime has handlers of its own for them.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0
            && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 1, SamplesPerBuffer) == 0;
        if (isOpen)
            music.reset(Mix_LoadMUS(PathOf("music")));
        else
            Log::Message(QString("There is no sound: %1").arg(SDL_GetError()));
    }

    ~Mixer()
    {
        // Music and effects are freed while the mixer is still open; left to the members' own
        // destructors, they would go only after SDL_Quit.
        if (isOpen) {
            Mix_HaltMusic();
            music.reset();
            effects.clear();
            Mix_CloseAudio();
        }
        SDL_Quit();
    }

    void SetMusicPlaying(bool isPlaying)
    {
        constexpr int FadeInMilliseconds = 1500;
        // Asking again for the state that already holds changes nothing, so running music does not
        // fade in anew.
        if (!music || isPlaying == IsMusicPlaying())
            return;
        if (isPlaying)
            Mix_FadeInMusic(music.get(), -1, FadeInMilliseconds);
        else
            Mix_HaltMusic();
    }

    bool IsMusicPlaying() const { return music && Mix_PlayingMusic(); }

    bool PlayEffect(const QString& name)
    {
        if (!isOpen)
            return false;
        // Loaded at first use and then kept. A file that fails to load leaves an empty entry, so
        // it is not tried again.
        if (!effects.contains(name))
            effects[name].reset(Mix_LoadWAV(PathOf(name)));
        return effects[name] && Mix_PlayChannel(-1, effects[name].get(), 0) >= 0;
    }

private:
    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    };

    QByteArray PathOf(const QString& name) const { return QFile::encodeName(folder + name + ".wav"); }

    QString folder;
    bool isOpen = false;
    std::unique_ptr<Mix_Music, Free> music;
    std::map<QString, std::unique_ptr<Mix_Chunk, Free>> effects;
};

Audio::Audio(const Folders& folders)
    : folder(folders.shippedAssets + "/sounds/")
{
}

Audio::~Audio() = default;

void Audio::SetMusicOn(bool isOn)
{
    isMusicOn = isOn;
    OpenOrCloseDevice();
    if (mixer)
        mixer->SetMusicPlaying(isOn);
}

void Audio::SetEffectsOn(bool isOn)
{
    areEffectsOn = isOn;
    OpenOrCloseDevice();
}

bool Audio::PlayEffect(const QString& name)
{
    // The mixer needs no check here: it exists while the effects are on, even if its device failed
    // to open.
    return areEffectsOn && mixer->PlayEffect(name);
}

bool Audio::IsMusicPlaying() const
{
    return mixer && mixer->IsMusicPlaying();
}

void Audio::OpenOrCloseDevice()
{
    if (!isMusicOn && !areEffectsOn)
        mixer.reset();
    else if (!mixer)
        mixer = std::make_unique<Mixer>(folder);
}

Sound::Sound(Audio* audio)
    : audio(audio)
{
}

Sound* Sound::create(QQmlEngine* engine, QJSEngine*)
{
    return new Sound(ServicesOf(*Stage::create(engine, engine)->Root()).TryResolve<Audio>());
}

void Sound::Play(const QString& name) const
{
    if (audio)
        audio->PlayEffect(name);
}

} // namespace Platform
