#include "framework/bootstrap/Settings.h"
#include "framework/database/IConnection.h"
#include "framework/localisation/ILocalisationService.h"
#include "framework/time/ITimeService.h"
#include "framework/util/IO.h"
#include "front_end/app_router/ApplicationRouter.h"
#include "front_end/routing/ScreenRouter.h"
#include "platform/quick/SceneManager.h"
#include "platform/quick/Stage.h"
#include "players/IGame.h"
#include "remote_api/launch/IExternalDataListener.h"
#include "remote_api/launch/QueryStringHandler.h"
#include "simulation/rounds/Round.h"
#include "support/Await.h"
#include "support/FullDisk.h"
#include "support/GameDriver.h"
#include "support/ReadOnlyFolder.h"
#include "support/StartUpJourneys.h"
#include "support/TestBackend.h"
#include "support/Testing.h"

#include <QLockFile>
#include <QProcess>
#include <QQmlComponent>
#include <QSysInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <csignal>
#include <dlfcn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Corvane::Framework;
using namespace Testing;
namespace IO = Utilities::IO;

namespace {

/// While it is set, files cannot be locked, as on a network folder whose lock service does not run.
bool isWithoutFileLocks = false;
/// Where it is set, the next lock waits for it first, as a start on a loaded machine may stall between making its lock
/// file and locking it.
std::function<void()> beforeTheNextLock;

} // namespace

/// Stands in for the system's, for the game's own locks and for those of its lock file.
extern "C" int flock(int handle, int operation) noexcept
{
    if (beforeTheNextLock)
        std::exchange(beforeTheNextLock, {})();
    if (isWithoutFileLocks) {
        errno = ENOLCK;
        return -1;
    }
    static const auto system = reinterpret_cast<int (*)(int, int)>(::dlsym(RTLD_NEXT, "flock"));
    return system(handle, operation);
}

