/*
 * Checks the shipped translation database from two sides: what it contains, and how the tool that
 * builds it treats faulty input. The fixture opens a copy of the database in a temporary folder
 * and puts a localisation service on top. KeysNamedIn pulls translation keys out of QML source by
 * pattern; one test checks that extraction on a sample, and another runs it over the real screens
 * and asks the service for each key found.
 */
#include "framework/database/Connection.h"
#include "framework/localisation/LocalisationService.h"
#include "framework/util/IO.h"
#include "platform/json/JsonValue.h"
#include "support/TestFolders.h"
#include "support/Testing.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>

using namespace Corvane::Framework;
using namespace Testing;
namespace IO = Utilities::IO;

namespace {

struct ShippedDatabase : testing::Test {
    ShippedDatabase()
    {
        // The members are built before this body runs, so the service already exists on a
        // connection that is not yet open. The copy must be in place before Open is called.
        IO::CopyFile(folders.shippedAssets + "/db1.box", folders.Path("db1.box"));
        connection->Open();
    }

    // The order of these members matters: the connection needs the folder, the context needs the
    // connection, and the service needs the context and resources. They are destroyed in reverse,
    // so nothing outlives what it refers to.
    TestFolders folders;
    std::shared_ptr<Connection> connection = Connection::InFolder(folders.persistentData);
    LocalisationContext context{*connection};
    Platform::Resources resources{SourcePath("content")};
    LocalisationService localisation{context, resources, nullptr, nullptr};
};

TEST_F(ShippedDatabase, KeepsTheGuidsThatPlayersHaveStored)
{
    // The id is compared with a literal, so a build that gave the same language a new id would
    // fail here.
    EXPECT_EQ(localisation.GetCurrentLanguage()->identifier, "en");
    EXPECT_EQ(
        Platform::ToString(localisation.GetLanguageByIdentifier("nl")->id), "af5ac068-317d-5576-bae7-953667f8bb22");
}

/// The keys that a QML document names: every literal in the value of `key` or of a property named like `titleKey`
/// (up to the next ";", "," or "}", with the lines of a conditional that go on below it), and in a call of
/// `Translations`. A literal joined to others by "+" is part of a key made at run time.
QStringList KeysNamedIn(const QString& source)
{
    // The group after the first line takes in following lines only if they begin with "?" or ":",
    // which is how a long conditional is wrapped.
    const QRegularExpression property(
        R"re((?:\b(?:key|[a-z]\w*Key): |\bTranslations\.\w+\()([^;,}\n]*(?:\n\s*[?:][^;,}\n]*)*))re");
    // The lookarounds drop a literal with "+ " before it or " +" after it. So `"Settings." + name`
    // yields nothing, while both branches of `guest ? "A.B" : "C.D"` are kept.
    const QRegularExpression literal(R"re((?<!\+ )"([\w.]+\w)"(?! \+))re");
    QStringList keys;
    for (const QRegularExpressionMatch& value : property.globalMatch(source)) {
        for (const QRegularExpressionMatch& match : literal.globalMatch(value.captured(1)))
            keys.append(match.captured(1));
    }
    return keys;
}

TEST(ShippedDatabaseKeys, AreFoundInEveryPropertyThatNamesOne)
{
    // The sample mixes keys to be found with near misses: joined literals, a property called
    // `name`, a capitalised `Key`, and an `icon` after a comma, where the value of `key` has
    // already ended.
    const QString source = R"qml(
        MenuPage { titleKey: "Help.Title"; otherTabKey: "Missions.Custom" }
        Tile { captionKey: "SelectGroup"; key: "Menu.Quit" }
        Label { key: guest ? "Start.WelcomeGuest" : "Start.Welcome" }
        Label { key: busy ? "Profile.Change"
                          : "Profile.OnlyGroup" }
        Label { key: "Settings." + name; text: Translations.text("Login.Email.Example") }
        Label { key: setting.key + ".Detail"; topicKey: "Help." + topics[page] }
        Label { name: "Not.A.Key"; Key: "Nor.This" }
        ListElement { key: "Settings.Sound", icon: "volume.up" }
    )qml";
    // ElementsAre compares the whole list in order, so a near miss that slipped in would fail as
    // surely as a key that was lost.
    EXPECT_THAT(KeysNamedIn(source),
        testing::ElementsAre("Help.Title", "Missions.Custom", "SelectGroup", "Menu.Quit", "Start.WelcomeGuest",
            "Start.Welcome", "Profile.Change", "Profile.OnlyGroup", "Login.Email.Example", "Settings.Sound"));
}

/// An unknown key would show as an empty label, and nothing else would notice.
TEST_F(ShippedDatabase, HoldsEveryKeyThatAScreenNames)
{
    // Reads the QML from the source tree, so a new screen is covered without being listed here.
    for (QDirIterator files(SourcePath("src"), {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        for (const QString& key : KeysNamedIn(QString::fromUtf8(IO::ReadAllBytes(path))))
            EXPECT_TRUE(localisation.KeyExists(key)) << qPrintable(key + " in " + path);
    }
    // The mission tiles show the catalogue's title and duration by key.
    const Platform::JsonValue catalogue = Platform::ParseJson(resources.Text("missions").value());
    for (const Platform::JsonValue& mission : catalogue.As<Platform::JsonArray>()) {
        for (const char16_t* member : {u"TitleKey", u"DurationKey"}) {
            const QString key = mission.Find(member)->As<QString>();
            EXPECT_TRUE(localisation.KeyExists(key)) << qPrintable(key + " in the mission catalogue");
        }
    }
}

TEST(ShippedDatabaseTool, AFaultyTranslationFailsTheBuildAndIsNamed)
{
    // Each case pairs the content of menu.json with a part of the expected message. In the fourth
    // the brace of `{name` is never closed; in the last the two keys differ only in case, which
    // the tool must report as a clash.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Menu.Quit": {"en": "Quit"}})", "Dutch translation is missing"},
        {R"({"Menu.Quit": {"en": "", "nl": "Stop"}})", "English translation is missing"},
        {R"({"Menu.Quit": {"en": "Quit", "nl": "Stop", "de": "Ende"}})", "unknown language"},
        {R"({"Menu.Quit": {"en": "Quit {name", "nl": "Stop"}})", "cannot be formatted"},
        {R"({"Menu.Quit": {"en": {"picture": "door"}, "nl": {"picture": "door"}}})", "no picture"},
        {R"({"menu.quit": {"en": "a", "nl": "b"}, "Menu.Quit": {"en": "a", "nl": "b"}})", "also in menu.json"},
    };
    const TestFolders folders;
    // The languages file is copied once and serves every case, while menu.json is overwritten in
    // each round.
    IO::CopyFile(SourcePath("content/database/languages.json"), folders.Path("database/languages.json"));
    for (const auto& [json, problem] : cases) {
        IO::WriteAllText(folders.Path("translations/menu.json"), json);
        QProcess tool;
        tool.start(BuildPath("bin/make_shipped_database"), {folders.persistentData, folders.Path("db1.box")});
        ASSERT_TRUE(tool.waitForFinished());

        EXPECT_EQ(tool.exitCode(), 1);
        // The message must give the file, the key and the problem together, so that a translator
        // can find the entry.
        EXPECT_THAT(QString(tool.readAllStandardError()),
            testing::AllOf(Mentions("menu.json"), Mentions("Menu.Quit"), Mentions(problem)));
        // A failed run must leave no database behind. The cases share one folder, so a leftover
        // would also fail the cases after it.
        EXPECT_FALSE(IO::FileExists(folders.Path("db1.box")));
    }
}

} // namespace
