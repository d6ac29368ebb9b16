#pragma once

#include "framework/events/AggregateEvents.h"
#include "framework/preferences/PlayerPreferences.h"
#include "framework/util/UnsavedWork.h"
#include "front_end/app_router/ScreenNames.h"
#include "front_end/routing/ScreenRouter.h"
#include "players/missions/Mission.h"
#include "remote_api/launch/LaunchRecords.h"

namespace Corvane::Framework {

class EndpointWatcher;
class IAuthenticationService;
class ICredentialsService;
class ICustomMissionRepository;
class IExternalDataListener;
class IGamePreferenceService;
class IMissionRepository;
class LinkNotice;
class PlayerMissionFactory;
struct MenuConfiguration;
struct SceneConfiguration;

namespace Time {
class ITimeService;
}
namespace Utilities {
class MissionSettingsAssets;
}

} // namespace Corvane::Framework

namespace Corvane::Framework::Controllers {

class AddressableContent;

/// The table of screens and routes, and the moves that no button makes: after the start, after a mission, and on a
/// launch link. Nobody routes into or out of a mission; loading or unloading it does.
class ApplicationRouter : public Platform::Component {
public:
    static constexpr const Preference<bool>& MusicSettingKey = PlayerPreferences::Music;
    static constexpr const Preference<bool>& SoundEffectsKey = PlayerPreferences::SoundEffects;

    ApplicationRouter(Platform::FrameLoop& loop, IGame& game, IMissionRepository& missionRepository,
        ICustomMissionRepository& customMissionRepository, const PlayerMissionFactory& playerMissionFactory,
        IExternalDataListener& externalDataHandler, IAuthenticationService& authenticationService,
        Time::ITimeService& timeService, ScreenRouter& router, const SceneConfiguration& sceneConfiguration,
        const MenuConfiguration& configuration, EndpointWatcher& endpointWatcher,
        const Utilities::MissionSettingsAssets& settingsAssets, AddressableContent& addressableContent,
        IGamePreferenceService& preferenceService, ICredentialsService& credentialsService, LinkNotice& linkNotice,
        const UnsavedWork& unsavedWork);

    /// A launch link that would take the player away from the current screen. A running mission takes it up, asks the
    /// player, and follows it only on a yes; work that is not stored is asked about through `UnsavedWork`.
    struct LinkArrival {
        std::function<void()> Follow;
        bool isTakenUp = false;
    };
    Platform::Event<LinkArrival&> LinkArrives;

    /// The mission's screen, which is made on the first call for its id. A custom mission needs one before it is
    /// loaded.
    const Screen& AddMissionRoute(const IReadonlyMission& mission);

    /// Plays the last played mission again.
    void RestartMission();

    /// Whether the mission was started by a launch link.
    bool IsSingleMissionGame() const { return handlingSingleMission; }

    /// Where one stands while nobody is logged in.
    const QString& EntryScreenName() const;

    /// A placeholder that is not stored.
    Mission CreateMission(const Guid& id) const;

private:
    using Condition = std::shared_ptr<IRouteCondition>;

    void Start() override;

    void ConfigureRouter();
    void CreateScreens();
    void AddAccountRoutes();
    void AddMenuRoutes();
    void AddLaunchRoutes();
    void AddLaunchRoute(const Screen& from);
    Route& AddPlainRoute(const QString& from, const QString& to);
    Route& AddLoadingRoute(const QString& from, const QString& to, float minimumTime = minimalLoadingTime,
        std::shared_ptr<IBetweenRouteLoader> loader = nullptr);
    Route& Add(std::shared_ptr<Route> route);
    const Screen& ScreenNamed(const QString& name) const;

    void OnScreenRouterInitialized();
    void MakeFirstDecision();
    void OnMissionUnloaded(UnloadMissionAction action);
    std::shared_ptr<IPlayerMission> LastPlayedMission() const;
    void LoadSameMission();
    void LoadNextMission();

    void OnSunburstJwtDataReceived(const API::JwtMetaDTO& meta, const API::SunburstJwtData& data);
    bool HasSomethingToLose() const;
    bool CanFollowLink() const;
    void FollowLink(const API::JwtMetaDTO& meta, const API::SunburstJwtData& data);
    std::optional<Guid> LinkedMission(const API::SunburstJwtData& data) const;
    void DropRunningMission();
    void FollowLaunchData();
    bool AuthenticateWithToken(const std::optional<API::SunburstJwtData>& data);
    Platform::Routine PlayWhenFetched(Guid missionId);
    void PlaySingleMission(const Guid& missionId);

    static constexpr float minimalLoadingTime = 0.5f;
    /// As long as a login may take.
    static constexpr double fetchPatience = 5;

    IGame& game;
    IMissionRepository& missionRepository;
    ICustomMissionRepository& customMissionRepository;
    const PlayerMissionFactory& playerMissionFactory;
    IExternalDataListener& externalDataHandler;
    IAuthenticationService& authenticationService;
    Time::ITimeService& timeService;
    ScreenRouter& router;
    const SceneConfiguration& sceneConfiguration;
    const MenuConfiguration& configuration;
    EndpointWatcher& endpointWatcher;
    const Utilities::MissionSettingsAssets& settingsAssets;
    AddressableContent& addressableContent;
    LinkNotice& linkNotice;
    const UnsavedWork& unsavedWork;

    bool handlingSingleMission = false;
    bool hasDecided = false;
    bool hasLaunchRoutes = false;
    /// The launch link whose route is under way or was taken last.
    std::optional<API::SunburstJwtData> followedLink;
    Condition noPlayerActive;
    std::map<Guid, const Screen*> missionScreens;
    Platform::EventHandle waitingForClock;
    Platform::RoutineHandle waitingForFetches;
    Platform::EventHandles subscriptions;
};

} // namespace Corvane::Framework::Controllers
