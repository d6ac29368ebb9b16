#include "Drill.h"

#include "front_end/accounts/IAuthenticationService.h"
#include "front_end/routing/ScreenRouter.h"
#include "players/IGame.h"
#include "players/custom_missions/CustomMissionEditorService.h"
#include "players/custom_missions/ICustomMissionRepository.h"
#include "players/scores/IScoreService.h"
#include "support/EditorDriver.h"

#include <QDir>

#include <sqlite3.h>

#include <csignal>
#include <iostream>
#include <random>
#include <sys/resource.h>
#include <thread>

using namespace Corvane::Framework;

namespace Drill {
namespace {

/// A line that the drill reads. It is on the pipe before the next step begins, so a kill cannot take it back.
void Report(const QString& line)
{
    std::cout << qUtf8Printable(line) << std::endl;
}

struct Game : Testing::EditorDriver {
    Game(const QString& folder, const QString& settings)
    {
        surroundings.folders.persistentData = folder;
        surroundings.settingsFile = settings;
    }

    QString Screen()
    {
        const auto* router = Service<ScreenRouter>().IsInitialized() ? &Service<ScreenRouter>() : nullptr;
        return router && !router->IsBusy() ? router->CurrentScreen()->Name() : QString();
    }

    /// Starts a run and waits for its first screen, which is refused if it tells of a failed start.
    void Open()
    {
        Start();
        WaitUntil([this] { return IsShown("startUpFailure") || Screen() == "Introduction" || Screen() == "StartGame"; },
            "the first screen");
        if (IsShown("startUpFailure"))
            throw std::runtime_error("the start failed: " + AllText("startUpFailure").toStdString());
    }

    /// As the remembered player, or else as a guest or the backend's player.
    void Enter(bool withAccount)
    {
        Open();
        if (Screen() == "StartGame")
            return;
        if (withAccount)
            Service<IAuthenticationService>().Login("ada@harbour.test", "open sesame").Done();
        else
            Press("introduction/guest");
        WaitForScreen("StartGame");
    }

    std::vector<CustomMission> Stored() { return Service<ICustomMissionRepository>().All(); }

    /// The row of the first mission in the draft menu that has that name and can be edited.
    std::optional<int> EditableRow(const QString& prefix)
    {
        Step();
        for (int row = 0; IsShown(QString("drafts/row%1").arg(row)); ++row) {
            const QString name = TextOf(QString("drafts/row%1/name").arg(row));
            if (name.startsWith(prefix) && Obstacle(QString("drafts/row%1/edit").arg(row)).isEmpty())
                return row;
        }
        return std::nullopt;
    }
};

/// Renames the drill's draft a few times, and saves it each time.
void SaveDrafts(Game& game, int number)
{
    game.Enter(false);
    game.EnterEditor();
    if (const auto row = game.EditableRow(DraftPrefix))
        game.EditDraft(*row);
    else
        game.OpenNewDraft();
    Report("begin");
    for (const int last = number + 4; number <= last; ++number) {
        const QString name = DraftPrefix + QString::number(number);
        game.Press("entityButtons/settings");
        game.Type("settingsPanel/name", name);
        game.Press("settingsPanel/close");
        game.Confirm("topBar/save");
        const auto isStored = [&] {
            return std::ranges::any_of(game.Stored(), [&](const CustomMission& draft) { return draft.Name() == name; });
        };
        game.WaitUntil(isStored, "the draft to be saved");
        Report("saved draft " + QString::number(number));
    }
}

/// Plays the first mission to its debriefing and back to the missions.
void FinishMission(Game& game)
{
    game.Enter(false);
    game.Press("startGame/start");
    game.WaitForScreen("SelectMission");
    game.Press("standardTab/mission1");
    game.WaitForMission();
    Report("begin");
    game.Press("welcome/skip");
    const auto mission = game.Service<IGame>().LoadedMission();
    game.Press("nextRound");
    while (!mission->HasEnded()) {
        game.Press("dashboard/continue");
        game.Press("nextRound");
    }
    const int score = mission->AccumulatedObjectiveScore();
    game.Press("debriefing/continue");
    game.WaitForScreen("SelectMission");
    const auto player = game.Service<IGame>().ActivePlayer();
    Report(QString("saved score %1 %2 %3 %4")
               .arg(Platform::ToString(player->UserId()), Platform::ToString(player->Organisation().Id()),
                   Platform::ToString(mission->Id()))
               .arg(score));
}

/// Publishes a new draft, after trashing published ones while the menu is nearly full.
void Publish(Game& game)
{
    game.Enter(true);
    game.EnterEditor();
    for (const CustomMission& mission : game.Stored()) {
        if (mission.IsPublished() && game.Stored().size() > 20) {
            Report("trashing " + mission.Code().value_or(""));
            game.Get<CustomMissionEditorService>().Trash(mission);
        }
    }
    game.Press("draftMenu/newMission");
    game.WaitForDraft();
    game.Confirm("topBar/save");
    game.Confirm("topBar/exit");
    const int row = game.EditableRow("New Mission").value();
    Report("begin");
    game.Confirm(QString("drafts/row%1/publish").arg(row));
    game.WaitFor("published");
    Report("saved publish " + game.TextOf("published/code"));
}

/// The build that last opened the data folder, which an update raises: a start of an older one would be refused.
int NotedBuild(const QString& folder)
{
    const QStringList noted = QDir(folder).entryList({"*_version.txt"}, QDir::Files);
    if (noted.isEmpty())
        return CurrentBundleVersion::OfThisBuild().build;
    QFile file(QDir(folder).filePath(noted.front()));
    file.open(QIODevice::ReadOnly);
    return std::max(CurrentBundleVersion::OfThisBuild().build, QString(file.readAll()).section('/', 1).toInt());
}

void IntegrityCheck(const QString& database)
{
    if (!QFile::exists(database))
        return;
    sqlite3* connection = nullptr;
    QString verdict = "cannot be opened";
    if (sqlite3_open_v2(qUtf8Printable(database), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection, "PRAGMA integrity_check", -1, &statement, nullptr);
        verdict = statement && sqlite3_step(statement) == SQLITE_ROW
            ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)))
            : QString::fromUtf8(sqlite3_errmsg(connection));
        sqlite3_finalize(statement);
    }
    sqlite3_close(connection);
    if (verdict != "ok")
        throw std::runtime_error("the integrity check says: " + verdict.toStdString());
}