namespace {

TEST(StartUp, TheStartUpScreenStaysThreeSecondsAndLeadsToTheIntroduction)
{
    GameDriver game;
    game.Start();
    EXPECT_TRUE(game.IsShown("kickoff"));

    game.Wait(2.9);
    EXPECT_TRUE(game.IsShown("loadingScreen"));
    EXPECT_FALSE(game.IsShown("kickoff") || game.IsShown("introduction"));
    game.Screenshots("start-up");

    game.WaitForScreen("Introduction");
    EXPECT_TRUE(game.IsShown("introduction"));
    EXPECT_FALSE(game.IsShown("loadingScreen"));
}

/// A broken document would show only once a player opens its screen, and some screens no journey opens.
TEST(StartUp, EverySceneThatCanBeLoadedHasADocumentThatCompiles)
{
    GameDriver game;
    game.Start();
    auto& engine = game.Service<Platform::Stage>().Engine();
    const auto& definitions = game.Service<Platform::SceneManager>().Definitions();
    const Corvane::Framework::SceneConfiguration byDefault;
    for (const auto& role : Corvane::Framework::SceneRoles)
        EXPECT_TRUE(definitions.contains(byDefault.*role.scene)) << role.setting;
    for (const auto& [name, definition] : definitions) {
        QQmlComponent document(&engine, definition.Address());
        EXPECT_TRUE(document.isReady()) << name.toStdString() << ": " << document.errorString().toStdString();
    }
}

TEST(StartUp, TheLanguageOutlivesARestartAndAnUpdate)
{
    GameDriver game;
    game.Start();
    game.WaitForScreen("Introduction");
    auto& localisation = game.Service<ILocalisationService>();
    localisation.SetCurrentLanguage(localisation.GetLanguageByIdentifier("nl"));

    for (const int newBuilds : {0, 1}) {
        game.surroundings.bundle.build += newBuilds;
        game.Start();
        game.WaitForScreen("Introduction");
        EXPECT_EQ(game.Service<ILocalisationService>().GetCurrentLanguage()->identifier, "nl");
    }
}

TEST(StartUp, TheSettingsFileAndTheDisplayChooseTheScenes)
{
    GameDriver game;
    game.surroundings.settingsFile = game.folders.Path("settings.json");
    game.surroundings.device.display = {1920, 1080, 224};
    IO::WriteAllText(game.surroundings.settingsFile, R"({"medium": {"helpScene": "Achievements"}})");
    game.Start();
    game.Step(2);
    EXPECT_EQ(game.Service<SceneConfiguration>().helpScene, "Achievements");

    for (const QString unknown : {R"({"scenes": {"mainMenuScene": "Nope"}})", R"({"small": {"helpScene": "Nope"}})"}) {
        IO::WriteAllText(game.surroundings.settingsFile, unknown);
        ExpectRefusal(game, unknown.contains("main") ? "\"mainMenuScene\"" : "\"helpScene\"");
    }
}

TEST(StartUp, WhatNeedsTheDatabaseWaitsAFrameWhileItsFileIsCopiedOrMigrated)
{
    const std::tuple<const char*, int, bool> runs[] = {
        {"first start", 0, false}, {"same build", 0, true}, {"update", 1, false}};
    GameDriver game;
    for (const auto& [run, newBuilds, isAtOnce] : runs) {
        SCOPED_TRACE(run);
        game.surroundings.bundle.build += newBuilds;
        game.Start();
        Platform::Container& services = game.Services();
        const auto databaseServices = [&] {
            return std::array<bool, 4>{services.TryResolve<IConnection>() != nullptr,
                services.TryResolve<IExternalDataListener>() != nullptr, services.TryResolve<IGame>() != nullptr,
                services.TryResolve<Controllers::ApplicationRouter>() != nullptr};
        };
        EXPECT_TRUE(services.TryResolve<Utilities::IQueryStringHandler>() && services.TryResolve<ScreenRouter>());
        EXPECT_THAT(databaseServices(), testing::Each(isAtOnce));
        game.Step();
        EXPECT_THAT(databaseServices(), testing::Each(true));
    }
}

TEST(StartUp, BadSettingsAreNamedBeforeTheDatabaseIsTouched)
{
    const std::pair<QString, QString> cases[] = {
        {R"("apiKey": "", "gameId": "")", "Please set api-key."},
        {R"("gameId": "")", "Please set game-id."},
        {R"("apiVersion": "1.2")", "Please set a valid api version"},
        {R"("gameId": "harbour")", "gameId"},
        {R"("sendData": 1)", "sendData"},
    };
    GameDriver game;
    game.surroundings.settingsFile = game.folders.Path("settings.json");
    for (const auto& [values, reason] : cases) {
        IO::WriteAllText(game.surroundings.settingsFile, R"({"production": {)" + values + "}}");
        ExpectRefusal(game, reason);
        EXPECT_FALSE(IO::FileExists(game.folders.Path("db1.box")));
    }
}

TEST(StartUp, AFolderThatCannotBeWrittenIsNamedAndLeftAlone)
{
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played ? "played before" : "first start");
        GameDriver game;
        if (played)
            PlayOnce(game);
        const QStringList files = QDir(game.folders.persistentData).entryList(QDir::Files);
        const QByteArray database = IO::ReadAllBytes(game.folders.Path("db1.box"));
        {
            const ReadOnlyFolder readOnly(game.folders.persistentData);
            ExpectRefusal(game, "cannot be written");
            game.Quit();
        }
        EXPECT_EQ(QDir(game.folders.persistentData).entryList(QDir::Files), files);
        EXPECT_EQ(IO::ReadAllBytes(game.folders.Path("db1.box")), database);
    }
}

TEST(StartUp, AFullDiskAtALaterStartIsNamedAndLeavesTheDatabase)
{
    GameDriver game;
    PlayOnce(game);
    const QByteArray database = IO::ReadAllBytes(game.folders.Path("db1.box"));
    {
        const FullDisk fullDisk(4096);
        ExpectRefusal(game, "There is no room left on the disk.");
        game.Quit();
    }
    EXPECT_EQ(IO::ReadAllBytes(game.folders.Path("db1.box")), database);
}

