#include "framework/database/Connection.h"
#include "framework/localisation/LocalisationService.h"
#include "framework/util/IO.h"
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
        IO::CopyFile(folders.shippedAssets + "/db1.box", folders.Path("db1.box"));
        connection->Open();
    }

    TestFolders folders;
    std::shared_ptr<Connection> connection = Connection::InFolder(folders.persistentData);
    LocalisationContext context{*connection};
    Platform::Resources resources{SourcePath("content")};
    LocalisationService localisation{context, resources, nullptr, nullptr};
};

TEST_F(ShippedDatabase, KeepsTheGuidsThatPlayersHaveStored)
{
    EXPECT_EQ(localisation.GetCurrentLanguage()->identifier, "en");
    EXPECT_EQ(
        Platform::ToString(localisation.GetLanguageByIdentifier("nl")->id), "af5ac068-317d-5576-bae7-953667f8bb22");
}

/// An unknown key would show as an empty label, and nothing else would notice.
TEST_F(ShippedDatabase, HoldsEveryKeyThatAScreenNames)
{
    const QRegularExpression use(R"re((?:\bkey: |\bTranslations\.\w+\()"([\w.]+\w)"(?! \+))re");
    for (QDirIterator files(SourcePath("src"), {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        const QString source = QString::fromUtf8(IO::ReadAllBytes(path));
        for (const QRegularExpressionMatch& match : use.globalMatch(source))
            EXPECT_TRUE(localisation.KeyExists(match.captured(1))) << qPrintable(match.captured(1) + " in " + path);
    }
}

TEST(ShippedDatabaseTool, AFaultyTranslationFailsTheBuildAndIsNamed)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Menu.Quit": {"en": "Quit"}})", "Dutch translation is missing"},
        {R"({"Menu.Quit": {"en": "", "nl": "Stop"}})", "English translation is missing"},
        {R"({"Menu.Quit": {"en": "Quit", "nl": "Stop", "de": "Ende"}})", "unknown language"},
        {R"({"Menu.Quit": {"en": "Quit {name", "nl": "Stop"}})", "cannot be formatted"},
        {R"({"Menu.Quit": {"en": {"picture": "door"}, "nl": {"picture": "door"}}})", "no picture"},
        {R"({"menu.quit": {"en": "a", "nl": "b"}, "Menu.Quit": {"en": "a", "nl": "b"}})", "also in menu.json"},
    };
    const TestFolders folders;
    IO::CopyFile(SourcePath("content/database/languages.json"), folders.Path("database/languages.json"));
    for (const auto& [json, problem] : cases) {
        IO::WriteAllText(folders.Path("translations/menu.json"), json);
        QProcess tool;
        tool.start(BuildPath("bin/make_shipped_database"), {folders.persistentData, folders.Path("db1.box")});
        ASSERT_TRUE(tool.waitForFinished());

        EXPECT_EQ(tool.exitCode(), 1);
        EXPECT_THAT(QString(tool.readAllStandardError()),
            testing::AllOf(Mentions("menu.json"), Mentions("Menu.Quit"), Mentions(problem)));
        EXPECT_FALSE(IO::FileExists(folders.Path("db1.box")));
    }
}

} // namespace
