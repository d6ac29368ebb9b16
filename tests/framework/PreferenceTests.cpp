#include "framework/bootstrap/SystemInfo.h"
#include "framework/database/RowForm.h"
#include "framework/preferences/ConfigurationService.h"
#include "framework/preferences/GamePreferenceService.h"
#include "framework/util/IO.h"
#include "support/TestDatabase.h"
#include "support/Testing.h"

#include <csignal>

using namespace Corvane::Framework;
using namespace Testing;

namespace {

/// One run of the game, as far as preferences go.
struct GameRun {
    explicit GameRun(IConnection& connection)
        : context(connection)
    {
        connection.Open();
    }

    QString InstallationId() { return SystemInfo(service, Platform::Device()).deviceUniqueIdentifier; }

    GamePreferencesContext context;
    GamePreferenceService service{context};
    GamePreferences& Preferences() { return service.GetGamePreferences(); }
};

TEST(Preferences, EveryKindAndTheInstallationIdOutliveAKilledProcess)
{
    const TestFolders folders;
    const Guid guid = Guid::createUuid();
    const float nearlyOne = std::nextafter(1.0f, 2.0f);

    const auto firstProcess = [&] {
        const auto connection = Connection::InFolder(folders.persistentData);
        GameRun run(*connection);
        Utilities::IO::WriteAllText(folders.Path("id"), run.InstallationId());
        GamePreferences& preferences = run.Preferences();
        preferences.SetInt("int", INT_MIN);
        preferences.SetFloat("whole float", 2);
        preferences.SetFloat("float", nearlyOne);
        preferences.SetBool("bool", true);
        preferences.SetGuid("guid", guid);
        preferences.SetString("text like a guid", Platform::ToString(guid));
        preferences.SetString("absent text", std::nullopt);
        run.service.UpdateGamePreferences();
        preferences.SetBool("never saved", true);
        std::raise(SIGKILL);
    };
    ASSERT_EXIT(firstProcess(), testing::KilledBySignal(SIGKILL), "");

    const auto connection = Connection::InFolder(folders.persistentData);
    GameRun run(*connection);
    const auto subscription = run.service.OnGamePreferencesSaved.Subscribe([](auto&) { ADD_FAILURE() << "Saved."; });
    EXPECT_EQ(run.InstallationId().toUtf8(), Utilities::IO::ReadAllBytes(folders.Path("id")));
    const GamePreferences& preferences = run.Preferences();
    EXPECT_EQ(preferences.GetInt("int"), INT_MIN);
    EXPECT_EQ(preferences.GetFloat("whole float"), 2);
    EXPECT_EQ(preferences.GetFloat("float"), nearlyOne);
    EXPECT_TRUE(preferences.GetBool("bool"));
    EXPECT_EQ(preferences.GetGuid("guid"), guid);
    EXPECT_EQ(preferences.GetString("text like a guid"), Platform::ToString(guid));
    EXPECT_EQ(preferences.GetString("absent text"), std::nullopt);
    EXPECT_FALSE(preferences.BoolExists("never saved"));
}

TEST(Preferences, AKeyKeepsItsKind)
{
    GamePreferences preferences;
    preferences.SetString("Music", "loud");
    EXPECT_EQ(FailureOf([&] { preferences.SetBool("Music", true); }),
        "key Music is already in the configuration but not of type Boolean");
    EXPECT_EQ(FailureOf([&] { return preferences.GetFloat("Music"); }), "key Music is not of type Single");
    EXPECT_FALSE(preferences.BoolExists("Music"));
    preferences.RemoveBool("Music");
    EXPECT_EQ(preferences.GetString("Music"), "loud");

    preferences.SetString("Music", std::nullopt);
    EXPECT_FALSE(preferences.StringExists("Music"));
    EXPECT_EQ(FailureOf([&] { return preferences.GetInt("Music"); }), "key Music is not of type Int32");
    preferences.SetBool("Music", true);
    EXPECT_EQ(FailureOf([&] { return preferences.GetString("Music"); }), "key Music is not of type String");
    preferences.RemoveBool("Music");
    EXPECT_EQ(preferences.GetInt("Music"), 0);
}

TEST(Preferences, AFailedSaveIsUndoneAndTheNextOneWorks)
{
    TestDatabase database;
    GameRun run(database.Connection());
    int saves = 0;
    const auto subscription = run.service.OnGamePreferencesSaved.Subscribe([&](auto&) { ++saves; });

    database.FailWrites(true);
    EXPECT_ANY_THROW(run.Preferences());
    database.FailWrites(false);
    run.Preferences().SetInt("level", 1);
    run.service.UpdateGamePreferences();

    database.FailWrites(true);
    run.Preferences().SetInt("level", 2);
    EXPECT_ANY_THROW(run.service.UpdateGamePreferences());
    EXPECT_EQ(run.Preferences().GetInt("level"), 1);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(GameRun(database.Restart()).Preferences().GetInt("level"), 1);
}

/// Whichever byte of the stored text is changed, and to whatever, every setting that it is not in is read as it was,
/// but for the one before a changed comma or end, which may be lost as well.
TEST(Preferences, AChangedByteLosesOnlyTheSettingThatItIsIn)
{
    GamePreferences stored;
    stored.id = Guid::createUuid();
    stored.SetBool("Music", false);
    stored.SetBool("SoundEffects", true);
    stored.SetString("DemoCredentials", R"({"emailAddress":"demo@hexharbour.example","token":"","valid":[1,2]})");
    stored.SetInt("ApplicationSerialNumber", 7);
    stored.SetGuid("installationId", Guid::createUuid());
    stored.SetFloat("volume", 0.1F);
    stored.SetString("nothing", std::nullopt);
    const RowForm& form = RowForm::Of(RecordTypeOf<GamePreferences>());
    const Platform::Row row = form.RowOf(stored);
    const qsizetype valuesColumn = form.ColumnNames().indexOf("Values");
    const QString text = row[valuesColumn].As<QString>();
    std::vector<qsizetype> starts; // Of each member, with the comma before it, and the end.
    for (const QString& key : stored.values.Keys())
        starts.push_back(text.indexOf('"' + key + "\":") - 1);
    starts.push_back(text.size() - 1);
    {
        const AnyRecords read = form.RecordsOf({form.ColumnNames(), {row}});
        const TypedValues& values = std::static_pointer_cast<GamePreferences>(read.at(0))->values;
        EXPECT_EQ(values, stored.values) << text.toStdString();
        EXPECT_THAT(TakeLogged(), IsEmpty());
    }

    for (qsizetype at = 0; at < text.size(); ++at) {
        for (const QChar changed : {u'$', u'"', u',', u'{', u'}', u':', u'\\', u'x'}) {
            if (text[at] == changed)
                continue;
            SCOPED_TRACE(QString("%1 changed to %2 at %3").arg(text[at]).arg(changed).arg(at).toStdString());
            Platform::Row damaged = row;
            damaged[valuesColumn] = Platform::Scalar(QString(text).replace(at, 1, changed));
            const AnyRecords read = form.RecordsOf({form.ColumnNames(), {damaged}});
            const TypedValues& values = std::static_pointer_cast<GamePreferences>(read.at(0))->values;
            int member = 0;
            for (const auto& [key, value] : stored.values) {
                const bool holdsIt = at >= starts[member] && at < starts[member + 1];
                const bool endsIt = at == starts[member + 1];
                ++member;
                if (holdsIt)
                    continue;
                const TypedValue* kept = values.Find(key);
                EXPECT_TRUE(kept ? *kept == value : endsIt) << key.toStdString();
            }
            TakeLogged();
        }
    }
}

TEST(Configurations, AreFoundByNameAndKeepTheKindOfEachValue)
{
    TestDatabase database;
    ConfigurationContext context(database.Connection());
    database.Open();
    const auto created = context.configurations.Create();
    created->id = Guid::createUuid();
    created->name = "Balance";
    context.SaveAtOnce([&] { context.configurations.Add(created); });
    created->SetValue("rounds", 12);
    ConfigurationService(context).Update(created);

    ConfigurationContext nextRun(database.Restart());
    database.Open();
    ConfigurationService service(nextRun);
    EXPECT_FALSE(service.GetByName("Other"));
    ASSERT_THAT(service.All(), ElementsAre(service.GetByName("Balance")));
    Configuration& stored = *service.GetById(created->id);

    EXPECT_EQ(stored.GetValue<int>("rounds"), 12);
    EXPECT_EQ(stored.GetValue<TypedValue>("rounds"), TypedValue(12));
    EXPECT_EQ(FailureOf([&] { return stored.GetValue<float>("rounds"); }), "key rounds is not of type Single");
    EXPECT_EQ(FailureOf([&] { stored.SetValue("rounds", TypedValue(3)); }),
        "key rounds is already in the configuration but not of type Object");
    stored.DeleteKey("rounds");
    EXPECT_FALSE(stored.ValueExists<int>("rounds"));
    EXPECT_EQ(FailureOf([&] { return stored.GetValue<int>("rounds"); }), "key rounds does not exist");
}

} // namespace
