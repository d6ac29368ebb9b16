/*
 * Declares the objects through which QML shows and changes the settings for language, music, sound
 * effects, quality and the window. QML reads their properties and calls their invokable handlers,
 * and a changed signal makes bindings read the non-constant properties again. The controllers keep
 * references to the services passed to them, so those services must outlive them. SoundPreferences
 * has no face in QML and links the saved preferences to the audio.
 */
#pragma once

#include "framework/preferences/PlayerPreferences.h"
#include "platform/Event.h"
#include "widgets/RowModel.h"

#include <QSize>
#include <QUrl>

namespace Platform {
class Audio;
class QualitySettings;
class Stage;
} // namespace Platform

namespace Corvane::Framework {

class ILocalisationService;

struct LanguageRow {
    Q_GADGET
    Q_PROPERTY(QString identifier MEMBER identifier)
    Q_PROPERTY(QString englishName MEMBER englishName)
    Q_PROPERTY(QUrl flag MEMBER flag)
    Q_PROPERTY(bool isCurrent MEMBER isCurrent)

public:
    QString identifier;
    QString englishName;
    QUrl flag;
    // Has no default, so a row declared without an initialiser holds an indeterminate value here.
    // Whoever builds a row must set it or use braces.
    bool isCurrent;
};

/// The languages to choose from.
class LanguageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* languages READ Languages CONSTANT)
    Q_PROPERTY(bool hasChoice READ HasChoice CONSTANT)

public:
    explicit LanguageController(ILocalisationService& localisationService);

    // The property is CONSTANT because this pointer stays the same for the controller's life.
    // Changes to the rows reach QML through the model itself.
    Widgets::Rows* Languages() { return &languages; }
    bool HasChoice() const { return languages.rowCount() > 1; }

    Q_INVOKABLE void OnSelectLanguage(const QString& identifier);

private:
    void Refresh();

    ILocalisationService& localisationService;
    Widgets::RowModel<LanguageRow> languages;
    // Declared after the model, so it is destroyed before the model is.
    Platform::EventHandle languageChanged;
};

/// A switch that is kept among the preferences.
class PreferenceToggle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool isOn READ IsOn NOTIFY changed)

public:
    bool IsOn() const;

    Q_INVOKABLE void OnClick();

Q_SIGNALS:
    void changed();

protected:
    // Protected, so a switch exists only as a subclass that names its preference. The preference
    // is kept by reference: passing a temporary would leave it dangling.
    PreferenceToggle(const Preference<bool>& setting, IGamePreferenceService& preferenceService);

private:
    const Preference<bool>& setting;
    IGamePreferenceService& preferenceService;
};

// Without a Q_OBJECT of its own it appears to QML as a PreferenceToggle, with the same isOn and
// OnClick.
class MusicController : public PreferenceToggle {
public:
    static constexpr const Preference<bool>& MusicSettingKey = PlayerPreferences::Music;

    explicit MusicController(IGamePreferenceService& preferenceService);
};

class SoundFxController : public PreferenceToggle {
public:
    static constexpr const Preference<bool>& FxSettingKey = PlayerPreferences::SoundEffects;

    explicit SoundFxController(IGamePreferenceService& preferenceService);
};

/// Makes the sound follow the two switches whenever the preferences are saved, as they are at every start.
class SoundPreferences {
public:
    SoundPreferences(IGamePreferenceService& preferenceService, Platform::Audio& audio);

private:
    Platform::EventHandle preferencesSaved;
};

class QualityController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList names READ Names CONSTANT)
    Q_PROPERTY(int level READ Level NOTIFY changed)

public:
    explicit QualityController(Platform::QualitySettings& quality);

    QStringList Names() const;
    int Level() const;

    Q_INVOKABLE void OnQualitySelected(int index);

Q_SIGNALS:
    void changed();

private:
    Platform::QualitySettings& quality;
};

/// The size of the window, and whether it fills the display.
class ResolutionController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList options READ Options CONSTANT)
    Q_PROPERTY(int current READ Current NOTIFY changed)
    Q_PROPERTY(bool isFullScreen READ IsFullScreen NOTIFY changed)

public:
    using Resolution = QSize;

    explicit ResolutionController(Platform::Stage& stage);

    QStringList Options() const;
    /// -1 when the window has none of the sizes.
    int Current() const;
    bool IsFullScreen() const;

    Q_INVOKABLE void OnResolutionSelected(int index);
    Q_INVOKABLE void OnFullScreenToggled();

Q_SIGNALS:
    // Serves both current and isFullScreen, so one emission makes QML read both again.
    void changed();

private:
    Platform::Stage& stage;
    QList<Resolution> resolutions;
};

} // namespace Corvane::Framework
