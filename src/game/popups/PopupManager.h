#pragma once

#include "platform/Routine.h"
#include "simulation/Views.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Game {

/// Popups of which at most one is open. How one fades in and out is up to Popup.qml.
class PopupLayer : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(int shown READ Shown NOTIFY changed)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY changed)

public:
    /// The type of the open popup, or -1.
    int Shown() const { return shown.value_or(-1); }
    bool IsOpen() const { return shown.has_value(); }

    /// Raised just before the popup of that type shows. If its content fails to fill itself, it stays hidden.
    const Platform::Event<>& OnShow(int type) { return onShow[type]; }

Q_SIGNALS:
    void changed();

protected:
    void SetVisible(std::optional<int> type);

private:
    std::optional<int> shown;
    std::map<int, Platform::Event<>> onShow;
};

namespace Popups {

/// The popups that cover the screen: the intro, the reports, and the wait for the board.
class PopupManager : public Game::PopupLayer, public Model::IPopups {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")

public:
    enum PopupTypes {
        Welcome = 0,
        IntroLara = 1,
        StartingInstructions = 3,
        ContractManager = 4,
        YourFirstContract = 5,
        BuildingTheFunctions = 6,
        Dashboard = 7,
        Debriefing = 8,
        Loading = 9,
    };
    Q_ENUM(PopupTypes)

    explicit PopupManager(Platform::FrameLoop& loop);

    /// Shows a popup after a delay in seconds. `backCall` runs when the layer is next closed; one that was pending is
    /// dropped, and so is a popup that was still waiting.
    void Show(PopupTypes type, std::function<void()> backCall, float delay = 0, bool openOnce = false);
    void Show(PopupTypes type) { SetVisible(type); }
    void ShowLoading() override { Show(Loading, {}); }
    void HideAll() override;

    /// What every exit button does.
    Q_INVOKABLE void Exit();

private:
    Platform::Routine ShowAfter(PopupTypes type, float delay);

    std::vector<PopupTypes> allReadyOpend;
    std::function<void()> backCall;
    Platform::RoutineHost routines;
};

using PopupTypes = PopupManager::PopupTypes;

} // namespace Popups

namespace Menu {

/// The panels that open over the board.
class PopupManager : public Game::PopupLayer, public Model::ISideMenu {
    Q_OBJECT
    QML_NAMED_ELEMENT(MenuPopupManager)
    QML_UNCREATABLE("")

public:
    enum PopupTypes { Offers, Construction, Communcation, SelectedFunction };
    Q_ENUM(PopupTypes)

    explicit PopupManager(Popups::PopupManager& popupManager);

    Q_INVOKABLE void Show(int type);
    Q_INVOKABLE void ShowDashboard();
    Q_INVOKABLE void HideAll() { SetVisible(std::nullopt); }
    void ShowSelectedFunction() override { Show(SelectedFunction); }

private:
    Popups::PopupManager& popupManager;
};

using PopupTypes = PopupManager::PopupTypes;

} // namespace Menu
} // namespace Game