/// A round whose save fails is named in the window, over the game; the notice goes when dismissed, or once a later
/// round is saved.
TEST(StartUp, AFullDiskInPlayIsNamedAndPlayGoesOnOnceThereIsRoom)
{
    GameDriver game;
    game.Start();
    game.EnterAsGuest();
    game.Press("startGame/start");
    game.WaitForScreen("SelectMission");
    game.Press("standardTab/mission1");
    game.WaitForMission();
    game.Press("welcome/skip");
    auto& round = game.Service<Game::Model::Round>("Main");
    const auto playRound = [&](bool isDiskFull) {
        const int before = round.Current();
        {
            const std::optional<FullDisk> fullDisk = isDiskFull ? std::optional<FullDisk>(1) : std::nullopt;
            game.Press("nextRound");
            game.Step();
            const QStringList logged = TakeLogged();
            EXPECT_EQ(logged.isEmpty(), !isDiskFull);
            EXPECT_THAT(logged, testing::Each(Mentions("disk I/O error")));
        }
        EXPECT_EQ(round.Current(), before + 1);
        EXPECT_EQ(game.TextOf("currentRound"), QString("Round %1").arg(before + 1)) << "The round went all the way.";
    };

    EXPECT_FALSE(game.IsShown("saveFailure"));
    playRound(true);
    EXPECT_THAT(game.AllText("saveFailure"), testing::AllOf(Mentions("could not be saved"), Mentions("no room left")));
    game.Press("dashboard/continue");
    playRound(false);
    EXPECT_FALSE(game.IsShown("saveFailure"));

    game.Press("dashboard/continue");
    playRound(true);
    EXPECT_TRUE(game.IsShown("saveFailure"));
    game.Press("saveFailure/dismiss");
    EXPECT_FALSE(game.IsShown("saveFailure"));

    game.Quit();
    TakeLogged();
    game.Start();
    game.EnterAsGuest();
}

TEST(StartUp, AGameThatCannotStartOnAFullDiskStartsOnceThereIsRoom)
{
    GameDriver game;
    PlayOnce(game);
    game.Start();
    {
        const FullDisk fullDisk(1);
        game.Wait(7);
        EXPECT_FALSE(game.Service<IGame>().IsRunning());
        EXPECT_TRUE(game.IsShown("saveFailure"));
    }
    game.Screenshots("full-disk-at-start");
    EXPECT_THAT(TakeLogged(), testing::Contains(Mentions("disk I/O error")));
    game.Wait(5);
    EXPECT_TRUE(game.Service<IGame>().IsRunning());
    game.EnterAsGuest();
}

TEST(StartUp, AFullDiskAtTheFirstStartIsNamedAndLeavesNoDatabase)
{
    GameDriver game;
    {
        const FullDisk fullDisk(4096);
        ExpectRefusal(game, "There is no room left on the disk.");
        game.Quit();
    }
    EXPECT_FALSE(IO::FileExists(game.folders.Path("db1.box")));
    game.Start();
    game.EnterAsGuest();
}

TEST(StartUp, OnlyOneGameRunsOnADataFolder)
{
    GameDriver game;
    std::optional<DataFolderLock> otherGame(game.folders.persistentData);
    ASSERT_TRUE(otherGame->TryAcquire());
    ExpectRefusal(game, "already running");
    EXPECT_THAT(QDir(game.folders.persistentData).entryList(QDir::Files),
        ElementsAre("hexharbour.lock", "hexharbour.lock.folder"));

    otherGame.reset();
    game.Start();
    EXPECT_FALSE(DataFolderLock(game.folders.persistentData).TryAcquire());

    // A copy of the folder, made while its game runs, is a folder of its own.
    const QString copy = game.folders.Path("copy");
    QDir().mkpath(copy);
    for (const QString& name : QDir(game.folders.persistentData).entryList(QDir::Files | QDir::Hidden))
        ASSERT_TRUE(QFile::copy(game.folders.Path(name), copy + u'/' + name)) << name.toStdString();
    ASSERT_TRUE(QFile::exists(copy + "/hexharbour.lock"));
    EXPECT_TRUE(DataFolderLock(copy).TryAcquire());
    EXPECT_FALSE(DataFolderLock(game.folders.persistentData).TryAcquire());

    // A lock of another machine's game: a copy made there is a folder of its own here, but a folder that both machines
    // share is that game's.
    const auto asIfElsewhere = [](const QString& folder) {
        QList<QByteArray> lines = IO::ReadAllBytes(folder + "/hexharbour.lock").split('\n');
        ASSERT_GE(lines.size(), 3);
        lines[2] = "elsewhere";
        // In place, as the game that holds it keeps it open.
        QFile lock(folder + "/hexharbour.lock");
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
        lock.write(lines.join('\n'));
    };
    QDir(copy).removeRecursively();
    QDir().mkpath(copy);
    for (const QString& name : QDir(game.folders.persistentData).entryList(QDir::Files | QDir::Hidden))
        ASSERT_TRUE(QFile::copy(game.folders.Path(name), copy + u'/' + name)) << name.toStdString();
    asIfElsewhere(copy);
    EXPECT_TRUE(DataFolderLock(copy).TryAcquire());
    asIfElsewhere(game.folders.persistentData);
    EXPECT_FALSE(DataFolderLock(game.folders.persistentData).TryAcquire());
    // A shared disk may give the folder another number on each machine, but where the other game's lock is seen held,
    // that game runs.
    QFile named(game.folders.Path("hexharbour.lock.folder"));
    ASSERT_TRUE(named.open(QIODevice::WriteOnly | QIODevice::Truncate));
    named.write("1");
    named.close();
    EXPECT_FALSE(DataFolderLock(game.folders.persistentData).TryAcquire());
}

