/*
 * Declares the player that ties a user to a current session, and the factory that builds it.
 * Questions about login state, session id and mission count go to the session, those about
 * identity to the user, and those about group and organisation to the repository by way of the
 * session's group.
 */
#pragma once

#include "players/sessions/SessionOwner.h"
#include "players/sessions/Sessions.h"
#include "players/users/IPlayer.h"
#include "players/users/User.h"

namespace Corvane::Framework {

class IGame;
class IOrganisationRepository;
class IPlayerSessionRepository;
class IUserRepository;
class PlayerSessionFactory;

/// A stored user with the player session of one login. It follows the user into another group with a new session.
class Player : public SessionOwner<IPlayer, PlayerSession> {
public:
    // The services are kept by reference and must outlive the player; only the user is held by
    // value.
    Player(IPlayerSessionRepository& repository, IOrganisationRepository& organisationRepository,
        IUserRepository& userRepository, const PlayerSessionFactory& playerSessionFactory, const IGame& game,
        User user);

    bool HasLoggedIn() const override { return session->HasStarted(); }
    bool HasLoggedOut() const override { return session->HasEnded(); }
    bool IsLoggedIn() const override { return session->IsRunning(); }
    bool CanLogout() const override;

    // The type needs its namespace here, since within the class the method of the same name hides
    // it.
    Framework::AuthenticationType AuthenticationType() const override;
    // Throws before login. After a move from one group to another it gives the id of the new
    // session, so callers should not hold on to an earlier one.
    Guid SessionId() const override { return StartedSession().Id(); }
    int NrOfMissionSessions() const override { return StartedSession().NrOfMissionSessions(); }

    Guid UserId() const override { return user.Id(); }
    bool IsPartOfDemo() const override { return user.IsPartOfDemo(); }
    std::optional<QString> EmailAddress() const override { return user.EmailAddress(); }
    std::optional<QString> PasswordHash() const override { return user.PasswordHash(); }
    QString DisplayName() const override { return user.DisplayName(); }
    QString AuthToken() const override;

    GroupView Group() const override;
    OrganisationView Organisation() const override;
    // Refers to the player's own list, which grows as missions start and lives no longer than the
    // player.
    const std::vector<std::shared_ptr<IPlayerMission>>& PlayedMissions() const override { return playedMissions; }

    void Login(const QString& token, Framework::AuthenticationType authenticationType) override;
    void Logout(SessionEndType logoutReason) override;

private:
    const PlayerSession& StartedSession() const;
    std::optional<Framework::Group> FindGroup(const Guid& groupId) const;
    void SubscribeToDomainEvents();
    void SetGroup(const Guid& userId);
    void StartNextSession();

    IOrganisationRepository& organisationRepository;
    IUserRepository& userRepository;
    const PlayerSessionFactory& playerSessionFactory;
    const IGame& game;
    User user;
    std::vector<std::shared_ptr<IPlayerMission>> playedMissions;
    // Declared last and therefore destroyed first, ahead of the user and the mission list that the
    // handlers use.
    Platform::EventHandles subscriptions;
};

// Passes its references on to the players it creates. They refer to the services and not to the
// factory, so they may outlive the factory but not the services.
class PlayerFactory {
public:
    PlayerFactory(IPlayerSessionRepository& playerSessionRepository, IOrganisationRepository& organisationRepository,
        IUserRepository& userRepository, const PlayerSessionFactory& playerSessionFactory, const IGame& game);

    /// A player that has yet to log in. The game must be running.
    std::shared_ptr<IPlayer> Create(const User& user) const;

private:
    IPlayerSessionRepository& playerSessionRepository;
    IOrganisationRepository& organisationRepository;
    IUserRepository& userRepository;
    const PlayerSessionFactory& playerSessionFactory;
    const IGame& game;
};

} // namespace Corvane::Framework
