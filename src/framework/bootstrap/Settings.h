#pragma once

#include "platform/Guid.h"
#include "platform/reflection/Record.h"

#include <vector>

namespace Platform {
class Resources;
}

namespace Corvane::Framework {

/// The backend, and what is exchanged with it. The defaults of every section are those of the shipped settings file,
/// which a test holds them to.
struct FrameworkConfiguration {
    bool sendData = false;
    bool synchronizeScore = true;
    QString apiUrl; ///< Empty when there is no backend.
    QString apiKey = "placeholder";
    QString apiVersion = "1.0.0";
    QString gameId = "00000000-0000-0000-0000-000000000001";

    /// Ends in "/", unless it is empty.
    QString ApiUrl() const;

    static void Describe(Platform::Record<FrameworkConfiguration>& record);
};

/// Flags: a value may hold both.
enum class LoginTypes { Password = 1, Email = 2 };

constexpr LoginTypes operator|(LoginTypes one, LoginTypes other)
{
    return static_cast<LoginTypes>(static_cast<int>(one) | static_cast<int>(other));
}

constexpr bool HasFlag(LoginTypes types, LoginTypes flag)
{
    return (types | flag) == types;
}

/// What the menus offer. Pictures are names for `Platform::Resources::Picture`.
struct MenuConfiguration {
    bool showAchievements = true;
    bool showInstructions = true;
    bool showLeaderboard = false;
    bool enableNormalMission = true;
    bool enableCustomMissions = true;
    QString defaultCustomMissionIcon = "CustomMissionIcon";
    std::vector<QString> backgrounds{"Menus/terminal", "Menus/wind", "Menus/evening"};
    LoginTypes loginTypes = LoginTypes::Password | LoginTypes::Email;
    int loginTokenValidTimeInHours = 720;
    bool loginWithEmail = true;
    bool enableIntroductionScreen = true;

    static void Describe(Platform::Record<MenuConfiguration>& record);
};

/// Marks a member that names a scene, for tools.
struct SceneAttribute {};

/// The name of the scene that plays each role. Each is by default the game's own scene for it, which is registered
/// under that name.
struct SceneConfiguration {
    QString initializerScene = "Startup";
    QString introductionScene = "Introduction";
    QString loginScene = "Login";
    QString loadingScene = "Loading";
    QString mainMenuScene = "MainMenu";
    QString missionSelectionScene = "MissionSelection";
    QString helpScene = "Help";
    QString settingsScene = "Settings";
    QString gameMenuScene = "GameMenu";
    QString menuBackgroundScene = "MenuBackground";
    QString profileScene = "Profile";
    QString startGameScene = "StartGame";
    QString achievementsScene = "Achievements";
    QString missionEditorScene = "MapEditor";

    static void Describe(Platform::Record<SceneConfiguration>& record);
};

/// A role under the name of its setting.
struct SceneRole {
    const char* setting;
    QString SceneConfiguration::*scene;
};

inline constexpr SceneRole SceneRoles[] = {
    {"initializerScene", &SceneConfiguration::initializerScene},
    {"introductionScene", &SceneConfiguration::introductionScene},
    {"loginScene", &SceneConfiguration::loginScene},
    {"loadingScene", &SceneConfiguration::loadingScene},
    {"mainMenuScene", &SceneConfiguration::mainMenuScene},
    {"missionSelectionScene", &SceneConfiguration::missionSelectionScene},
    {"helpScene", &SceneConfiguration::helpScene},
    {"settingsScene", &SceneConfiguration::settingsScene},
    {"gameMenuScene", &SceneConfiguration::gameMenuScene},
    {"menuBackgroundScene", &SceneConfiguration::menuBackgroundScene},
    {"profileScene", &SceneConfiguration::profileScene},
    {"startGameScene", &SceneConfiguration::startGameScene},
    {"achievementsScene", &SceneConfiguration::achievementsScene},
    {"missionEditorScene", &SceneConfiguration::missionEditorScene},
};

/// Every member is a role: as many roles as the members that their texts fill, and none listed twice.
constexpr bool ListsEveryRoleOnce()
{
    for (std::size_t i = 0; i < std::size(SceneRoles); ++i) {
        for (std::size_t j = i + 1; j < std::size(SceneRoles); ++j) {
            if (SceneRoles[i].scene == SceneRoles[j].scene)
                return false;
        }
    }
    return std::size(SceneRoles) * sizeof(QString) == sizeof(SceneConfiguration);
}
static_assert(ListsEveryRoleOnce(), "A member of SceneConfiguration is missing from SceneRoles, or listed twice.");

/// Secrets and addresses of whoever hosts the game. None is built in.
struct DeploymentConfiguration {
    QString launchTokenKey; ///< Verifies launch links; while it is empty, all are refused.
    QString defaultLaunchToken; ///< The bearer token of a player who arrives by launch link.
    QString demoToken; ///< The bearer token of the demo user.
    QString introductionLink;
    QString contactLink;
    QString privacyPolicyURL;
    QString reviewAccountEmailAddress; ///< May always log in with a password.

    static void Describe(Platform::Record<DeploymentConfiguration>& record);
};

/// The game's identity at the backend.
class GameProperties {
public:
    explicit GameProperties(const QString& gameId);

    Guid GameId() const { return gameId; }

private:
    Guid gameId;
};

/// Everything that can be set without changing code. Each section is also bound by itself.
struct Settings {
    FrameworkConfiguration production;
    DeploymentConfiguration deployment;
    MenuConfiguration menuConfiguration;
    SceneConfiguration small;
    SceneConfiguration medium;
    SceneConfiguration large;
    bool console = true;

    /// The shipped settings, overridden by the values that the file names. An empty path is no file.
    static Settings Load(const Platform::Resources& resources, const QString& overridePath = {});

    /// Takes over the values that the JSON text names; its section "scenes" goes for all three size classes. An unknown
    /// name or a value of the wrong kind is an error that names it.
    void Override(const QString& json);

    static void Describe(Platform::Record<Settings>& record);
};

} // namespace Corvane::Framework
