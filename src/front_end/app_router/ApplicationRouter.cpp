/*
 * Builds the table of screens and routes, then drives it after start-up, after a mission is
 * unloaded and on launch links. `Start` fills the table before the router runs, because routes
 * look their screens up by name. A mission is entered by loading it, which fulfils the condition
 * on the routes into its screen. Restart, next mission and launch link pass through transition
 * screens whose after-route step decides what is loaded or shown next. `followedLink` carries a
 * link across its transition, and `hasDecided` separates links handled at start-up from those that
 * reach a running game.
 */
#include "front_end/app_router/ApplicationRouter.h"

#include "framework/bootstrap/Settings.h"
#include "framework/time/ITimeService.h"
#include "front_end/accounts/CredentialsService.h"
#include "front_end/accounts/IAuthenticationService.h"
#include "front_end/app_router/LinkNotice.h"
#include "front_end/app_router/MissionAssetsLoader.h"
#include "front_end/app_router/RouteConditions.h"
#include "front_end/menus/MenuScenes.h"
#include "players/custom_missions/CustomMission.h"
#include "players/custom_missions/ICustomMissionRepository.h"
#include "players/missions/IPlayerCustomMission.h"
#include "players/missions/MissionRepository.h"
#include "players/missions/PlayerMission.h"
#include "remote_api/EndpointWatcher.h"
#include "remote_api/launch/IExternalDataListener.h"

#include <QScopeGuard>

