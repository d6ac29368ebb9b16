#pragma once

#include "front_end/routing/ScreenRouter.h"
#include "widgets/RowModel.h"

#include <QtQmlIntegration/qqmlintegration.h>
#include <span>

namespace Corvane::Framework {

class EndpointWatcher;
class SaveFailureNotice;
class WaitingUploads;
class EscapeKey;
class ICredentialsService;
class IGame;
class QuitQuestion;
struct MenuButton;
struct MenuConfiguration;
struct MenuScreen;
struct SceneConfiguration;

/// One button of the menu bar, as the bar draws it.
struct MenuBarRow {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString textKey MEMBER textKey)
    Q_PROPERTY(QString glyphName MEMBER glyphName)
    Q_PROPERTY(bool isShown MEMBER isShown)
    Q_PROPERTY(bool isCurrent MEMBER isCurrent)

public:
    QString name;
    QString textKey;
    QString glyphName;
    bool isShown = false;
    bool isCurrent = false;
};

/// The menu bar, which stays while the screens beneath it change. Its buttons are those of the menu screens, and the
/// two that open none.
class MainMenuController : public QObject, public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(Widgets::Rows* buttons READ Buttons CONSTANT)
    Q_PROPERTY(bool showsProfileInfo READ ShowsProfileInfo NOTIFY changed)

public:
    MainMenuController(Platform::FrameLoop& loop, const MenuConfiguration& configuration, ScreenRouter& router,
        IGame& game, ICredentialsService& credentialsService, EscapeKey& escapeKey, QuitQuestion& quitQuestion);

    /// Those that it opens by name rather than by their buttons, each a menu screen.
    static std::span<const QString* const> ScreensOpenedByName();

    Widgets::Rows* Buttons() { return &buttons; }
    bool ShowsProfileInfo() const;

    Q_INVOKABLE void OnClickProfile();
    Q_INVOKABLE void OnClickSelectMission();
    Q_INVOKABLE void OnClickHelp();
    Q_INVOKABLE void OnClickAchievements();
    Q_INVOKABLE void OnClickSettings();
    Q_INVOKABLE void OnClickLeaderboard() {}
    Q_INVOKABLE void OnClickLogout();
    /// Any button of the bar, by its name; it takes that button's handler.
    Q_INVOKABLE void OnClickButton(const QString& name);

Q_SIGNALS:
    void changed();

private:
    struct Entry {
        const MenuButton* button;
        /// None for the buttons that open no screen.
        const MenuScreen* screen;
        bool isShown;
    };

    using Press = void (MainMenuController::*)();

    void Update() override;
    void OpenScreenPressedBy(Press press);
    void Open(const QString& screenName);
    bool IsOn(const QString& screenName) const;
    bool LeadsTo(const QString& screenName) const;
    bool CanLogout() const;
    const MenuScreen* CurrentMenuScreen() const;
    void Refresh();

    ScreenRouter& router;
    IGame& game;
    ICredentialsService& credentialsService;
    EscapeKey& escapeKey;
    QuitQuestion& quitQuestion;
    std::vector<Entry> entries;
    const MenuScreen* current;
    bool showsLogout;
    Widgets::RowModel<MenuBarRow> buttons;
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

/// What the backend is doing, looked at seldom enough not to flicker, and whether anything of the shown player's still
/// waits to be sent or saved.
class EndpointWatcherView : public QObject, public Platform::Component {
    Q_OBJECT
    QML_NAMED_ELEMENT(EndpointWatcherModel)
    QML_UNCREATABLE("")
    Q_PROPERTY(bool sendingIcon MEMBER sendingIcon NOTIFY changed)
    Q_PROPERTY(bool fetchingIcon MEMBER fetchingIcon NOTIFY changed)
    Q_PROPERTY(bool noConnectivityIcon MEMBER noConnectivityIcon NOTIFY changed)
    Q_PROPERTY(bool notSentIcon MEMBER notSentIcon NOTIFY changed)
    Q_PROPERTY(bool notSavedIcon MEMBER notSavedIcon NOTIFY changed)
    Q_PROPERTY(bool everythingUpdatedIcon READ EverythingUpdatedIcon NOTIFY changed)

public:
    EndpointWatcherView(Platform::FrameLoop& loop, const EndpointWatcher& watcher, const IGame& game,
        const WaitingUploads& waitingUploads, const SaveFailureNotice& saveFailure);

    bool EverythingUpdatedIcon() const
    {
        return !sendingIcon && !fetchingIcon && !noConnectivityIcon && !notSentIcon && !notSavedIcon;
    }

Q_SIGNALS:
    void changed();

private:
    void Update() override;
    void Refresh();

    const EndpointWatcher& watcher;
    const IGame& game;
    const WaitingUploads& waitingUploads;
    const SaveFailureNotice& saveFailure;
    float time = 0;
    bool sendingIcon = false;
    bool fetchingIcon = false;
    bool noConnectivityIcon = false;
    bool notSentIcon = false;
    bool notSavedIcon = false;
};

/// The start screen's button, and the version that it stands beside.
class StartGameView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString versionText MEMBER versionText CONSTANT)

public:
    StartGameView(const IGame& game, Platform::SceneManager& scenes, const SceneConfiguration& sceneNames,
        QuitQuestion& quitQuestion);

    Q_INVOKABLE void OnClickStartGame();
    Q_INVOKABLE void OnClickExitGame();

private:
    Platform::SceneManager& scenes;
    const SceneConfiguration& sceneNames;
    QuitQuestion& quitQuestion;
    QString versionText;
};

} // namespace Corvane::Framework
