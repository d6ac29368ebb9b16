#pragma once

#include "front_end/routing/ScreenRouter.h"

#include <QtQmlIntegration/qqmlintegration.h>

namespace Corvane::Framework {

class EndpointWatcher;
class EscapeKey;
class ICredentialsService;
class IGame;
struct MenuConfiguration;
struct SceneConfiguration;

/// The menu bar, which stays while the screens beneath it change.
class MainMenuController : public QObject, public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Button highlighted MEMBER highlighted NOTIFY changed)
    Q_PROPERTY(bool showsProfileInfo READ ShowsProfileInfo NOTIFY changed)
    Q_PROPERTY(bool showsLogout MEMBER showsLogout NOTIFY changed)
    Q_PROPERTY(bool showsProfile MEMBER showsProfile CONSTANT)
    Q_PROPERTY(bool showsHelp MEMBER showsHelp CONSTANT)
    Q_PROPERTY(bool showsAchievements MEMBER showsAchievements CONSTANT)
    Q_PROPERTY(bool showsLeaderboard MEMBER showsLeaderboard CONSTANT)

public:
    enum class Button { None, Profile, MissionSelection, Settings, Help, Achievements, Logout };
    Q_ENUM(Button)

    MainMenuController(Platform::FrameLoop& loop, const MenuConfiguration& configuration, ScreenRouter& router,
        IGame& game, ICredentialsService& credentialsService, EscapeKey& escapeKey);

    bool ShowsProfileInfo() const;

    Q_INVOKABLE void OnClickProfile();
    Q_INVOKABLE void OnClickSelectMission();
    Q_INVOKABLE void OnClickHelp();
    Q_INVOKABLE void OnClickAchievements();
    Q_INVOKABLE void OnClickSettings();
    Q_INVOKABLE void OnClickLeaderboard() {}
    Q_INVOKABLE void OnClickLogout();
    /// The button of a screen in the menu list.
    Q_INVOKABLE void OnClick(Button button);

Q_SIGNALS:
    void changed();

private:
    void Update() override;
    static bool IsShown(Button button, const MenuConfiguration& configuration, const IGame& game);
    void Open(const QString& screenName);
    bool IsOn(const QString& screenName) const;
    bool LeadsTo(const QString& screenName) const;
    bool CanLogout() const;
    Button ButtonOfCurrentScreen() const;

    ScreenRouter& router;
    IGame& game;
    ICredentialsService& credentialsService;
    EscapeKey& escapeKey;
    Button highlighted;
    bool showsLogout;
    bool showsProfile;
    bool showsHelp;
    bool showsAchievements;
    bool showsLeaderboard;
};

/// Who is logged in, for the labels that name the player, the group and the organisation.
class PlayerNames : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString displayName MEMBER displayName NOTIFY changed)
    Q_PROPERTY(QString group MEMBER group NOTIFY changed)
    Q_PROPERTY(QString organisation MEMBER organisation NOTIFY changed)
    Q_PROPERTY(bool isGuest MEMBER isGuest NOTIFY changed)

public:
    explicit PlayerNames(const IGame& game);

Q_SIGNALS:
    void changed();

private:
    void Refresh();

    const IGame& game;
    QString displayName;
    QString group;
    QString organisation;
    bool isGuest = false;
    Platform::EventHandle groupChanged;
};

/// What the backend is doing, looked at seldom enough not to flicker.
class EndpointWatcherView : public QObject, public Platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(EndpointWatcherModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(bool sendingIcon MEMBER sendingIcon NOTIFY changed)
    Q_PROPERTY(bool fetchingIcon MEMBER fetchingIcon NOTIFY changed)
    Q_PROPERTY(bool noConnectivityIcon MEMBER noConnectivityIcon NOTIFY changed)
    Q_PROPERTY(bool notSentIcon MEMBER notSentIcon NOTIFY changed)
    Q_PROPERTY(bool everythingUpdatedIcon READ EverythingUpdatedIcon NOTIFY changed)

public:
    EndpointWatcherView(Platform::FrameLoop& loop, const EndpointWatcher& watcher);

    bool EverythingUpdatedIcon() const { return !sendingIcon && !fetchingIcon && !noConnectivityIcon && !notSentIcon; }

Q_SIGNALS:
    void changed();

private:
    void Update() override;

    const EndpointWatcher& watcher;
    float time = 0;
    bool sendingIcon = false;
    bool fetchingIcon = false;
    bool noConnectivityIcon = false;
    bool notSentIcon = false;
};

/// The start screen's button, and the version that it stands beside.
class StartGameView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString versionText MEMBER versionText CONSTANT)

public:
    StartGameView(const IGame& game, Platform::SceneManager& scenes, const SceneConfiguration& sceneNames,
        Platform::FrameLoop& loop);

    Q_INVOKABLE void OnClickStartGame();
    Q_INVOKABLE void OnClickExitGame();

private:
    Platform::SceneManager& scenes;
    const SceneConfiguration& sceneNames;
    Platform::FrameLoop& loop;
    QString versionText;
};

} // namespace Corvane::Framework
