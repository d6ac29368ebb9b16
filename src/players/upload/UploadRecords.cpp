/*
 * Turns sessions into the records the backend takes, and finds the owner and bearer token that an
 * upload needs. Mission and objective sessions hold neither themselves, so both are reached
 * through weak links up to the login. UploadTokens also remembers refused tokens until the next
 * login, and WaitingUploads records which player's sessions are still unsent.
 */
#include "players/upload/UploadRecords.h"

#include "players/IGame.h"
#include "players/sessions/SessionFactories.h"

namespace Corvane::Framework {
namespace {

// Fills the fields that all four levels share. The session types need no common base for this,
// only accessors of the same names.
template <class WireRecord>
WireRecord CommonPartOf(const auto& session)
{
    WireRecord wire;
    wire.SetSession(
        session.Id(), session.StartedAt(), session.EndedAt(), session.SessionEndType(), session.CustomData());
    wire.serialNumber = session.SerialNumber();
    return wire;
}

} // namespace

API::ApplicationSessionDTO ToWire(const ApplicationSession& session)
{
    auto wire = CommonPartOf<API::ApplicationSessionDTO>(session);
    wire.playerSessionCount = session.NrOfPlayerSessions();
    return wire;
}

API::PlayerSessionDTO ToWire(const PlayerSession& session)
{
    auto wire = CommonPartOf<API::PlayerSessionDTO>(session);
    wire.applicationSessionId = session.ApplicationSessionId();
    wire.playerId = session.PlayerId();
    wire.groupId = session.PlayerGroupId();
    wire.authenticationType = API::ToWireText(session.AuthenticationType());
    wire.missionSessionCount = session.NrOfMissionSessions();
    return wire;
}

API::MissionSessionDTO ToWire(const MissionSession& session)
{
    auto wire = CommonPartOf<API::MissionSessionDTO>(session);
    wire.playerSessionId = session.PlayerSessionId();
    wire.missionId = session.MissionId();
    wire.missionResult = API::ToWireText(session.Result());
    wire.objectiveSessionCount = session.NrOfObjectiveSessions();
    wire.score = session.SumOfObjectiveScores();
    wire.objectivesSumOfScores = session.SumOfObjectiveScores();
    return wire;
}

API::ObjectiveSessionDTO ToWire(const ObjectiveSession& session)
{
    auto wire = CommonPartOf<API::ObjectiveSessionDTO>(session);
    wire.missionSessionId = session.MissionSessionId();
    wire.objectiveId = session.ObjectiveId();
    wire.objectiveResult = API::ToWireText(session.Result());
    wire.score = session.Score();
    return wire;
}

std::optional<Guid> OwnerOf(const PlayerSession& session)
{
    return session.PlayerId();
}

// The link to the login is weak. If that record is gone the owner is unknown, and SetAside then
// records nothing.
std::optional<Guid> OwnerOf(const MissionSession& session)
{
    const auto login = session.State()->playerSession.lock();
    return login ? std::optional(login->playerId) : std::nullopt;
}

std::optional<Guid> OwnerOf(const ObjectiveSession& session)
{
    // Two weak links in a row: either may have expired, and the second is tried only if the first
    // still holds.
    const auto mission = session.State()->missionSession.lock();
    const auto login = mission ? mission->playerSession.lock() : nullptr;
    return login ? std::optional(login->playerId) : std::nullopt;
}

UploadTokens::UploadTokens(const IGame& game, const PlayerSessionFactory& playerSessionFactory)
    : game(game)
    , playerSessionFactory(playerSessionFactory)
{
    // A login may bring a new token, or prove the refused one good again.
    loggedIn = EventAggregator::Subscribe<AggregateEvents::PlayerLoggedIn>([this](const auto&) { refused.clear(); });
}

std::optional<QString> UploadTokens::GetToken(const PlayerSession& session) const
{
    // A login's token is gone after its logout, so the next login of the same user sends what is left. A link's
    // bearer sends only what earlier links of the user left, never what she played under a login of her own.
    QString token = session.AuthenticationToken();
    // A refused token counts as missing, so that the active player's token gets a chance below.
    if (refused.contains(token))
        token.clear();
    const std::shared_ptr<IPlayer> player = game.ActivePlayer();
    const bool isOfLink = player && player->AuthenticationType() == AuthenticationType::WebToken;
    // Only a link login is restricted. If the active player came by link, a session from a
    // password login gets no token from it; if the player logged in by password, sessions of
    // either kind do.
    const bool isSameKindOfLogin = !isOfLink || session.AuthenticationType() == AuthenticationType::WebToken;
    if (token.isEmpty() && player && player->UserId() == session.PlayerId() && isSameKindOfLogin)
        token = player->AuthToken();
    // Checked again because the active player may hold the very token that was refused. With A
    // refused, a player holding B yields B, while one holding A yields none.
    return token.isEmpty() || refused.contains(token) ? std::nullopt : std::optional(token);
}

std::optional<QString> UploadTokens::GetToken(const MissionSession& session) const
{
    return TokenOfLoginOf(session.State());
}

std::optional<QString> UploadTokens::GetToken(const ObjectiveSession& session) const
{
    return TokenOfLoginOf(session.State()->missionSession.lock());
}

// Builds a player session from the login's state, so that missions and objectives follow the same
// token rules as the login itself. A missing mission or login gives no token.
std::optional<QString> UploadTokens::TokenOfLoginOf(const std::shared_ptr<MissionSessionState>& mission) const
{
    const auto login = mission ? mission->playerSession.lock() : nullptr;
    return login ? GetToken(playerSessionFactory.Create(login)) : std::nullopt;
}

void WaitingUploads::SetAside(const std::optional<Guid>& playerId, const Guid& sessionId)
{
    // Setting a session aside again overwrites its entry, so repeated attempts do not pile up and
    // one Delivered clears it.
    if (playerId)
        waiting[sessionId] = *playerId;
}

bool WaitingUploads::HasWaitingOf(const Guid& playerId) const
{
    // The map is keyed by session, so finding a player means looking through the entries.
    return std::ranges::any_of(waiting, [&](const auto& entry) { return entry.second == playerId; });
}

} // namespace Corvane::Framework