/// The states in which a start finds another game's lock, such as a game that stalls between making its lock file and
/// locking it leaves, or one on a disk that cannot lock files. Only a lock whose game is known to be gone, one taken in
/// another folder, or one that has named nobody for longer than any start takes is taken over.
TEST(StartUp, ALockIsTakenOverOnlyWhereItsGameIsKnownToBeGone)
{
    const QTemporaryDir scratch;
    QByteArray ownLock; // As a game of this machine that runs as this process writes it.
    {
        DataFolderLock own(scratch.path());
        ASSERT_TRUE(own.TryAcquire());
        ownLock = IO::ReadAllBytes(scratch.filePath("hexharbour.lock"));
    }
    const auto naming = [&](qint64 process, const QByteArray& host = {}) {
        QList<QByteArray> lines = ownLock.split('\n');
        lines[0] = QByteArray::number(process);
        if (!host.isEmpty()) {
            lines[2] = host;
            if (lines.size() > 3)
                lines[3] = "0123456789abcdef";
        }
        return lines.join('\n');
    };
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 killed = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    QProcess otherProgram; // Has the number that a killed game had, as it may after a restart.
    otherProgram.start("sleep", {"60"});
    ASSERT_TRUE(otherProgram.waitForStarted());
    const qint64 self = QCoreApplication::applicationPid();
    QList<QByteArray> lastStart = naming(self).split('\n');
    ASSERT_GE(lastStart.size(), 5);
    lastStart[4] = "00000000-0000-0000-0000-000000000000";
    const QByteArray beforeARestart = lastStart.join('\n');
    const QString thisMachine = QSysInfo::machineHostName();

    struct Case {
        const char* state;
        QByteArray lock;
        bool isTaken;
        bool isOld = false;
        bool isCopy = false;
        QString otherMachine = {};
    };
    const Case cases[] = {
        {"a start that has made its lock but not yet locked it", {}, false},
        {"a game killed as it made its lock", {}, true, true},
        {"a game on a disk that cannot lock files", naming(self), false},
        {"a game that has been killed", naming(killed), true},
        {"a killed game whose number another program has now", naming(otherProgram.processId()), true},
        {"a game of this machine before it last started", beforeARestart, true},
        {"a copy of a running game's folder", naming(self), true, false, true},
        {"a game on another machine", naming(self, "elsewhere"), false, false, false, "elsewhere"},
        {"a game on another machine of this one's name", naming(self, thisMachine.toUtf8()), false, false, false,
            thisMachine},
        {"a game on another machine of this one's name, whose number no process has here",
            naming(killed, thisMachine.toUtf8()), false, false, false, thisMachine},
        {"a copy of a folder from another machine", naming(self, "elsewhere"), true, false, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.state);
        const QTemporaryDir folder;
        IO::WriteAllBytes(folder.filePath("hexharbour.lock"), test.lock);
        if (test.isOld) {
            QFile lock(folder.filePath("hexharbour.lock"));
            ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
            ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        }
        if (test.isCopy)
            IO::WriteAllBytes(folder.filePath("hexharbour.lock.folder"), "1");

        DataFolderLock lock(folder.path());
        EXPECT_EQ(lock.TryAcquire(), test.isTaken);
        if (!test.isTaken) {
            EXPECT_EQ(IO::ReadAllBytes(folder.filePath("hexharbour.lock")), test.lock);
        }
        EXPECT_EQ(lock.OtherMachine(), test.otherMachine);
    }
    otherProgram.kill();
    otherProgram.waitForFinished();

    const QTemporaryDir folder;
    const QString lockFile = folder.filePath("hexharbour.lock");
    // Where the player says that no game runs on that machine, its lock counts as left behind.
    IO::WriteAllBytes(lockFile, naming(self, "elsewhere"));
    EXPECT_FALSE(DataFolderLock(folder.path()).TryAcquire("somewhere else"));
    DataFolderLock taken(folder.path());
    EXPECT_TRUE(taken.TryAcquire("elsewhere"));
    EXPECT_FALSE(DataFolderLock(folder.path()).TryAcquire("elsewhere")) << "Now this game's lock.";
}

