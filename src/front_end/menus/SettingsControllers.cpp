/*
 * Backs the settings screen: language, music and effects, quality, resolution and full screen. The
 * controllers keep little state of their own. A choice goes to a service or the window, and the
 * view is told to read the result back from there, so it shows what really holds rather than what
 * was clicked. SoundPreferences stands apart from the views and carries saved preferences over to
 * the audio.
 */
#include "front_end/menus/SettingsControllers.h"

#include "framework/localisation/ILocalisationService.h"
#include "framework/preferences/IGamePreferenceService.h"
#include "platform/Log.h"
#include "platform/quick/Audio.h"
#include "platform/quick/QualitySettings.h"
#include "platform/quick/Stage.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>

using Platform::Guarded;

namespace Corvane::Framework {

LanguageController::LanguageController(ILocalisationService& localisationService)
    : localisationService(localisationService)
    , languageChanged(localisationService.OnLanguageChanged.Subscribe([this] { Refresh(); }))
{
    Refresh();
}

// Leaves the rows alone: the mark of the current language moves when the service reports the
// change and Refresh runs.
void LanguageController::OnSelectLanguage(const QString& identifier)
{
    Guarded([&] { localisationService.SetCurrentLanguage(localisationService.GetLanguageByIdentifier(identifier)); });
}

// Builds all the rows anew. Without a current language no row is marked, and a language without a
// flag gets an empty URL.
void LanguageController::Refresh()
{
    const auto current = localisationService.GetCurrentLanguage();
    std::vector<LanguageRow> rows;
    for (const auto& language : localisationService.Languages()) {
        const auto flag = localisationService.GetSprite(language->identifier, "Language.Flag");
        const bool isCurrent = current && current->identifier == language->identifier;
        rows.push_back({language->identifier, language->englishName, flag.value_or(QUrl()), isCurrent});
    }
    languages.Set(std::move(rows));
}

PreferenceToggle::PreferenceToggle(const Preference<bool>& setting, IGamePreferenceService& preferenceService)
    : setting(setting)
    , preferenceService(preferenceService)
{
}

bool PreferenceToggle::IsOn() const
{
    return preferenceService.GetGamePreferences().Get(setting);
}

void PreferenceToggle::OnClick()
{
    Guarded([this] {
        // IsOn reads the stored value, so this flips what is stored at the moment of the click,
        // not what the view last showed.
        preferenceService.GetGamePreferences().Set(setting, !IsOn());
        preferenceService.UpdateGamePreferences();
    });
    Q_EMIT changed();
}

MusicController::MusicController(IGamePreferenceService& preferenceService)
    : PreferenceToggle(MusicSettingKey, preferenceService)
{
}

SoundFxController::SoundFxController(IGamePreferenceService& preferenceService)
    : PreferenceToggle(FxSettingKey, preferenceService)
{
}

// The lambda refers to the audio object itself, not to the constructor's parameter, so the audio
// must outlive the subscription. Both switches are set at each save, whichever preference changed.
SoundPreferences::SoundPreferences(IGamePreferenceService& preferenceService, Platform::Audio& audio)
    : preferencesSaved(preferenceService.OnGamePreferencesSaved.Subscribe([&audio](const GamePreferences& preferences) {
        audio.SetMusicOn(preferences.Get(MusicController::MusicSettingKey));
        audio.SetEffectsOn(preferences.Get(SoundFxController::FxSettingKey));
    }))
{
}

QualityController::QualityController(Platform::QualitySettings& quality)
    : quality(quality)
{
}

QStringList QualityController::Names() const
{
    return quality.Names();
}

int QualityController::Level() const
{
    return quality.Level();
}

void QualityController::OnQualitySelected(int index)
{
    Guarded([&] { quality.SetLevel(index); });
    // Makes the view read Level again, which asks the quality settings instead of trusting the
    // index.
    Q_EMIT changed();
}

ResolutionController::ResolutionController(Platform::Stage& stage)
    : stage(stage)
{
    // Two displays of 1920 x 1080 give one entry. The list is taken once, so a display connected
    // later is not offered.
    for (const QScreen* display : QGuiApplication::screens()) {
        if (!resolutions.contains(display->size()))
            resolutions << display->size();
    }
    // The window can change without this controller, as when its edge is dragged, so its own
    // signals announce the change. The two handlers at the end therefore emit nothing themselves.
    connect(&stage.Window(), &QWindow::widthChanged, this, &ResolutionController::changed);
    connect(&stage.Window(), &QWindow::heightChanged, this, &ResolutionController::changed);
    connect(&stage.Window(), &QWindow::windowStateChanged, this, &ResolutionController::changed);
}

// Keeps the order of the resolutions, as the view's index is used on that list directly.
QStringList ResolutionController::Options() const
{
    QStringList options;
    for (const Resolution& resolution : resolutions)
        options << QString("%1 x %2").arg(resolution.width()).arg(resolution.height());
    return options;
}

// Gives -1 when the window has a size that no display has, such as 1000 x 700 after dragging.
int ResolutionController::Current() const
{
    return static_cast<int>(resolutions.indexOf(stage.Window().size()));
}

bool ResolutionController::IsFullScreen() const
{
    return stage.Window().windowStates().testFlag(Qt::WindowFullScreen);
}

void ResolutionController::OnResolutionSelected(int index)
{
    // An index outside the list, -1 included, falls back to the present size, so nothing changes.
    stage.Window().resize(resolutions.value(index, stage.Window().size()));
}

void ResolutionController::OnFullScreenToggled()
{
    // Flips the full screen flag alone. A maximised window stays marked as maximised meanwhile,
    // and is so again when full screen ends.
    stage.Window().setWindowStates(stage.Window().windowStates() ^ Qt::WindowFullScreen);
}

} // namespace Corvane::Framework
