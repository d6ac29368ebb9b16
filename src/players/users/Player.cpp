/*
 * Runs one player from login to logout, including the moves between groups on the way. Login
 * subscribes to events, starts the session, stores it and announces the player; Logout undoes this
 * in its own order. In between, the event handlers record missions, count mission sessions and
 * follow the user into another group. What the player reports about its group comes from the
 * current session, while a change of group is read from the user.
 */
#include "players/users/Player.h"

#include "players/Exceptions.h"
#include "players/Game.h"
#include "players/sessions/ISessionRepository.h"
#include "players/sessions/SessionFactories.h"
#include "players/users/OrganisationRepository.h"
#include "players/users/UserRepository.h"

namespace Corvane::Framework {

using namespace AggregateEvents;

// The base is initialised before the members, so the session is created from `user` before the
// last initialiser moves it away.
Player::Player(IPlayerSessionRepository& repository, IOrganisationRepository& organisationRepository,
    IUserRepository& userRepository, const PlayerSessionFactory& playerSessionFactory, const IGame& game, User user)
    : SessionOwner(repository, playerSessionFactory.Create(user))
    , organisationRepository(organisationRepository)
    , userRepository(userRepository)
    , playerSessionFactory(playerSessionFactory)
    , game(game)
    , user(std::move(user))
{
}

bool Player::CanLogout() const
{
    // A session started with a web token cannot be logged out of by this answer, although Logout
    // itself does not check it.
    return IsLoggedIn() && session->AuthenticationType() != Framework::AuthenticationType::WebToken;
}

AuthenticationType Player::AuthenticationType() const
{
    if (!HasLoggedIn())
        throw PlayerException("Cannot return authenticationType when session not started.");
    return session->AuthenticationType();
}

QString Player::AuthToken() const
{
    // A launch link brings its own bearer or none, never that of the account's own logins on this device.
    const QString token = session->AuthenticationToken();
    const bool isOfLink = HasLoggedIn() && session->AuthenticationType() == Framework::AuthenticationType::WebToken;
    // Before Login the link check is false, so an empty session token gives the user's own. In a
    // running web token session the same empty token is returned as it is.
    return token.isEmpty() && !isOfLink ? user.Token() : token;
}

GroupView Player::Group() const
{
    // Asks the session, not the user: between a change of the user's group and SetGroup handling
    // it, the two can differ.
    const auto group = FindGroup(session->PlayerGroupId());
    return group ? GroupView(group->Id(), group->DisplayName()) : GroupView();
}

OrganisationView Player::Organisation() const
{
    const auto organisation = organisationRepository.FindForGroupId(session->PlayerGroupId());
    return organisation ? OrganisationView(organisation->Id(), organisation->DisplayName()) : OrganisationView();
}

void Player::Login(const QString& token, Framework::AuthenticationType authenticationType)
{
    if (HasLoggedIn())
        throw ApplicationException("Game already started.");
    // The game would refuse as well, but only once the session had been counted and stored.
    RequireNoActivePlayer(game);

    // Keeps the player alive until the method returns, even if a handler drops the last other
    // reference. It needs a player owned by a shared_ptr, as PlayerFactory makes it; otherwise
    // shared_from_this throws.
    const auto keepAlive = shared_from_this();
    SubscribeToDomainEvents();
    session->Start(token, authenticationType);
    StoreSession();
    // Comes last, so if storing throws, nobody hears of a login that was not stored.
    EventAggregator::Publish(PlayerLoggedIn(*this));
}

void Player::Logout(SessionEndType logoutReason)
{
    if (!HasLoggedIn())
        throw ApplicationException("Cannot log out a player who has not logged in.");
    if (HasLoggedOut())
        throw ApplicationException("Game is ended");

    const auto keepAlive = shared_from_this();
    // Unsubscribes before the session ends, because SetGroup throws for a player who has logged
    // out.
    subscriptions.Clear();
    session->End(logoutReason);
    // A player who leaves must reach the start screen, disk or no disk.
    StoreSessionOfStep();
    EventAggregator::Publish(PlayerLoggedOut(*this));
    // Once the last uploads of the login have taken their token, which anyone with a copy of the folder could use
    // otherwise. A run that ends keeps its login, as the remembered one does; the shipped demo user's is no secret.
    if (logoutReason == SessionEndType::Standard && !user.IsPartOfDemo())
        Platform::Guarded([this] { userRepository.ForgetTokens(user.Id()); });
}

const PlayerSession& Player::StartedSession() const
{
    if (!HasLoggedIn())
        throw PlayerException("Cannot return session id when session not started.");
    return *session;
}

std::optional<Group> Player::FindGroup(const Guid& groupId) const
{
    const auto organisation = organisationRepository.FindForGroupId(groupId);
    // The group must still be on the organisation's list. One taken off by RemoveGroup can still
    // lead to its organisation through its own link, yet gives none here.
    return organisation ? organisation->FindGroup(groupId) : std::nullopt;
}

void Player::SubscribeToDomainEvents()
{
    // The handlers capture a bare `this`, so their handles are kept in the player and cleared at
    // logout.
    subscriptions +=
        EventAggregator::Subscribe<UserGroupIdChanged>([this](const auto& changed) { SetGroup(changed.UserId); });
    // Takes shared ownership, so a mission stays readable in PlayedMissions after others let go of
    // it.
    subscriptions += EventAggregator::Subscribe<MissionStarted>(
        [this](const auto& started) { playedMissions.push_back(started.Mission.shared_from_this()); });
    subscriptions += EventAggregator::Subscribe<MissionSessionStartedEvent>([this](const auto&) {
        session->UpdateMissionSessions();
        StoreSessionOfStep();
    });
}

void Player::SetGroup(const Guid& userId)
{
    // The event is published for whichever user changed and carries only the id, so other users
    // are filtered out here and the new group is read from the user.
    if (userId != user.Id())
        return;
    if (HasLoggedOut())
        throw PlayerException("Cannot set group when you have logged out");
    const auto group = FindGroup(user.GroupId());
    if (!group)
        throw PlayerException("Group not found.");

    const auto keepAlive = shared_from_this();
    // The first group joins the running session. With a group already set, the session is closed
    // and a second one started: no group, then A, keeps one session; A, then B, makes two.
    if (session->PlayerGroupId().isNull())
        session->SetGroup(*group);
    else
        StartNextSession();
    StoreSession();
    EventAggregator::Publish(PlayerGroupChanged(*this));
}

void Player::StartNextSession()
{
    // Both are copied before `session` is replaced, so the next session continues the same login
    // without PlayerLoggedIn being published again.
    const QString token = session->AuthenticationToken();
    const auto authenticationType = session->AuthenticationType();
    session->End(SessionEndType::Standard);
    // The ended session must be stored now, as the next assignment replaces it. SetGroup stores
    // the new one.
    StoreSession();

    session = playerSessionFactory.Create(user);
    session->Start(token, authenticationType);
}

PlayerFactory::PlayerFactory(IPlayerSessionRepository& playerSessionRepository,
    IOrganisationRepository& organisationRepository, IUserRepository& userRepository,
    const PlayerSessionFactory& playerSessionFactory, const IGame& game)
    : playerSessionRepository(playerSessionRepository)
    , organisationRepository(organisationRepository)
    , userRepository(userRepository)
    , playerSessionFactory(playerSessionFactory)
    , game(game)
{
}

std::shared_ptr<IPlayer> PlayerFactory::Create(const User& user) const
{
    return std::make_shared<Player>(
        playerSessionRepository, organisationRepository, userRepository, playerSessionFactory, game, user);
}

} // namespace Corvane::Framework
