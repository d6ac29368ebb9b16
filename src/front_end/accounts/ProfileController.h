#pragma once

#include "platform/Event.h"
#include "platform/Guid.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace Corvane::Framework {
class ICredentialsService;
class IGame;
class IUserGroupSubscriptionService;
class IUserRepository;
class ScreenRouter;
} // namespace Corvane::Framework

namespace Corvane::Framework::Models::Profile {

/// The dropdown of organisations, or that of groups.
class SelectionView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList options READ Names NOTIFY changed)
    Q_PROPERTY(int currentIndex MEMBER currentIndex NOTIFY changed)
    Q_PROPERTY(bool interactable MEMBER interactable NOTIFY changed)

public:
    struct Option {
        Guid id;
        QString displayName;
    };

    /// Offers each once, by name. An only option chooses itself; else `preferred` is chosen, if it is among them.
    void Fill(std::vector<Option> candidates, const Guid& preferred);
    QStringList Names() const;
    /// Empty while nothing is chosen.
    Guid ChosenId() const { return currentIndex < 0 ? Guid() : options.at(currentIndex).id; }

    /// -1 chooses nothing.
    Q_INVOKABLE void Choose(int index);

    Platform::Event<> Chosen;

Q_SIGNALS:
    void changed();

private:
    std::vector<Option> options;
    int currentIndex = -1;
    bool interactable = false;
};

} // namespace Corvane::Framework::Models::Profile

namespace Corvane::Framework::Controllers::Profile {

/// Lets the player choose the organisation and the group to play in, among those of the last login.
class ProfileController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(
        Corvane::Framework::Models::Profile::SelectionView* organisations READ OrganisationSelectionView CONSTANT)
    Q_PROPERTY(Corvane::Framework::Models::Profile::SelectionView* groups READ GroupSelectionView CONSTANT)
    Q_PROPERTY(QString user MEMBER user CONSTANT)
    Q_PROPERTY(bool showsWelcome READ ShowsWelcome CONSTANT)
    Q_PROPERTY(bool canContinue READ CanContinue NOTIFY changed)

public:
    using SelectionView = Models::Profile::SelectionView;

    ProfileController(const IGame& game, IUserRepository& userRepository,
        IUserGroupSubscriptionService& userGroupSubscriptionService, ScreenRouter& router,
        ICredentialsService& credentialsService);

    SelectionView* OrganisationSelectionView() { return &organisationSelectionView; }
    SelectionView* GroupSelectionView() { return &groupSelectionView; }
    bool ShowsWelcome() const { return showsWelcome; }
    bool CanContinue() const;

    Q_INVOKABLE void ApplyToPlayer();
    /// Logs out. Before a group is chosen there is no menu bar to do so, and there may be no group to choose.
    Q_INVOKABLE void OnClickBack();

Q_SIGNALS:
    void changed();

private:
    void OnOrganisationSet();

    const IGame& game;
    IUserRepository& userRepository;
    IUserGroupSubscriptionService& userGroupSubscriptionService;
    ScreenRouter& router;
    ICredentialsService& credentialsService;
    Guid userId;
    QString user;
    Guid currentGroupId;
    bool showsWelcome = false;
    bool firstTime = true;
    SelectionView organisationSelectionView;
    SelectionView groupSelectionView;
    Platform::EventHandles subscriptions;
};

} // namespace Corvane::Framework::Controllers::Profile