/// A lock of a game on another machine, which cannot be asked here: also one that a game left before its machine was
/// renamed. The window names that machine, and once the player says that no game runs there, the game starts.
TEST(StartUp, AGameOnAnotherMachineIsNamedAndThePlayerMayStartOnceItRunsThereNoLonger)
{
    GameDriver game;
    const QString lockFile = game.folders.Path("hexharbour.lock");
    game.Start();
    game.EnterAsGuest();
    QList<QByteArray> lock = IO::ReadAllBytes(lockFile).split('\n');
    game.Quit();
    ASSERT_GE(lock.size(), 3);
    lock[2] = "harbour-office";
    IO::WriteAllBytes(lockFile, lock.join('\n'));

    game.Start();
    game.Wait(4);
    EXPECT_THAT(game.AllText("startUpFailure"), Mentions("The game may be running on the computer \"harbour-office\""));
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("harbour-office")));
    EXPECT_THAT(game.Obstacle("startUpFailure/startAnyway"), Mentions("disabled"));
    game.Press("startUpFailure/noGameThere");
    game.Screenshots("lock-of-another-machine");
    game.Press("startUpFailure/startAnyway");
    game.EnterAsGuest();
    EXPECT_EQ(IO::ReadAllBytes(lockFile).split('\n').value(2), QSysInfo::machineHostName().toUtf8());
}

/// A start that replaces a lock left behind keeps every other start off until its own lock is whole: two that found
/// the same lock left behind would otherwise remove each other's new one.
TEST(StartUp, OneStartAtATimeReplacesALockLeftBehind)
{
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 killed = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    const QTemporaryDir folder;
    const QString lockFile = folder.filePath("hexharbour.lock");
    const QByteArray leftBehind =
        QByteArray::number(killed) + "\nhexharbour\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    IO::WriteAllBytes(lockFile, leftBehind);

    {
        QLockFile replacing(lockFile + ".rmlock");
        ASSERT_TRUE(replacing.tryLock());
        EXPECT_FALSE(DataFolderLock(folder.path()).TryAcquire());
        EXPECT_EQ(IO::ReadAllBytes(lockFile), leftBehind);
    }
    DataFolderLock lock(folder.path());
    EXPECT_TRUE(lock.TryAcquire());
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre("hexharbour.lock", "hexharbour.lock.folder"));
}

/// What keeps the other starts off while one replaces a lock left behind goes by the rule of the lock itself: a start
/// killed in the middle leaves it, and on a disk that cannot lock files it cannot remove itself. It is taken over where
/// its start is known to be gone, or where it is older than any replacement takes.
TEST(StartUp, AStartKilledAsItReplacedALockLeftBehindKeepsNoLaterStartOff)
{
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 killed = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    const qint64 self = QCoreApplication::applicationPid();
    const QByteArray thisMachine = QSysInfo::machineHostName().toUtf8();
    const QByteArray leftBehind = QByteArray::number(killed) + "\nhexharbour\n" + thisMachine + "\n";
    QByteArray ownLock; // As a start of this machine that runs as this process writes it.
    {
        const QTemporaryDir scratch;
        QLockFile own(scratch.filePath("own"));
        ASSERT_TRUE(own.tryLock());
        ownLock = IO::ReadAllBytes(scratch.filePath("own"));
    }
    const auto naming = [&](qint64 process, const QByteArray& machine) {
        QList<QByteArray> lines = ownLock.split('\n');
        lines[0] = QByteArray::number(process);
        if (machine != thisMachine && lines.size() > 3) {
            lines[2] = machine;
            lines[3] = "0123456789abcdef";
        }
        return lines.join('\n');
    };

    struct Case {
        const char* state;
        QByteArray replacing;
        bool isOld;
        bool isTaken;
    };
    const Case cases[] = {
        {"a start killed as it replaced the lock", naming(killed, thisMachine), false, true},
        {"a start killed as it began to replace it", {}, true, true},
        {"a start that replaces it", naming(self, thisMachine), false, false},
        {"a start that begins to replace it", {}, false, false},
        {"a start on another machine that replaces it", naming(killed, "elsewhere"), false, false},
        {"a start that has stalled for longer than any replacement takes", naming(self, thisMachine), true, true},
    };
    for (const bool canLockFiles : {true, false}) {
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(test.state) + (canLockFiles ? "" : ", on a disk that cannot lock files"));
            const QTemporaryDir folder;
            const QString lockFile = folder.filePath("hexharbour.lock");
            IO::WriteAllBytes(lockFile, leftBehind);
            IO::WriteAllBytes(lockFile + ".rmlock", test.replacing);
            if (test.isOld) {
                QFile replacing(lockFile + ".rmlock");
                ASSERT_TRUE(replacing.open(QIODevice::ReadWrite));
                ASSERT_TRUE(replacing.setFileTime(
                    QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
            }
            isWithoutFileLocks = !canLockFiles;
            DataFolderLock lock(folder.path());
            const bool isTaken = lock.TryAcquire();
            isWithoutFileLocks = false;
            EXPECT_EQ(isTaken, test.isTaken);
            const QStringList left = test.isTaken ? QStringList{"hexharbour.lock", "hexharbour.lock.folder"}
                                                  : QStringList{"hexharbour.lock", "hexharbour.lock.rmlock"};
            EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), left);
            if (!test.isTaken) {
                EXPECT_EQ(IO::ReadAllBytes(lockFile), leftBehind);
            }
        }
    }
    EXPECT_THAT(TakeLogged(), testing::Contains(Mentions("No locks available")));
}

