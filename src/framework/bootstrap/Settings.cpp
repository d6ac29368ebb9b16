/*
 * Builds the settings from JSON texts laid over the defaults in the structs. Load applies the
 * shipped text and then an optional file, both through Override, which parses the text, refuses
 * unknown names, stores the values and then checks some of them. The Describe methods decide which
 * names count: the same record is written out to get the known names and read in to fill the
 * members.
 */
#include "framework/bootstrap/Settings.h"

#include "framework/util/ExtensionMethods.h"
#include "framework/util/IO.h"
#include "platform/Resources.h"
#include "platform/json/JsonForm.h"

#include <QRegularExpression>

namespace Corvane::Framework {

using Platform::Error;
using Platform::JsonObject;
using Platform::JsonValue;

static Platform::EnumNames NamesOf(LoginTypes)
{
    return {{{1, "Password"}, {2, "Email"}}, true};
}

namespace {

/// The reader skips what it does not know, and a misspelt setting would go unnoticed.
void RequireKnownNames(const JsonValue& given, const JsonValue& known)
{
    // Ends the descent at lists and plain values; a value of the wrong kind is left for FromJson
    // to refuse.
    if (!given.If<JsonObject>() || !known.If<JsonObject>())
        return;
    for (const auto& [name, value] : given.As<JsonObject>()) {
        const JsonValue* counterpart = known.Find(name);
        if (!counterpart)
            throw Error(QString("There is no setting \"%1\".").arg(name));
        RequireKnownNames(value, *counterpart);
    }
}

/// The parser quotes the text around a fault, which here may be a key or a token.
JsonValue ParseWithoutQuoting(const QString& json)
{
    try {
        return Platform::ParseJson(json);
    } catch (const Platform::JsonError& error) {
        throw Error(error.Message().section("; context", 0, 0) + u'.');
    }
}

/// The parser stops after one value, so a brace too many would drop the rest of the file. In a list it reads on.
JsonValue ParseWhole(const QString& json)
{
    const JsonValue value = ParseWithoutQuoting(json);
    // For example, "{}, {}" becomes a list of two and is refused. The line break keeps the added
    // bracket off the last line, where a line comment would swallow it.
    if (ParseWithoutQuoting(u'[' + json + "\n]").As<Platform::JsonArray>().size() > 1)
        throw Error("There is text after the closing brace.");
    return value;
}

/// A mistyped address would pass for a backend that is down. The resources' paths and the requests' queries are
/// appended to it, so it has none of its own.
void RequireWebAddress(const QString& apiUrl)
{
    // Qt reads neither a port out of range nor the rest of such an address, so the authority's own text tells.
    const QString authority = apiUrl.section("://", 1).section(QRegularExpression("[/?#]"), 0, 0);
    // A user name is not what the backend reads, and a password there would be stored and logged in the clear.
    if (authority.contains(u'@'))
        throw Error("The setting \"apiUrl\" holds a user name or password, which it may not.");
    // Only what follows the last "]" is searched, as the colons inside an IPv6 address are no
    // port: "[::1]:8080" leaves ":8080" and gives "8080". Without a bracket the whole authority is
    // searched.
    const QString port = authority.section(u']', -1).section(u':', 1);
    bool isNumber = false;
    const int number = port.toInt(&isNumber);
    // The colon is looked for separately, because no port at all is fine, while "host:" has an
    // empty one and is refused. So is "host:70000", which is above the limit.
    if (authority.section(u']', -1).contains(u':') && (!isNumber || number < 1 || number > 65535))
        throw Error("The setting \"apiUrl\" names a port that is not between 1 and 65535.");

    const QUrl address(apiUrl, QUrl::StrictMode);
    const bool isWeb = address.scheme() == "http" || address.scheme() == "https";
    // simplified() trims the ends and merges runs of white space, so an address with a blank at
    // either end differs from its result and is refused.
    const bool isPlain = !address.hasQuery() && !address.hasFragment() && apiUrl == apiUrl.simplified();
    if (!address.isValid() || address.host().isEmpty() || !isWeb || !isPlain)
        throw Error("The setting \"apiUrl\" is not an http:// or https:// address without a query.");
}

} // namespace

QString FrameworkConfiguration::ApiUrl() const
{
    return apiUrl.isEmpty() || apiUrl.endsWith(u'/') ? apiUrl : apiUrl + u'/';
}

GameProperties::GameProperties(const QString& gameId)
{
    const std::optional<Guid> parsed = Platform::ParseGuid(gameId);
    if (!parsed)
        throw Error("The setting \"gameId\" is not a Guid.");
    this->gameId = *parsed;
}

Settings Settings::Load(const Platform::Resources& resources, const QString& overridePath)
{
    Settings settings;
    // The shipped text comes first so that the file's values win. It is applied outside the try
    // block, so its errors do not carry the file's path.
    settings.Override(Platform::Required(resources.Text("settings"), "shipped settings"));
    if (overridePath.isEmpty())
        return settings;

    try {
        if (!Utilities::IO::FileExists(overridePath))
            throw Error("It does not exist.");
        settings.Override(QString::fromUtf8(Utilities::IO::ReadAllBytes(overridePath)));
    } catch (const Error& error) {
        throw Error(QString("The settings file \"%1\" cannot be used. %2").arg(overridePath, error.Message()));
    }
    return settings;
}

void Settings::Override(const QString& json)
{
    const JsonValue given = ParseWhole(json);
    // The current settings written as JSON serve as the list of valid names, so a member missing
    // from Describe is refused as unknown.
    JsonObject known = Platform::ToJson(*this).As<JsonObject>();
    // "scenes" is no member of Settings and must be added by hand. Any size class would do here,
    // since only the names are compared.
    known.Add("scenes", Platform::ToJson(large));
    RequireKnownNames(given, known);

    // Must run before the whole record is read, so that one size class can still differ: with
    // loginScene "A" in "scenes" and "B" in "small", small ends with "B", medium and large with
    // "A".
    if (const JsonValue* scenes = given.Find(u"scenes")) {
        for (SceneConfiguration* sizeClass : {&small, &medium, &large})
            Platform::FromJson(*scenes, *sizeClass);
    }
    Platform::FromJson(given, *this);
    // The values are already stored when they are checked, so a failing Override leaves this
    // object changed; Load lets its local copy go with the exception. An empty address means no
    // backend and is not checked.
    if (!production.apiUrl.isEmpty())
        RequireWebAddress(production.apiUrl);
    if (menuConfiguration.loginTokenValidTimeInHours < 0)
        throw Error("The setting \"loginTokenValidTimeInHours\" is below 0.");
}

void Settings::Describe(Platform::Record<Settings>& record)
{
    record.Field("production", &Settings::production)
        .Field("deployment", &Settings::deployment)
        .Field("menuConfiguration", &Settings::menuConfiguration)
        .Field("small", &Settings::small)
        .Field("medium", &Settings::medium)
        .Field("large", &Settings::large)
        .Field("console", &Settings::console);
}

void FrameworkConfiguration::Describe(Platform::Record<FrameworkConfiguration>& record)
{
    record.Field("sendData", &FrameworkConfiguration::sendData)
        .Field("synchronizeScore", &FrameworkConfiguration::synchronizeScore)
        .Field("apiUrl", &FrameworkConfiguration::apiUrl)
        .Field("apiKey", &FrameworkConfiguration::apiKey)
        .Field("apiVersion", &FrameworkConfiguration::apiVersion)
        .Field("gameId", &FrameworkConfiguration::gameId);
}

void DeploymentConfiguration::Describe(Platform::Record<DeploymentConfiguration>& record)
{
    record.Field("launchTokenKey", &DeploymentConfiguration::launchTokenKey)
        .Field("defaultLaunchToken", &DeploymentConfiguration::defaultLaunchToken)
        .Field("demoToken", &DeploymentConfiguration::demoToken)
        .Field("introductionLink", &DeploymentConfiguration::introductionLink)
        .Field("contactLink", &DeploymentConfiguration::contactLink)
        .Field("privacyPolicyURL", &DeploymentConfiguration::privacyPolicyURL)
        .Field("reviewAccountEmailAddress", &DeploymentConfiguration::reviewAccountEmailAddress);
}

void MenuConfiguration::Describe(Platform::Record<MenuConfiguration>& record)
{
    record.Field("showAchievements", &MenuConfiguration::showAchievements)
        .Field("showInstructions", &MenuConfiguration::showInstructions)
        .Field("showLeaderboard", &MenuConfiguration::showLeaderboard)
        .Field("enableNormalMission", &MenuConfiguration::enableNormalMission)
        .Field("enableCustomMissions", &MenuConfiguration::enableCustomMissions)
        .Field("defaultCustomMissionIcon", &MenuConfiguration::defaultCustomMissionIcon)
        .Field("backgrounds", &MenuConfiguration::backgrounds)
        .Field("loginTypes", &MenuConfiguration::loginTypes, EnumFlagsAttribute())
        .Field("loginTokenValidTimeInHours", &MenuConfiguration::loginTokenValidTimeInHours)
        .Field("loginWithEmail", &MenuConfiguration::loginWithEmail)
        .Field("enableIntroductionScreen", &MenuConfiguration::enableIntroductionScreen);
}

// The names come from SceneRoles, so a new scene member needs its row there and nothing here; the
// static_assert beside that table stops a build without it.
void SceneConfiguration::Describe(Platform::Record<SceneConfiguration>& record)
{
    for (const SceneRole& role : SceneRoles)
        record.Field(role.setting, role.scene, SceneAttribute());
}

} // namespace Corvane::Framework