void Find(Game& game, const QStringList& words)
{
    if (words[1] == "draft") {
        const auto atLeast = [&](const CustomMission& draft) {
            return draft.Name().startsWith(DraftPrefix)
                && draft.Name().mid(DraftPrefix.size()).toInt() >= words[2].toInt();
        };
        if (!std::ranges::any_of(game.Stored(), atLeast))
            throw std::runtime_error("lost the draft " + words[2].toStdString());
    } else if (words[1] == "score") {
        const auto score =
            game.Service<IScoreService>().HighScoreForPlayer(Guid(words[2]), Guid(words[3]), Guid(words[4]));
        if (!score || score->Value() < words[5].toInt())
            throw std::runtime_error("lost the score " + words[5].toStdString());
    } else if (words[1] == "publish") {
        const auto published = game.Service<ICustomMissionRepository>().ByCode(words[2]);
        if (!published || !published->IsPublished())
            throw std::runtime_error("lost the publication " + words[2].toStdString());
    }
}

/// The database is sound before and after a start, and holds everything that was reported saved.
void Check(Game& game, const QString& folder, const QString& expected)
{
    const QString database = QDir(folder).filePath("db1.box");
    IntegrityCheck(database);
    game.Open();
    QFile lines(expected);
    lines.open(QIODevice::ReadOnly);
    for (const QString& line : QString(lines.readAll()).split('\n', Qt::SkipEmptyParts))
        Find(game, line.split(' '));
    game.Quit();
    IntegrityCheck(database);
}

/// Until the process ends, the disk is full for a while and then has room again, at random: no file can grow past a
/// size that is sometimes nothing.
void FillAndEmptyTheDisk(unsigned seed)
{
    std::signal(SIGXFSZ, SIG_IGN);
    std::thread([seed] {
        std::mt19937 random(seed);
        for (bool isFull = false;; isFull = !isFull) {
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = isFull ? std::uniform_int_distribution<rlim_t>(0, 1 << 20)(random) : limit.rlim_max;
            setrlimit(RLIMIT_FSIZE, &limit);
            std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution(20, 400)(random)));
        }
    }).detach();
}

} // namespace

void Act(const QStringList& arguments)
{
    const QString& step = arguments[0];
    if (qEnvironmentVariableIsSet(qUtf8Printable(FullDiskSeed)) && step != "check")
        FillAndEmptyTheDisk(qEnvironmentVariableIntValue(qUtf8Printable(FullDiskSeed)));
    Game game(arguments[1], arguments[2]);
    game.surroundings.bundle.build = NotedBuild(arguments[1]) + (step == "migrate" ? 1 : 0);
    if (step == "start" || step == "migrate") {
        Report("begin");
        game.Start();
        Report("stored");
        game.Enter(false);
    } else if (step == "draft") {
        SaveDrafts(game, arguments[3].toInt());
    } else if (step == "finish") {
        FinishMission(game);
    } else if (step == "publish") {
        Publish(game);
    } else if (step == "check") {
        Check(game, arguments[1], arguments[3]);
    } else {
        throw std::invalid_argument("no step " + step.toStdString());
    }
    game.Quit();
}

} // namespace Drill