/// A start that found a lock left behind looks at it again once it alone may replace it: another start that found it
/// too may have replaced it meanwhile, and that one's game runs.
TEST(StartUp, AStartLeavesALockThatAnotherReplacedMeanwhileToItsGame)
{
    for (const bool canLockFiles : {false, true}) {
        SCOPED_TRACE(canLockFiles ? "a disk that locks files" : "a disk that cannot lock files");
        const QTemporaryDir folder;
        const QString lockFile = folder.filePath("hexharbour.lock");
        // As a game killed as it made it leaves it, which only this game's own look takes for left behind.
        IO::WriteAllBytes(lockFile, {});
        {
            QFile lock(lockFile);
            ASSERT_TRUE(lock.open(QIODevice::ReadWrite));
            ASSERT_TRUE(lock.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
        }
        isWithoutFileLocks = !canLockFiles;
        std::optional<DataFolderLock> quicker;
        // Just as this start begins to replace it, the other has replaced it and let the next replacement begin.
        std::function<void()> onceReplacing = [&] {
            if (!QFile::exists(lockFile + ".rmlock")) {
                beforeTheNextLock = onceReplacing;
                return;
            }
            QFile::remove(lockFile);
            quicker.emplace(folder.path());
            EXPECT_TRUE(quicker->TryAcquire());
        };
        beforeTheNextLock = onceReplacing;
        DataFolderLock later(folder.path());
        EXPECT_FALSE(later.TryAcquire());
        ASSERT_TRUE(quicker);
        EXPECT_FALSE(DataFolderLock(folder.path()).TryAcquire()) << "The other game still has the folder.";
        isWithoutFileLocks = false;
        EXPECT_EQ(
            IO::ReadAllBytes(lockFile).split('\n').value(0), QByteArray::number(QCoreApplication::applicationPid()));
    }
    EXPECT_THAT(TakeLogged(), testing::Contains(Mentions("No locks available")));
}

/// A start that stalls between making its lock file and locking it keeps a second start off all the same.
TEST(StartUp, AStartThatStallsBeforeItLocksKeepsTheNextStartOff)
{
    const QTemporaryDir folder;
    std::optional<bool> isTakenMeanwhile;
    beforeTheNextLock = [&] { isTakenMeanwhile = DataFolderLock(folder.path()).TryAcquire(); };
    DataFolderLock stalled(folder.path());
    EXPECT_TRUE(stalled.TryAcquire());
    EXPECT_EQ(isTakenMeanwhile, false);
    EXPECT_EQ(IO::ReadAllBytes(folder.filePath("hexharbour.lock")).split('\n').value(0),
        QByteArray::number(QCoreApplication::applicationPid()));
    EXPECT_FALSE(DataFolderLock(folder.path()).TryAcquire());
}

/// A start that stalls between making its lock file and locking it for longer than any start takes may have its lock
/// taken over by the next start, as one that a game killed as it made it left: it gives way, and leaves that game's.
TEST(StartUp, AStartThatStallsLongerThanAnyStartTakesGivesWayToTheNextOne)
{
    const QTemporaryDir folder;
    const QString lockFile = folder.filePath("hexharbour.lock");
    int answer[2];
    ASSERT_EQ(::pipe(answer), 0);
    pid_t next = -1;
    beforeTheNextLock = [&] {
        {
            QFile made(lockFile);
            ASSERT_TRUE(made.open(QIODevice::ReadWrite));
            ASSERT_TRUE(made.setFileTime(QDateTime::currentDateTime().addSecs(-42), QFileDevice::FileModificationTime));
        }
        next = ::fork();
        if (next == 0) { // The next start, in a process of its own, which runs until it is ended.
            DataFolderLock nextGame(folder.path());
            const char isTaken = nextGame.TryAcquire() ? 1 : 0;
            static_cast<void>(::write(answer[1], &isTaken, 1));
            ::pause();
            ::_exit(0);
        }
        char isTaken = 0;
        EXPECT_EQ(::read(answer[0], &isTaken, 1), 1);
        EXPECT_EQ(isTaken, 1);
    };
    DataFolderLock stalled(folder.path());
    EXPECT_FALSE(stalled.TryAcquire());
    EXPECT_EQ(IO::ReadAllBytes(lockFile).split('\n').value(0), QByteArray::number(next));
    EXPECT_FALSE(DataFolderLock(folder.path()).TryAcquire()) << "The next start's game has the folder.";
    ::kill(next, SIGKILL);
    ::waitpid(next, nullptr, 0);
    ::close(answer[0]);
    ::close(answer[1]);
    // What the stalled start locked has no name, and keeps no later start off once the next start's game is gone.
    DataFolderLock later(folder.path());
    EXPECT_TRUE(later.TryAcquire());
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files), ElementsAre("hexharbour.lock", "hexharbour.lock.folder"));
}

