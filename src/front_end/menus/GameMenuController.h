/*
 * Shows the pause menu to QML through properties that share one changed signal, and through one
 * handler for each button. Opening and closing follow the mission's events, while a way out locks
 * the menu for good. The collaborators are held by reference and must outlive the controller.
 */
#pragma once

#include "framework/events/AggregateEvents.h"
#include "front_end/app_router/ApplicationRouter.h"
#include "platform/Component.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Platform {
class IUrlOpener;
class Stage;
} // namespace Platform

namespace Corvane::Framework {

class EscapeKey;
class IExternalDataListener;
class ScreenRouter;
struct MenuConfiguration;
class LinkNotice;

/// The pause menu. It is open while the loaded mission is paused, and takes one way out of it.
class GameMenuController : public QObject, public Platform::Component {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(bool open MEMBER isOpen NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER isInteractable NOTIFY changed)
    Q_PROPERTY(bool showsInstructions MEMBER showsInstructions CONSTANT)
    Q_PROPERTY(bool isSingleMission MEMBER isSingleMission CONSTANT)
    Q_PROPERTY(bool isDraft MEMBER isDraft CONSTANT)
    Q_PROPERTY(bool hasLink READ HasLink NOTIFY changed)

public:
    GameMenuController(Platform::FrameLoop& loop, IGame& game, const IExternalDataListener& externalDataListener,
        Controllers::ApplicationRouter& applicationRouter, const MenuConfiguration& configuration, ScreenRouter& router,
        EscapeKey& escapeKey, Platform::IUrlOpener& urlOpener, Platform::Stage& stage, LinkNotice& linkNotice);
    ~GameMenuController() override;

    Q_INVOKABLE void ContinueGame();
    Q_INVOKABLE void RestartGame();
    Q_INVOKABLE void SingleMissionRestartGame();
    Q_INVOKABLE void GotoMissionSelection();
    Q_INVOKABLE void BackToPortal();
    Q_INVOKABLE void ContinueCourse();
    /// Gives up the mission for the launch link that arrived while it ran.
    Q_INVOKABLE void FollowLink();

    // True from the arrival of a link until it is followed or the mission is unpaused.
    bool HasLink() const { return static_cast<bool>(followLink); }

Q_SIGNALS:
    void changed();

private:
    void Update() override;
    void SetOpen(bool open);
    // Callers pass lambdas that capture their locals by reference, so wayOut has to run before
    // this returns and must not be stored.
    void Leave(const std::function<void()>& wayOut);
    void Unload(UnloadMissionAction action);
    void LogOutToPortal();
    void AskAboutLink(Controllers::ApplicationRouter::LinkArrival& arrival);

    IGame& game;
    const IExternalDataListener& externalDataListener;
    Controllers::ApplicationRouter& applicationRouter;
    ScreenRouter& router;
    EscapeKey& escapeKey;
    Platform::IUrlOpener& urlOpener;
    Platform::Stage& stage;
    LinkNotice& linkNotice;
    // This and the next two are settled in the constructor and stay as they are, as their CONSTANT
    // properties demand.
    bool showsInstructions;
    bool isSingleMission;
    bool isDraft = false;
    bool isOpen = false;
    bool isInteractable = true;
    // Empty while no link waits for an answer.
    std::function<void()> followLink;
    // Declared last and so destroyed first, before the members that the handlers use through their
    // captured this.
    Platform::EventHandles subscriptions;
};

} // namespace Corvane::Framework