namespace Corvane::Framework::Controllers {
namespace {

namespace Names = ScreenNames;

// In place of the usual minimum of 0.5, for the restart and next-mission transitions, which only
// lead on to another screen.
constexpr float TransitionTime = 0.1f;

void WriteDefaultPreferences(IGamePreferenceService& preferenceService, ICredentialsService& credentialsService)
{
    GamePreferences& preferences = preferenceService.GetGamePreferences();
    preferences.SetDefaultIfMissing(ApplicationRouter::MusicSettingKey);
    preferences.SetDefaultIfMissing(ApplicationRouter::SoundEffectsKey);
    // This stores the demo credentials if they are missing. Unreadable ones must not keep the game from starting.
    Platform::Guarded([&] { credentialsService.TryFindDemoUser(); });
    preferenceService.UpdateGamePreferences();
}

// Goes by the runtime type. The answer picks the repository in which a played mission's id is
// looked up again.
bool IsCustom(const IPlayerMission& mission)
{
    return dynamic_cast<const IPlayerCustomMission*>(&mission) != nullptr;
}

} // namespace

ApplicationRouter::ApplicationRouter(Platform::FrameLoop& loop, IGame& game, IMissionRepository& missionRepository,
    ICustomMissionRepository& customMissionRepository, const PlayerMissionFactory& playerMissionFactory,
    IExternalDataListener& externalDataHandler, IAuthenticationService& authenticationService,
    Time::ITimeService& timeService, ScreenRouter& router, const SceneConfiguration& sceneConfiguration,
    const MenuConfiguration& configuration, EndpointWatcher& endpointWatcher,
    const Utilities::MissionSettingsAssets& settingsAssets, AddressableContent& addressableContent,
    IGamePreferenceService& preferenceService, ICredentialsService& credentialsService, LinkNotice& linkNotice,
    const UnsavedWork& unsavedWork)
    : Component(loop)
    , game(game)
    , missionRepository(missionRepository)
    , customMissionRepository(customMissionRepository)
    , playerMissionFactory(playerMissionFactory)
    , externalDataHandler(externalDataHandler)
    , authenticationService(authenticationService)
    , timeService(timeService)
    , router(router)
    , sceneConfiguration(sceneConfiguration)
    , configuration(configuration)
    , endpointWatcher(endpointWatcher)
    , settingsAssets(settingsAssets)
    , addressableContent(addressableContent)
    , linkNotice(linkNotice)
    , unsavedWork(unsavedWork)
    , noPlayerActive(std::make_shared<Conditions::NoActivePlayer>(game))
{
    WriteDefaultPreferences(preferenceService, credentialsService);
}

const QString& ApplicationRouter::EntryScreenName() const
{
    return configuration.enableIntroductionScreen ? Names::Introduction : Names::Login;
}

Mission ApplicationRouter::CreateMission(const Guid& id) const
{
    const auto state = std::make_shared<MissionState>();
    state->id = id;
    state->name = Platform::ToString(id);
    // One past the count of stored missions, so with 12 in the repository the placeholder gets 13.
    state->number = static_cast<int>(missionRepository.All().size()) + 1;
    state->titleKey = "DownloadableMission.Title";
    state->mainSceneName = "LoadData";
    return Mission(state);
}

void ApplicationRouter::Start()
{
    ConfigureRouter();
    // The table has to exist by now: `ScreenNamed` throws if the start-up screen has not been
    // created. The first decision waits for the router's callback.
    router.Start(ScreenNamed(Names::Startup), [this] { OnScreenRouterInitialized(); });
    subscriptions += EventAggregator::Subscribe<AggregateEvents::MissionUnloaded>(
        [this](const auto& message) { OnMissionUnloaded(message.Action); });
}

// The table

void ApplicationRouter::ConfigureRouter()
{
    // Screens come first because adding a route throws on an unknown name. Launch routes come last
    // because they are added to the screens that exist at that moment, the missions' included.
    CreateScreens();
    AddAccountRoutes();
    AddMenuRoutes();
    for (const Mission& mission : missionRepository.All())
        AddMissionRoute(mission);
    AddLaunchRoutes();
    router.SetFallbackScreen(ScreenNamed(Names::StartGame));
}

void ApplicationRouter::CreateScreens()
{
    const SceneConfiguration& scenes = sceneConfiguration;
    const QString& background = scenes.menuBackgroundScene;
    const Scene backgroundScene(background, SceneType::SingleInstance);
    const Scene loadingScene(scenes.loadingScene, SceneType::AlwaysOneInstance);
    router.LoadingScreen().AddScene(backgroundScene).AddScene(loadingScene);
    router.CreateScreen(Names::Startup)
        .AddScene({scenes.initializerScene, SceneType::AlwaysOneInstance})
        .AddScene(backgroundScene)
        .AddScene(loadingScene);

    const std::pair<QString, QStringList> screens[] = {
        {Names::Introduction, {background, scenes.introductionScene}},
        {Names::Login, {background, scenes.loginScene}},
        {Names::SelectGroupProfile, {background, scenes.profileScene}},
    };
    const std::pair<QString, QStringList> laterScreens[] = {
        {Names::MissionEditorName, {scenes.missionEditorScene}},
        {Names::RestartMissionTransition, {background}},
        {Names::NextMissionTransition, {background}},
        {Names::ExternalDataTransition, {background}},
    };
    const auto create = [this](const QString& name, const QStringList& sceneNames) {
        // Routes find screens by name alone, so a second screen of the same name would make them
        // ambiguous. Checking before creating stops the start instead.
        if (router.GetScreen(name))
            throw Platform::Error(QString("Two screens are named \"%1\".").arg(name));
        Screen& screen = router.CreateScreen(name);
        for (const QString& sceneName : sceneNames)
            screen.AddScene({sceneName, SceneType::SingleInstance});
    };
    for (const auto& [name, sceneNames] : screens)
        create(name, sceneNames);
    // `role` is a pointer to a member of the scene configuration, so each menu names the field
    // that holds its own scene. Background and main menu scene are common to them.
    for (const MenuScreen& menu : MenuScreens())
        create(menu.name, {background, scenes.mainMenuScene, scenes.*menu.role});
    for (const auto& [name, sceneNames] : laterScreens)
        create(name, sceneNames);
}

void ApplicationRouter::AddAccountRoutes()
{
    const Condition withGroup = std::make_shared<Conditions::ActivePlayerWithGroup>(game);
    const Condition withoutGroup = std::make_shared<Conditions::ActivePlayerWithoutGroup>(game);

    // `MakeFirstDecision` picks one of these three when there is no launch link. All must exist
    // beforehand, whichever entry screen is configured.
    for (const QString& first : {Names::Introduction, Names::Login, Names::StartGame})
        AddLoadingRoute(Names::Startup, first);
    AddPlainRoute(Names::Introduction, Names::Login);
    AddPlainRoute(Names::Login, Names::Introduction);
    // The two conditions split the logged-in players: one with a group goes straight to the start
    // screen, one without has to choose a group profile first.
    for (const QString& entry : {Names::Login, Names::Introduction}) {
        AddPlainRoute(entry, Names::StartGame).OnCondition(withGroup);
        AddPlainRoute(entry, Names::SelectGroupProfile).OnCondition(withoutGroup);
    }
    AddPlainRoute(Names::SelectGroupProfile, Names::StartGame).OnCondition(withGroup);
    AddPlainRoute(Names::SelectGroupProfile, EntryScreenName()).OnCondition(noPlayerActive);
}

void ApplicationRouter::AddMenuRoutes()
{
    for (const MenuScreen& from : MenuScreens()) {
        // Adds both directions of every pair, so 4 menus give 12 routes. A screen gets no route to
        // itself.
        for (const MenuScreen& to : MenuScreens()) {
            if (to.name != from.name)
                AddPlainRoute(from.name, to.name);
        }
        // Takes the player out of whichever menu is open once nobody is logged in.
        AddPlainRoute(from.name, EntryScreenName()).OnCondition(noPlayerActive);
    }

    AddLoadingRoute(Names::SelectMission, Names::MissionEditorName);
    AddLoadingRoute(Names::MissionEditorName, Names::SelectMission);
    // These are the ways on when no mission follows: `LoadNextMission` ends at the start screen
    // after the last one, and `FollowLaunchData` goes there without a mission or to the entry
    // screen when the login fails.
    for (const QString& transition : {Names::ExternalDataTransition, Names::NextMissionTransition}) {
        AddLoadingRoute(transition, Names::StartGame);
        AddPlainRoute(transition, EntryScreenName());
    }
}

const Screen& ApplicationRouter::AddMissionRoute(const IReadonlyMission& mission)
{
    // A repeated call must not create the screen or its routes again, so the id decides and the
    // known screen is returned.
    if (const auto known = missionScreens.find(mission.Id()); known != missionScreens.end())
        return *known->second;

    // The id keeps two missions with the same title from claiming the same screen name.
    const QString name = mission.Name() + " (" + Platform::ToString(mission.Id()) + ")";
    const Screen& screen = router.CreateScreen(name)
                               .AddScene({sceneConfiguration.gameMenuScene, SceneType::SingleInstance})
                               .AddScene({mission.Scene(), SceneType::SingleInstance});
    missionScreens[mission.Id()] = &screen;

    const Condition isLoaded = std::make_shared<Conditions::MissionIsLoaded>(mission);
    // One loader is shared by the five routes into this mission, whichever of them is taken.
    const auto loader = std::make_shared<MissionAssetsLoader>(mission, settingsAssets, addressableContent);
    for (const QString& from : {Names::SelectMission, Names::MissionEditorName, Names::RestartMissionTransition,
             Names::NextMissionTransition, Names::ExternalDataTransition})
        AddLoadingRoute(from, name, minimalLoadingTime, loader).OnCondition(isLoaded);

    // Ends the state that `PlaySingleMission` begins. The restart route does not run it, so a
    // mission started by a link still counts as such when it is played again.
    const auto endSingleMission = [this] { handlingSingleMission = false; };
    AddLoadingRoute(name, Names::SelectMission).AfterRouteDo(endSingleMission);
    AddLoadingRoute(name, Names::MissionEditorName);
    AddPlainRoute(name, EntryScreenName()).OnCondition(noPlayerActive).AfterRouteDo(endSingleMission);
    // Restarting leaves the mission's screen for the transition, and only on arrival is the
    // mission loaded again. That load fulfils `isLoaded`, which opens the route back to this same
    // screen.
    AddLoadingRoute(name, Names::RestartMissionTransition, TransitionTime).AfterRouteDo([this] { LoadSameMission(); });
    AddLoadingRoute(name, Names::NextMissionTransition, TransitionTime).AfterRouteDo([this] { LoadNextMission(); });
    // A custom mission, whether started by its code or from the list, is left for a link as a shipped one is. A
    // play-test leaves only for the editor.
    const auto* custom = dynamic_cast<const CustomMission*>(&mission);
    // While the table is being built the flag is still false, and `AddLaunchRoutes` serves these
    // screens afterwards. Missions added later get their launch route here, so neither group gets
    // it twice.
    if (hasLaunchRoutes && !(custom && custom->CanEdit()))
        AddLaunchRoute(screen);
    return screen;
}

void ApplicationRouter::AddLaunchRoutes()
{
    for (const Screen* screen : router.Screens()) {
        // The transition is where these routes lead, so it needs none to itself.
        if (screen->Name() != Names::ExternalDataTransition)
            AddLaunchRoute(*screen);
    }
    hasLaunchRoutes = true;
}

// The mission is dropped before the screen changes and the link is followed after it, so login and
// loading happen on the transition screen with no old mission running.
void ApplicationRouter::AddLaunchRoute(const Screen& from)
{
    AddLoadingRoute(from.Name(), Names::ExternalDataTransition)
        .BeforeRouteDo([this] { DropRunningMission(); })
        .AfterRouteDo([this] { FollowLaunchData(); });
}

Route& ApplicationRouter::AddPlainRoute(const QString& from, const QString& to)
{
    return Add(std::make_shared<Route>(ScreenNamed(from), ScreenNamed(to)));
}

Route& ApplicationRouter::AddLoadingRoute(
    const QString& from, const QString& to, float minimumTime, std::shared_ptr<IBetweenRouteLoader> loader)
{
    return Add(std::make_shared<Route>(ScreenNamed(from), ScreenNamed(to), true, minimumTime, std::move(loader)));
}

// The local pointer ends with this call. The reference, on which callers chain conditions and
// steps, relies on the router keeping the route.
Route& ApplicationRouter::Add(std::shared_ptr<Route> route)
{
    router.AddRoute(route);
    return *route;
}

// Throws instead of returning null, so a wrong name shows up when the table is built and callers
// can use the reference unchecked.
const Screen& ApplicationRouter::ScreenNamed(const QString& name) const
{
    const Screen* screen = router.GetScreen(name);
    if (!screen)
        throw Platform::Error(QString("No screen is named \"%1\".").arg(name));
    return *screen;
}

// After the start and after a mission

void ApplicationRouter::OnScreenRouterInitialized()
{
    // The decision is made exactly when the time service is ready: at once if it already is,
    // otherwise on its event.
    if (timeService.IsInitialized())
        MakeFirstDecision();
    else
        waitingForClock = timeService.OnTimeServiceInitialized.Subscribe([this] { MakeFirstDecision(); });
}

void ApplicationRouter::MakeFirstDecision()
{
    // Without this, another raise of the event would subscribe and decide a second time. When the
    // clock was ready from the start, the handle is merely empty.
    waitingForClock.Dispose();
    // Subscribing precedes the look at the last received data, so a link cannot slip through
    // between the two.
    subscriptions += externalDataHandler.SunburstJwtDataReceived.Subscribe(
        std::bind_front(&ApplicationRouter::OnSunburstJwtDataReceived, this));
    subscriptions += externalDataHandler.LaunchTokenRefused.Subscribe([this] { linkNotice.Refuse("Link.Refused"); });
    externalDataHandler.LeaveLinksToDecision();

    if (const auto& data = externalDataHandler.LastReceivedData()) {
        OnSunburstJwtDataReceived(externalDataHandler.LastRecievedMeta().value_or(API::JwtMetaDTO()), *data);
    } else {
        // A link that was dropped before anyone could be told starts the game as it would start without it.
        if (externalDataHandler.WasRefusedUndecided())
            linkNotice.Refuse("Link.Refused");
        // The player is only asked for a group if there is one. A player without a group starts at
        // the entry screen, whose conditional route leads on to the profile selection.
        const bool hasGroup = game.IsPlayerActive() && game.ActivePlayer()->Group().IsSet();
        router.Route(hasGroup ? Names::StartGame : EntryScreenName());
    }
    // Set last, so that a link handled above is followed without a question: nothing has been
    // played yet that it could cost.
    hasDecided = true;
}

void ApplicationRouter::OnMissionUnloaded(UnloadMissionAction action)
{
    switch (action) {
    case UnloadMissionAction::None:
        // `DropRunningMission` unloads with this action. Routing here would compete with the
        // launch route that is already being taken.
        return;
    case UnloadMissionAction::GotoMissionSelection:
        return router.Route(Names::SelectMission);
    case UnloadMissionAction::MissionEditor:
        return router.Route(Names::MissionEditorName);
    case UnloadMissionAction::RestartMission:
        return RestartMission();
    case UnloadMissionAction::NextMission:
        return router.Route(Names::NextMissionTransition);
    }
    // Reached only by a value that has no case above.
    throw Platform::Error("Case not implemented");
}

void ApplicationRouter::RestartMission()
{
    router.Route(Names::RestartMissionTransition);
}

// The last entry of the played list is the latest mission. The shared pointer keeps it alive after
// the local list is gone.
std::shared_ptr<IPlayerMission> ApplicationRouter::LastPlayedMission() const
{
    const std::vector<PlayedMission> played = game.PlayedMissions();
    if (played.empty())
        throw Platform::Error("No mission has been played.");
    return played.back().Mission;
}

// Runs on arrival at the restart transition. The stored mission is fetched by id and a new player
// mission is made from it, so nothing of the finished attempt is reused.
void ApplicationRouter::LoadSameMission()
{
    const auto last = LastPlayedMission();
    if (IsCustom(*last))
        game.LoadMission(playerMissionFactory.Create(customMissionRepository.Get(last->Id())));
    else
        game.LoadMission(playerMissionFactory.Create(missionRepository.Get(last->Id())));
}

// Takes the first enabled mission with a higher number, which is the nearest only if the
// repository lists them by number. After mission 3, with 4 disabled, it loads 5. After a custom
// mission or the last one it goes to the start screen.
void ApplicationRouter::LoadNextMission()
{
    if (const auto last = LastPlayedMission(); !IsCustom(*last)) {
        const int number = missionRepository.Get(last->Id()).Number();
        for (const Mission& mission : missionRepository.All()) {
            if (mission.Enabled() && mission.Number() > number)
                return game.LoadMission(playerMissionFactory.Create(mission));
        }
    }
    router.Route(Names::StartGame);
}

// Launch links

void ApplicationRouter::OnSunburstJwtDataReceived(const API::JwtMetaDTO& meta, const API::SunburstJwtData& data)
{
    // The token is no part of the JSON form.
    Platform::Log::Message("referrer: " + meta.referrer.value_or("") + ", language: " + meta.language.value_or("")
        + ", data: " + JsonSerializeExtensions::JsonSerialize(data));
    if (!hasDecided)
        return FollowLink(meta, data);

    // A link to the running game must not cost the player anything for a mission that is not there. Where nothing
    // would be lost it logs its player in all the same.
    const bool hasMission = LinkedMission(data).has_value();
    if (!hasMission && HasSomethingToLose())
        return linkNotice.Refuse("Link.UnknownMission");
    // Checked before the player is asked, so nobody agrees to give up work for a link that has no
    // route from here.
    if (!CanFollowLink())
        return linkNotice.Refuse("Link.Refused");
    if (!hasMission)
        return FollowLink(meta, data);
    // Metadata and data are captured by value because the answer may come long after this call and
    // its references have ended.
    LinkArrival arrival{[this, meta, data] { FollowLink(meta, data); }};
    LinkArrives.Raise(arrival);
    // A handler of `LinkArrives` claims the link by setting the flag during the raise. Otherwise
    // the question about unsaved work decides.
    if (!arrival.isTakenUp)
        unsavedWork.ConfirmLoss([this, meta, data] { FollowLink(meta, data); });
}

bool ApplicationRouter::HasSomethingToLose() const
{
    return game.IsMissionLoaded() || unsavedWork.IsAtStake();
}

// False while there is no current screen, and on a play-test, which gets no launch route. Standing
// on the transition already counts as a yes, although it has no route to itself.
bool ApplicationRouter::CanFollowLink() const
{
    const Screen* current = router.CurrentScreen();
    const Screen& transition = ScreenNamed(Names::ExternalDataTransition);
    return current && (current == &transition || router.GetRoute(*current, transition));
}

/// The link that is followed is the one the player was asked about, not one that came and was refused meanwhile. Only
/// then does a link to the running game take the place of the launch data, with its language and its way back.
void ApplicationRouter::FollowLink(const API::JwtMetaDTO& meta, const API::SunburstJwtData& data)
{
    // What was said of a link that came before is no longer of this one.
    linkNotice.Dismiss();
    // Stored before routing, since `FollowLaunchData` reads it at the end of that route.
    followedLink = data;
    if (!Platform::Guarded([this] { router.Route(Names::ExternalDataTransition); }))
        return linkNotice.Refuse("Link.Refused");
    // At start-up the link comes from the listener itself, so only one that reaches the running
    // game is handed back to it.
    if (hasDecided)
        externalDataHandler.Keep(meta, data);
}

// Empty in three cases: the link names no mission, its id does not parse, or the repository has no
// such mission. Callers that must tell them apart look at `data.mission` themselves.
std::optional<Guid> ApplicationRouter::LinkedMission(const API::SunburstJwtData& data) const
{
    const std::optional<Guid> id = data.mission ? Platform::ParseGuid(data.mission->id) : std::nullopt;
    return id && missionRepository.Exists(*id) ? id : std::nullopt;
}

void ApplicationRouter::DropRunningMission()
{
    // A loaded mission that is not running is left alone. `None` keeps `OnMissionUnloaded` from
    // choosing a screen of its own.
    if (const auto mission = game.LoadedMission(); mission && mission->IsRunning()) {
        mission->Abort();
        game.UnloadMission(UnloadMissionAction::None);
    }
}

void ApplicationRouter::FollowLaunchData()
{
    if (!game.IsRunning())
        game.Start();
    // The link brings its own player, so whoever is still logged in is logged out first.
    if (game.IsPlayerActive())
        game.ActivePlayer()->Logout(SessionEndType::Standard);

    // A copy, so that the login and the mission below belong to the same link even if the member
    // is replaced meanwhile.
    const std::optional<API::SunburstJwtData> data = followedLink;
    // Also covers an empty link, which is why `*data` may be read further down.
    if (!AuthenticateWithToken(data))
        return router.Route(EntryScreenName());

    // An earlier link may still be waiting for its fetches. Left running, it would load its
    // mission over this one's.
    waitingForFetches.Stop();
    if (const std::optional<Guid> missionId = LinkedMission(*data)) {
        waitingForFetches = StartCoroutine(PlayWhenFetched(*missionId));
    } else {
        router.Route(Names::StartGame);
        // One that names no mission only logs in.
        if (data->mission)
            linkNotice.Refuse("Link.MissionMissing");
    }
}

bool ApplicationRouter::AuthenticateWithToken(const std::optional<API::SunburstJwtData>& data)
{
    // An empty link never reaches the service and counts as a failed login, and so does an
    // exception from it.
    return data && Platform::Guarded([&] { authenticationService.WithJsonWebtoken(*data).Done(); });
}

/// The login may have asked for the player's scores and achievements, and the mission builds on those. A backend that
/// does not answer holds the player up no longer than a login would, and the player may go on before that.
Platform::Routine ApplicationRouter::PlayWhenFetched(Guid missionId)
{
    bool isImpatient = false;
    // The handler writes to a local by reference. The handle is declared after that local and so
    // is destroyed before it.
    const Platform::EventHandle wayOn = linkNotice.WayOnTaken.Subscribe([&isImpatient] { isImpatient = true; });
    // Takes the notice down on every way out of the scope, an exception included.
    const auto shown = qScopeGuard([this] { linkNotice.SetWaiting(false); });
    linkNotice.SetWaiting(endpointWatcher.IsFetching());
    // Measured in unscaled time: a wait that begins at 12.0 ends with the first frame at or after
    // 17.0.
    const double deadline = (co_await Platform::ThisFrame()).unscaledTime + fetchPatience;
    // With nothing being fetched the loop is skipped. Finished, impatient or out of time, the
    // mission is played in each case.
    while (endpointWatcher.IsFetching() && !isImpatient) {
        if ((co_await Platform::NextFrame()).unscaledTime >= deadline)
            break;
    }
    PlaySingleMission(missionId);
}

void ApplicationRouter::PlaySingleMission(const Guid& missionId)
{
    // Set before loading, so that whatever the load sets off already sees a mission started by a
    // link.
    handlingSingleMission = true;
    game.LoadMission(playerMissionFactory.Create(missionRepository.Get(missionId)));
}

} // namespace Corvane::Framework::Controllers
