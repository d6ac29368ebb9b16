/*
 * Installs the build under a temporary prefix, starts the installed game from a different folder
 * and waits until its data folder holds the files of a completed start.
 */
#include "support/TestFolders.h"
#include "support/Testing.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace Testing;

namespace {

/// What `cmake --install` leaves is enough: the game starts in another folder, and makes the player's data from the
/// shipped database beside it.
TEST(Installation, TheInstalledGameStartsFromAnyFolder)
{
    const QTemporaryDir folder;
    const QString prefix = folder.filePath("prefix");
    ASSERT_EQ(QProcess::execute("cmake", {"--install", BuildPath(""), "--prefix", prefix}), 0);

    QProcess game;
    game.setWorkingDirectory(folder.path());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("SDL_AUDIODRIVER", "dummy");
    game.setProcessEnvironment(environment);
    const QString data = folder.filePath("data");
    game.start(prefix + "/bin/hexharbour", {"--data-dir", data});
    const auto hasStarted = [&] {
        return QFileInfo::exists(data + "/com_corvane_hexharbour_version.txt") && QFileInfo::exists(data + "/db1.box");
    };
    // Waits up to 600 times 100 ms, about a minute. waitForFinished returns true only if the game
    // has ended, so an early exit fails at once and shows its error output.
    for (int wait = 0; wait < 600 && !hasStarted(); ++wait)
        ASSERT_FALSE(game.waitForFinished(100)) << game.readAllStandardError().toStdString();

    EXPECT_TRUE(hasStarted());
    game.kill();
    // The wait comes before the last read, so that what the game wrote until it was killed is
    // included.
    game.waitForFinished();
    EXPECT_THAT(QString(game.readAllStandardError()), testing::Not(Mentions("error:")));
}

} // namespace
