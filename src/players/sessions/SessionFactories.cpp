/*
 * Creates sessions for the four levels of the play log, each with a fresh id and a running number.
 * The three lower factories learn of their parent through events, and refuse to create a session
 * for a new record while that parent is missing or not running. They tie the child to its parent
 * by id. The application level has no parent and keeps its counter in the game preferences.
 * Sessions leave here neither started nor stored.
 */
#include "players/sessions/SessionFactories.h"

#include "framework/preferences/IGamePreferenceService.h"
#include "players/IGame.h"
#include "players/users/User.h"

namespace Corvane::Framework {

using namespace AggregateEvents;

namespace {

// Fills in only what the levels have in common. The start time stays empty, so the session does
// not count as started until it is stamped.
template <class Record>
std::shared_ptr<Record> NewRecord(int serialNumber)
{
    auto record = std::make_shared<Record>();
    record->id = Guid::createUuid();
    record->serialNumber = serialNumber;
    return record;
}

} // namespace

ApplicationSessionFactory::ApplicationSessionFactory(
    IGamePreferenceService& gamePreferenceService, const Time::ITimeService& timeService)
    : gamePreferenceService(gamePreferenceService)
    , timeService(timeService)
{
}

ApplicationSession ApplicationSessionFactory::Create()
{
    return {NewRecord<ApplicationSessionState>(GetSerialNumber()), timeService};
}

int ApplicationSessionFactory::GetSerialNumber()
{
    const QString key = "ApplicationSerialNumber";
    GamePreferences& preferences = gamePreferenceService.GetGamePreferences();
    // With 4 stored, 5 is written back and returned. On the first start the key is absent and the
    // number is 0.
    const int serialNumber = preferences.IntExists(key) ? preferences.GetInt(key) + 1 : 0;
    preferences.SetInt(key, serialNumber);
    gamePreferenceService.UpdateGamePreferences();
    return serialNumber;
}

PlayerSessionFactory::PlayerSessionFactory(const Time::ITimeService& timeService, const TokenSealer& sealer)
    : timeService(timeService)
    , sealer(sealer)
{
    subscriptions +=
        EventAggregator::Subscribe<ApplicationStarted>([this](const auto& started) { game = &started.Game; });
    // The pointer does not own the game, so it is dropped when the application ends.
    subscriptions += EventAggregator::Subscribe<ApplicationEnded>([this](const auto&) { game = nullptr; });
}

PlayerSession PlayerSessionFactory::Create(const User& user) const
{
    if (!game || !game->IsRunning())
        throw Platform::Error("no application session active");

    // The number is the game's count at this moment. Two sessions created without raising that
    // count in between would share a number.
    auto record = NewRecord<PlayerSessionState>(game->NrOfPlayerSessions());
    record->applicationSessionId = game->SessionId();
    record->playerId = user.Id();
    record->playerGroupId = user.GroupId();
    record->modifiedAt = timeService.GetDateTime(Time::TimeFormat::UTC);
    return Create(std::move(record));
}

// Wraps a record that already has its number and parent id, so no running game is needed and
// nothing in the record changes.
PlayerSession PlayerSessionFactory::Create(std::shared_ptr<PlayerSessionState> record) const
{
    return {std::move(record), timeService, sealer};
}

MissionSessionFactory::MissionSessionFactory(const Time::ITimeService& timeService)
    : timeService(timeService)
{
    // The weak pointer does not keep the player alive. One that has gone is treated in Create like
    // no login at all.
    subscriptions += EventAggregator::Subscribe<PlayerLoggedIn>(
        [this](const auto& loggedIn) { currentPlayer = loggedIn.Player.weak_from_this(); });
    subscriptions += EventAggregator::Subscribe<PlayerLoggedOut>([this](const auto&) { currentPlayer.reset(); });
}

MissionSession MissionSessionFactory::Create(const Guid& missionId) const
{
    const auto player = currentPlayer.lock();
    if (!player || !player->IsLoggedIn())
        throw Platform::Error("No player logged in");

    auto record = NewRecord<MissionSessionState>(player->NrOfMissionSessions());
    record->playerSessionId = player->SessionId();
    record->missionId = missionId;
    return {std::move(record), timeService};
}

ObjectiveSessionFactory::ObjectiveSessionFactory(const Time::ITimeService& timeService)
    : timeService(timeService)
{
    subscriptions += EventAggregator::Subscribe<MissionStarted>([this](const auto& started) {
        currentMission = started.Mission.weak_from_this();
        // Objectives are numbered within their mission: three of them get 0, 1 and 2, and the next
        // mission begins at 0 again.
        serialNumber = 0;
    });
    subscriptions += EventAggregator::Subscribe<MissionEnded>([this](const auto& ended) {
        // An earlier handler of this ending may have started the next mission already.
        if (currentMission.lock().get() == &ended.Mission)
            currentMission.reset();
    });
}

ObjectiveSession ObjectiveSessionFactory::Create(const Guid& objectiveId)
{
    if (objectiveId.isNull())
        throw Platform::Error("Missing objective.");
    const auto mission = currentMission.lock();
    if (!mission || !mission->IsRunning())
        throw Platform::Error("No mission active.");

    // The counter moves only after both checks, so a refused call leaves no gap in the numbers.
    auto record = NewRecord<ObjectiveSessionState>(serialNumber++);
    record->missionSessionId = mission->SessionId();
    record->objectiveId = objectiveId;
    return {std::move(record), timeService};
}

} // namespace Corvane::Framework
