/*
 * Drives the game's sessions from the frame loop: the base class prepares time and old data once,
 * then starts the game and retries a failed start, while the mobile class minimises the game on a
 * pause and starts it again on resume. Both go through StartGame, which leaves a running game
 * alone, so a retry and a resume do not start it twice. At the quit, the game ends before the
 * waiting changes are saved.
 */
#include "app/LifeTimeManagers.h"

#include "framework/database/AutoBox.h"
#include "framework/database/IConnection.h"
#include "framework/mapper/DocumentContext.h"
#include "front_end/app_router/ScreenNames.h"
#include "front_end/routing/ScreenRouter.h"
#include "players/IGame.h"
#include "players/custom_missions/CustomMissionService.h"
#include "players/sessions/ISessionRepository.h"

namespace Corvane::Framework {

StandardLifeTimeManager::StandardLifeTimeManager(Platform::FrameLoop& loop,
    IApplicationSessionRepository& applicationSessionRepository, CustomMissionService& customMissionService,
    Time::ITimeService& timeService, IGame& game, IConnection& connection)
    : Component(loop)
    , timeService(timeService)
    , game(game)
    , applicationSessionRepository(applicationSessionRepository)
    , customMissionService(customMissionService)
    , connection(connection)
{
}

void StandardLifeTimeManager::OnApplicationQuit()
{
    // Guarded, so that a failure to end the game does not keep the waiting changes from being
    // saved.
    Platform::Guarded([this] { EndActiveSessionsOnQuit(); });
    SaveWhatWaits();
    Platform::Log::Message("Quiting application");
}

/// Also for a quit that the system forces, which asks nobody.
void StandardLifeTimeManager::SaveWhatWaits()
{
    const QStringList lost = DocumentContext::SaveKeptChangesOn(connection);
    if (lost.isEmpty())
        return;
    const AutoBox* box = connection.Box();
    const QString reason =
        box && box->GetDatabase().LastWriteFault() ? box->GetDatabase().LastWriteFault()->reason : "";
    Platform::Log::Warning(
        QString("The run ends without the changes that the disk refused (%1): %2").arg(reason, lost.join(", ")));
}

void StandardLifeTimeManager::Update()
{
    DeferredInitialize();
    if (nextStartAttempt && Loop().Time().unscaledTime >= *nextStartAttempt)
        StartGame();
}

void StandardLifeTimeManager::DeferredInitialize()
{
    // The first call finds secondFrame false and returns; the second finds it true and goes on;
    // from the third, intialized stops it.
    const bool isFirstFrame = !std::exchange(secondFrame, true);
    if (isFirstFrame || intialized)
        return;

    intialized = true;
    // The failure handler stands before the last step, so a time service or clean-up that fails is
    // logged and the game is started all the same.
    timeService.Initialize()
        .For(lifetime)
        .Then([this] { CleanUp(); })
        .Catch([](const std::exception& failure) { Platform::Log::Exception(failure); })
        .Then([this] { TryStartApplicationSession(); })
        .Done();
}

void StandardLifeTimeManager::CleanUp()
{
    applicationSessionRepository.DeleteInvalidSessions();
    applicationSessionRepository.DeleteFullySynchronizedSessions();
    applicationSessionRepository.CloseAllSessions();
    customMissionService.DeleteData(std::chrono::days(30));
}

void StandardLifeTimeManager::TryStartApplicationSession()
{
    // A listener's failure must not keep the game from starting.
    Platform::Guarded([this] { EventAggregator::Publish(AggregateEvents::ApplicationInitialized(game)); });
    StartGame();
}

void StandardLifeTimeManager::StartGame()
{
    constexpr double SecondsBetweenAttempts = 5;
    // Cleared first, so that a start by way of a resume also drops a waiting retry. A start that
    // fails at 12.0 is due again from 17.0 on the unscaled clock.
    nextStartAttempt.reset();
    if (!game.IsRunning() && !Platform::Guarded([this] { game.Start(); }))
        nextStartAttempt = Loop().Time().unscaledTime + SecondsBetweenAttempts;
}

void StandardLifeTimeManager::EndActiveSessionsOnQuit()
{
    if (game.IsRunning())
        game.Quit();
}

MobileLifeTimeManager::MobileLifeTimeManager(Platform::FrameLoop& loop,
    IApplicationSessionRepository& applicationSessionRepository, CustomMissionService& customMissionService,
    Time::ITimeService& timeService, IGame& game, IConnection& connection, const ScreenRouter& router)
    : StandardLifeTimeManager(loop, applicationSessionRepository, customMissionService, timeService, game, connection)
    , router(router)
{
}

void MobileLifeTimeManager::Start()
{
    subscriptions += EventAggregator::Subscribe<AggregateEvents::RetainSessionOnFocusLoss>(
        [this](const auto&) { forceRetainSessionOnMinimise = true; });
}

void MobileLifeTimeManager::Update()
{
    StandardLifeTimeManager::Update();
    // Until the game has started once, pauses and resumes are ignored and the start is left to the
    // base class. Once true, this stays true.
    if (!initialized)
        initialized = timeService.IsInitialized() && game.HasStarted();
}

void MobileLifeTimeManager::OnApplicationPause(bool isPaused)
{
    if (!initialized)
        return;

    if (isPaused) {
        if (!MustRetainSession())
            game.Minimise();
        return;
    }
    // A request to retain covers one pause, so it is read and cleared together. A session kept for
    // a loaded mission or the editor goes on to StartGame, which finds the game running and does
    // nothing.
    const bool wasRetained = std::exchange(forceRetainSessionOnMinimise, false);
    if (!wasRetained)
        StartGame();
}

bool MobileLifeTimeManager::MustRetainSession() const
{
    const Screen* screen = router.CurrentScreen();
    const bool isEditing = screen && screen->Name() == ScreenNames::MissionEditorName;
    return forceRetainSessionOnMinimise || game.IsMissionLoaded() || isEditing;
}

} // namespace Corvane::Framework
