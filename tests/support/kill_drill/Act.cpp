#include "Drill.h"

#include "framework/database/IConnection.h"
#include "framework/mapper/DocumentContext.h"
#include "front_end/DataRepairNotice.h"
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
        AwaitFirstScreen();
    }

    void AwaitFirstScreen()
    {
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

    /// What the notice of a repair says, its outcome first and then each kind of data that was lost, once it is on the
    /// screen; empty when there is none.
    QStringList RepairNotice()
    {
        const DataRepairNotice notice(Service<DatabaseRepair>());
        if (!notice.IsShown())
            return {};
        WaitFor("dataRepair");
        return QStringList{notice.OutcomeKey()} + notice.LostKeys();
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

/// Whether a full disk keeps changes back: they are shown, but saved only once there is room, which the run's end may
/// not find.
bool IsKeptBack(Game& game)
{
    return DocumentContext::AreChangesKeptOn(game.Service<IConnection>());
}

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
        if (!IsKeptBack(game))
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
    if (IsKeptBack(game))
        return;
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
    if (!IsKeptBack(game))
        Report("saved publish " + game.TextOf("published/code"));
}

/// Starts on the data folder that the drill has damaged, which the start repairs, and presses "Play on" on its notice.
/// A damage of the version file or of the stored preferences spares the database file, and may need no notice.
void Repair(Game& game, const QString& kind)
{
    Report("begin");
    game.Start();
    game.AwaitFirstScreen();
    const QStringList notice = game.RepairNotice();
    if (notice.isEmpty() && kind != "version" && kind != "preferences")
        throw std::runtime_error("the start did not tell of the damage");
    if (notice.isEmpty()) {
        Report("no notice");
    } else {
        Report("notice " + notice.join(' '));
        // The notice is gone from the disk once the button is pressed, before the drill can hear of it.
        Report("pressing");
        game.Press("dataRepair/dismiss");
        game.WaitUntil([&] { return !game.IsShown("dataRepair"); }, "the notice to go");
        Report("seen");
    }
    if (game.Screen() == "Introduction")
        game.Press("introduction/guest");
    game.WaitForScreen("StartGame");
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

/// What a check holds the start to, besides what was reported saved: whether the notice of a repair comes, what it said
/// where the repair's own run showed it, and which tables of the damaged file had a page struck.
struct Expected {
    std::vector<QStringList> saved;
    QString notice = "gone"; ///< "shown", "gone", or "either" where the run ended as "Play on" was pressed.
    QStringList told;
    QStringList struck;
    bool unrepaired = false; ///< The database may still be the damaged file, which this start repairs.

    explicit Expected(const QString& path)
    {
        QFile lines(path);
        lines.open(QIODevice::ReadOnly);
        for (const QString& line : QString(lines.readAll()).split('\n', Qt::SkipEmptyParts)) {
            const QStringList words = line.split(' ');
            if (words[0] == "saved")
                saved.push_back(words);
            else if (words[0] == "notice")
                notice = words.value(1);
            else if (words[0] == "told")
                told = words.mid(1);
            else if (words[0] == "struck")
                struck << line.section(' ', 1);
            else if (words[0] == "unrepaired")
                unrepaired = true;
        }
    }
};

/// The highest number of the drill's drafts that are stored, or 0.
int LastDraft(Game& game)
{
    int last = 0;
    for (const CustomMission& draft : game.Stored()) {
        if (draft.Name().startsWith(DraftPrefix))
            last = std::max(last, draft.Name().mid(DraftPrefix.size()).toInt());
    }
    return last;
}

bool IsFound(Game& game, const QStringList& words)
{
    if (words[1] == "draft")
        return LastDraft(game) >= words[2].toInt();
    if (words[1] == "score") {
        const auto score =
            game.Service<IScoreService>().HighScoreForPlayer(Guid(words[2]), Guid(words[3]), Guid(words[4]));
        return score && score->Value() >= words[5].toInt();
    }
    const auto published = game.Service<ICustomMissionRepository>().ByCode(words[2]);
    return published && published->IsPublished();
}

/// After a repair, what was saved may be lost where the notice says so, or where the damage struck its own table: a
/// record can be changed in a way that no check of the file sees. Either is reported, for the drill to expect no more
/// from then on; any other loss fails the check.
void Find(Game& game, const QStringList& words, const Expected& expected, const QStringList& told)
{
    if (IsFound(game, words))
        return;
    const bool isScore = words[1] == "score";
    const QString kind = isScore ? "DataRepair.Lost.Progress" : "DataRepair.Lost.Drafts";
    const QString table = isScore ? "Scores" : "CustomMissions";
    QString lost = "lost " + words.mid(1).join(' ');
    if (words[1] == "draft")
        lost += " " + QString::number(LastDraft(game));
    if (told.value(0) == "DataRepair.Nothing" || told.contains(kind)) {
        Report(lost + " told");
        return;
    }
    if (expected.struck.contains(table)) {
        Report(lost + " changed");
        return;
    }
    const QString what = words[1] == "publish" ? "publication" : words[1];
    throw std::runtime_error(
        QString("lost the %1 %2%3")
            .arg(what, words.last(), told.isEmpty() ? "" : ", which the repair says it kept: " + told.join(' '))
            .toStdString());
}

/// The database is sound before and after a start, and holds everything that was reported saved, or else lost what
/// a repair said. The notice of a repair comes where it is due, says what the repair's own run showed, and is read.
void Check(Game& game, const QString& folder, const QString& expectedFile)
{
    const Expected expected(expectedFile);
    const QString database = QDir(folder).filePath("db1.box");
    if (!expected.unrepaired)
        IntegrityCheck(database);
    game.Open();
    const QStringList notice = game.RepairNotice();
    if (notice.isEmpty() && expected.notice == "shown")
        throw std::runtime_error("the start after a repair that was cut short does not tell what it kept and lost");
    if (!notice.isEmpty() && expected.notice == "gone")
        throw std::runtime_error("the notice of a repair came where none was due: " + notice.join(' ').toStdString());
    if (!notice.isEmpty() && !expected.told.isEmpty() && notice != expected.told)
        throw std::runtime_error(QString("the notice says %1, where the repair's own run said %2")
                                     .arg(notice.join(' '), expected.told.join(' '))
                                     .toStdString());
    if (!notice.isEmpty())
        Report("notice " + notice.join(' '));
    for (const QStringList& words : expected.saved)
        Find(game, words, expected, notice.isEmpty() ? expected.told : notice);
    if (!notice.isEmpty()) {
        game.Press("dataRepair/dismiss");
        game.WaitUntil([&] { return !game.IsShown("dataRepair"); }, "the notice to go");
    }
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
    } else if (step == "repair") {
        Repair(game, arguments[3]);
    } else if (step == "check") {
        Check(game, arguments[1], arguments[3]);
    } else {
        throw std::invalid_argument("no step " + step.toStdString());
    }
    game.Quit();
}

} // namespace Drill