/// A lock file that this player cannot read, as a game of another user may leave one, tells nothing of a game that
/// runs: it is named, where it would otherwise keep every start off as a game already running.
TEST(StartUp, ALockFileThatThePlayerCannotReadIsNamed)
{
    GameDriver game;
    const QString lockFile = game.folders.Path("hexharbour.lock");
    IO::WriteAllBytes(lockFile, "1\nhexharbour\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    ASSERT_TRUE(QFile::setPermissions(lockFile, {}));
    {
        const Unprivileged player;
        game.Start();
        game.Wait(4);
    }
    const QString named = QString("cannot read the lock file \"%1\"").arg(lockFile);
    EXPECT_THAT(game.AllText("startUpFailure"), Mentions(named));
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions(named)));
    game.Screenshots("unreadable-lock");
    game.Press("startUpFailure/quit");
    game.Step();
    EXPECT_TRUE(game.Service<Platform::FrameLoop>().HasStopped());
}

/// On a disk that cannot lock files no lock is held, and what the lock names still keeps a second game off, while a
/// lock whose game is gone is taken over.
TEST(StartUp, OnADiskThatCannotLockFilesALockIsTakenOverOnlyWhereItsGameIsGone)
{
    QProcess ended;
    ended.start("true");
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 killed = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    const QTemporaryDir folder;
    const QString lockFile = folder.filePath("hexharbour.lock");
    isWithoutFileLocks = true;
    {
        DataFolderLock running(folder.path());
        ASSERT_TRUE(running.TryAcquire());
        EXPECT_FALSE(DataFolderLock(folder.path()).TryAcquire()) << "A game that runs here.";
        QList<QByteArray> lock = IO::ReadAllBytes(lockFile).split('\n');
        ASSERT_GE(lock.size(), 3);
        lock[2] = "elsewhere";
        IO::WriteAllBytes(lockFile, lock.join('\n'));
        DataFolderLock second(folder.path());
        EXPECT_FALSE(second.TryAcquire()) << "A game that runs on another machine.";
        EXPECT_EQ(second.OtherMachine(), "elsewhere");
        // A folder that two machines share may have another number on each, and no lock tells that its game runs.
        IO::WriteAllBytes(folder.filePath("hexharbour.lock.folder"), "1");
        DataFolderLock third(folder.path());
        EXPECT_FALSE(third.TryAcquire())
            << "A game that runs on another machine, which gives the folder another number.";
        EXPECT_EQ(third.OtherMachine(), "elsewhere");
    }
    IO::WriteAllBytes(lockFile, {});
    EXPECT_FALSE(DataFolderLock(folder.path()).TryAcquire()) << "A start that is making its lock.";

    const QByteArray killedHere =
        QByteArray::number(killed) + "\nhexharbour\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    // Machines made from one image may share a name, but each names itself in its lock by a number of its own.
    IO::WriteAllBytes(lockFile, killedHere + "0123456789abcdef\n");
    DataFolderLock twin(folder.path());
    EXPECT_FALSE(twin.TryAcquire()) << "A game that runs on another machine of this one's name.";
    EXPECT_EQ(twin.OtherMachine(), QSysInfo::machineHostName());

    IO::WriteAllBytes(lockFile, killedHere);
    DataFolderLock next(folder.path());
    EXPECT_TRUE(next.TryAcquire()) << "A game that has been killed.";
    EXPECT_EQ(IO::ReadAllBytes(lockFile).split('\n').value(0), QByteArray::number(QCoreApplication::applicationPid()));
    EXPECT_FALSE(DataFolderLock(folder.path()).TryAcquire());
    isWithoutFileLocks = false;
    EXPECT_THAT(TakeLogged(), testing::Contains(Mentions("No locks available")));
}

