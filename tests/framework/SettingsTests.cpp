#include "framework/bootstrap/Monitor.h"
#include "framework/bootstrap/Settings.h"
#include "framework/util/IO.h"
#include "platform/Resources.h"
#include "platform/json/JsonForm.h"
#include "support/TestFolders.h"
#include "support/Testing.h"

#include <set>

using namespace Corvane::Framework;
using namespace Testing;
using testing::AllOf;
using testing::Not;

namespace {

struct SettingsFile : testing::Test {
    Settings Load(const QString& json) const
    {
        Utilities::IO::WriteAllText(path, json);
        return Settings::Load(content, path);
    }

    TestFolders folders;
    QString path = folders.Path("deployment.json");
    Platform::Resources content{SourcePath("content")};
};

TEST_F(SettingsFile, OverridesOnlyWhatItNames)
{
    const Settings shipped = Settings::Load(content);
    EXPECT_EQ(shipped.production.ApiUrl(), "");
    EXPECT_EQ(shipped.menuConfiguration.loginTypes, LoginTypes::Password | LoginTypes::Email);

    const Settings settings = Load(R"({"production": {"apiUrl": "https://example.org/api", "sendData": true},
        "small": {"helpScene": "ShortHelp"}, "scenes": {"helpScene": "LongHelp"},
        "menuConfiguration": {"loginTypes": "Email"}})");
    EXPECT_EQ(settings.production.ApiUrl(), "https://example.org/api/");
    EXPECT_TRUE(settings.production.sendData);
    EXPECT_EQ(settings.production.apiKey, shipped.production.apiKey);
    EXPECT_FALSE(HasFlag(settings.menuConfiguration.loginTypes, LoginTypes::Password));
    EXPECT_EQ(settings.small.helpScene, "ShortHelp");
    EXPECT_EQ(settings.large.helpScene, "LongHelp");
    EXPECT_EQ(settings.small.loginScene, shipped.large.loginScene);
}

/// The shipped file is where a setting's value is chosen; a default in the code that disagrees would hold wherever
/// settings are made without it.
TEST_F(SettingsFile, TheShippedFileHoldsTheDefaults)
{
    const auto printed = [](const Settings& settings) {
        return Platform::PrintJson(Platform::ToJson(settings), Platform::JsonStyle::Pretty);
    };
    EXPECT_EQ(printed(Settings()), printed(Settings::Load(content)));
}

/// Stands for a member of any type in an aggregate's braces.
struct AnyMember {
    template <class T>
    operator T() const;
};

/// The members of an aggregate whose members are no aggregates themselves.
template <class T, class... Given>
constexpr std::size_t MemberCount()
{
    if constexpr (requires { T{Given{}..., AnyMember{}}; })
        return MemberCount<T, Given..., AnyMember>();
    else
        return sizeof...(Given);
}

/// A member that its section does not describe could be set by no settings file.
TEST(Settings, EveryMemberOfASectionIsDescribedOnce)
{
    const auto described = [](const Platform::RecordInfo& record, auto& section) {
        std::set<void*> members;
        for (const Platform::PropertyInfo& property : record.properties)
            members.insert(property.locate(&section));
        return members.size();
    };
    Settings settings;
    FrameworkConfiguration production;
    MenuConfiguration menu;
    DeploymentConfiguration deployment;
    SceneConfiguration scenes;
    EXPECT_EQ(described(Platform::RecordInfoOf<Settings>(), settings), MemberCount<Settings>());
    EXPECT_EQ(described(Platform::RecordInfoOf<SceneConfiguration>(), scenes), MemberCount<SceneConfiguration>());
    EXPECT_EQ(
        described(Platform::RecordInfoOf<FrameworkConfiguration>(), production), MemberCount<FrameworkConfiguration>());
    EXPECT_EQ(described(Platform::RecordInfoOf<MenuConfiguration>(), menu), MemberCount<MenuConfiguration>());
    EXPECT_EQ(described(Platform::RecordInfoOf<DeploymentConfiguration>(), deployment),
        MemberCount<DeploymentConfiguration>());
    EXPECT_EQ(MemberCount<MenuConfiguration>(), 11u);
}

TEST_F(SettingsFile, ABackendIsNamedByItsAddressWithAnyPort)
{
    for (const QString address : {"http://127.0.0.1:1/", "https://example.org:65535/api", "http://[::1]:8080"})
        EXPECT_EQ(Load(R"({"production": {"apiUrl": ")" + address + R"("}})").production.apiUrl, address);
}

TEST_F(SettingsFile, AFaultNamesTheFileAndTheValueButNoSecret)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"production": {"sendData": "SECRET"}})", "\"sendData\""},
        {R"({"production": {"apikey": "SECRET"}})", "\"apikey\""},
        {R"({"deployment": "SECRET"})", "\"deployment\""},
        {R"({"scenes": {"helpScene": 3}})", "\"helpScene\""},
        {R"({"menuConfiguration": {"loginTypes": "Fax"}})", "\"loginTypes\""},
        {R"({"deployment": {"demoToken" "SECRET"}})", "deployment.json"},
        {R"({"production": {"apiUrl": "example.org/SECRET"}})", "\"apiUrl\""},
        {R"({"production": {"apiUrl": "https://example.org:0/SECRET"}})", "port"},
        {R"({"production": {"apiUrl": "https://example.org:99999/SECRET"}})", "port"},
        {R"({"production": {"apiUrl": "https://[::1]:70000/SECRET"}})", "port"},
        {R"({"production": {"apiUrl": "https://user:SECRET@example.org/api"}})", "password"},
        {R"({"production": {"apiUrl": "https://SECRET@example.org/api"}})", "password"},
        {R"({"production": {"apiUrl": "https://@example.org/api"}})", "password"},
        {R"({"menuConfiguration": {"loginTokenValidTimeInHours": -1}})", "\"loginTokenValidTimeInHours\""},
        {R"({"production": {"apiUrl": "https://example.org/api?key=SECRET"}})", "\"apiUrl\""},
        {R"({"production": {"apiUrl": "https://example.org/api#SECRET"}})", "\"apiUrl\""},
        {R"({"production": {"apiUrl": "https://example.org/SECRET\n"}})", "\"apiUrl\""},
        {R"({"production": {}}}, "deployment": {"demoToken": "SECRET"}})", "deployment.json"},
        {R"({"production": {}} {"deployment": {"demoToken": "SECRET"}})", "closing brace"},
        {R"(["SECRET"])", "deployment.json"},
    };
    for (const auto& [json, named] : cases) {
        const QString failure = FailureOf([&] { return Load(json); });
        EXPECT_THAT(failure, AllOf(Mentions(path), Mentions(named), Not(Mentions("SECRET"))));
    }
    EXPECT_THAT(FailureOf([&] { return Settings::Load(content, folders.Path("none")); }), Mentions("does not exist"));
}

TEST(Monitor, ABoundaryBelongsToTheLargerClass)
{
    const std::pair<Platform::Display, int> cases[] = {
        {{419, 560, 100}, 0}, {{420, 560, 100}, 1}, {{719, 960, 100}, 1}, {{720, 960, 100}, 2}, {{420, 560, 0}, 2}};
    for (const auto& [display, category] : cases)
        EXPECT_EQ(Utilities::Monitor(display).Category(), category) << display.width << " at " << display.dpi;
}

} // namespace