TEST(StartUp, TheClockIsTheServersOrSoonTheDevices)
{
    using namespace std::chrono_literals;
    TestBackend backend;
    backend.clockOffset = 1h;
    GameDriver game;
    game.Use(backend);
    const auto isReady = [&] { return game.Service<Time::ITimeService>().IsInitialized(); };
    const auto lead = [&] {
        const DateTime now = game.Service<Time::ITimeService>().GetDateTime(Time::TimeFormat::UTC);
        return round<std::chrono::hours>(now - game.surroundings.clock->UtcNow());
    };
    game.Start();
    RunUntil(game.Service<Platform::FrameLoop>(), isReady);
    EXPECT_EQ(lead(), 1h);

    backend.Misbehave("/time/", Fault::Hang);
    game.Start();
    game.WaitUntil(isReady, "the clock to give up", 1.6);
    EXPECT_EQ(lead(), 0h);
}

/// A link that names nobody to log in is refused.
QString LinkAskingFor(const QString& language, const QJsonObject& data = {})
{
    return TestBackend::LaunchAddress({{"meta", QJsonObject{{"language", language}}}, {"data", data}});
}

TEST(StartUp, ALinkChoosesTheLanguageAtTheStartButALaterOneThatIsRefusedDoesNot)
{
    TestBackend backend;
    GameDriver game;
    game.Use(backend);
    const auto identity = [](const QUuid& id) { return QJsonObject{{"id", id.toString(QUuid::WithoutBraces)}}; };
    const QJsonObject visitor{{"user", identity(backend.AddPlayer().id)}, {"group", identity(backend.groupId)},
        {"organisation", identity(backend.organisationId)}};
    game.surroundings.launchAddress = LinkAskingFor("nl", visitor);
    game.Start();
    game.WaitForScreen("StartGame");
    const auto language = [&] { return game.Service<ILocalisationService>().GetCurrentLanguage()->identifier; };
    EXPECT_EQ(language(), "nl");

    const QStringList arguments{"--data-dir", game.folders.persistentData, LinkAskingFor("en")};
    ASSERT_EQ(QProcess::execute(BuildPath("bin/hexharbour"), arguments), 0);
    game.WaitFor("linkNotice/dismiss");
    EXPECT_THAT(TakeLogged(), ElementsAre(Mentions("user")));
    EXPECT_EQ(language(), "nl");
}

TEST(Program, AnswersOptionsWithoutADisplay)
{
    const std::tuple<QString, int, QString> cases[] = {
        {"--version", 0, "hexharbour 2.1."}, {"--help", 0, "--data-dir"}, {"--sail", 2, "Usage:"}};
    for (const auto& [option, exitCode, text] : cases) {
        QProcess game;
        game.setProcessChannelMode(QProcess::MergedChannels);
        game.start("env", {"-u", "DISPLAY", "-u", "QT_QPA_PLATFORM", BuildPath("bin/hexharbour"), option});
        ASSERT_TRUE(game.waitForFinished());
        EXPECT_EQ(game.exitCode(), exitCode);
        EXPECT_THAT(QString(game.readAll()), Mentions(text));
    }
}

} // namespace
