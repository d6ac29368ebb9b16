// Random presses, drags and keys over the whole game, against a backend that fails, hangs, answers slowly, cuts its
// answers off or answers garbage at random. After each burst the start screen must still be reachable by a fixed way
// back, and nothing may have made QML warn. A run is seeded: HEXHARBOUR_MONKEY_SEED and HEXHARBOUR_MONKEY_EVENTS
// lengthen it (tools/monkey.sh), and HEXHARBOUR_MONKEY_TRACE prints every event and what is logged among them, to
// follow a finding. With HEXHARBOUR_MONKEY_FULL_DISK the disk fills and empties at random during a burst; the way back
// is taken with room on it. At the start screen, the best scores of the player add up to no less than they did there
// before: a score once counted is saved, or waits in memory for room, and only a quit on a full disk may lose it.

#include "MenuJourney.h"
#include "front_end/routing/ScreenRouter.h"
#include "platform/Log.h"
#include "players/scores/IScoreService.h"
#include "support/FullDisk.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>

#include <iostream>
#include <map>
#include <random>

using namespace Testing;

namespace {

int Setting(const char* name, int otherwise)
{
    bool isNumber = false;
    const int value = qEnvironmentVariableIntValue(name, &isNumber);
    return isNumber ? value : otherwise;
}

/// What QML and Qt Quick say about a document: its address and line, or a binding that goes round.
bool IsQmlWarning(const QString& line)
{
    static const QRegularExpression pattern(R"(qrc:/|file:/|\.qml:\d|Binding loop|TypeError|ReferenceError)");
    return pattern.match(line).hasMatch();
}

/// Digits and hex numbers vary from run to run; without them, alike lines count as one.
QString Kind(const QString& line)
{
    static const QRegularExpression numbers(R"([0-9a-f]{8}-[0-9a-f-]{27}|\d+)");
    return line.section(u'\n', 0, 0).replace(numbers, "#").left(160);
}

class Monkey : public MenuJourney {
protected:
    void Run(int events, unsigned seed)
    {
        random.seed(seed);
        game.Use(backend);
        game.Start();
        LogIn(backend.AddPlayer());
        for (int done = 0; done < events && !HasFailure(); done += BurstLength) {
            Misbehave();
            hasFilledDisk = false;
            for (int i = 0; i < BurstLength; ++i)
                Act();
            EmptyDisk();
            backend.Release();
            ReturnToStart(done);
            FindScoresAgain(done);
            Sort(TakeLogged());
        }
        game.Quit();
        Sort(TakeLogged());
        Report();
    }

private:
    static constexpr int BurstLength = 100;
    static constexpr int WaysBack = 40;

    int Below(int bound) { return std::uniform_int_distribution(0, bound - 1)(random); }

    /// One fault for the burst, on every request or on those of one kind: or a refusal of the token, or of an upload.
    void Misbehave()
    {
        static const Fault Faults[] = {Fault::Hang, Fault::Drop, Fault::Redirect, Fault::Html502, Fault::Empty204,
            Fault::Error500, Fault::Slow, Fault::Garbage, Fault::CutOff};
        static const RawAnswer Refusals[] = {{401, R"({"errors": [{"status": "401", "code": "invalid-token"}]})"},
            {403, R"({"errors": [{"status": "403", "code": "auth-account-blocked"}]})"}};
        static const RawAnswer UploadRefusals[] = {{404, ""},
            {409, R"({"errors": [{"status": "409", "code": "conflict"}]})"},
            {422, R"({"errors": [{"status": "422", "code": "invalid-attribute"}]})"},
            {429, R"({"errors": [{"status": "429", "code": "too-many-requests"}]})"}};
        static const QString Patterns[] = {"", "token", "session", "custom", "score", "achievement", "time"};
        if (Below(3) == 0)
            return;
        const QString& pattern = Patterns[Below(std::size(Patterns))];
        const int times = 1 + Below(5);
        const int faults = std::size(Faults);
        const int refusals = faults + std::size(Refusals);
        const int choice = Below(refusals + std::size(UploadRefusals));
        if (choice < faults)
            backend.Misbehave(pattern, Faults[choice], times);
        else if (choice < refusals)
            backend.AnswerWith(pattern, Refusals[choice - faults], times);
        else
            backend.AnswerWith("PUT /game-", UploadRefusals[choice - refusals], times);
    }

    /// With a star while the router is busy.
    QString ScreenName()
    {
        const auto* router = game.Services().TryResolve<ScreenRouter>();
        if (!router || !router->CurrentScreen())
            return "no screen";
        return router->CurrentScreen()->Name() + (router->IsBusy() ? "*" : "");
    }

    void Trace(const QString& event, QPointF point = {})
    {
        if (isTraced)
            Print(QString("%1 %2 %3,%4").arg(ScreenName(), event).arg(point.x()).arg(point.y()));
    }

    /// While the disk is full, so is the log's: lines wait for room.
    void Print(const QString& line)
    {
        if (fullDisk)
            held.append(line);
        else
            std::cerr << line.toStdString() << '\n';
    }

    void FillOrEmptyDisk()
    {
        if (!fillsDisk || Below(25) != 0)
            return;
        if (fullDisk)
            return EmptyDisk();
        Trace("disk full");
        hasFilledDisk = true;
        fullDisk.emplace(Below(2) == 0 ? 1 : 256 * 1024);
    }

    void EmptyDisk()
    {
        if (!fullDisk)
            return;
        fullDisk.reset();
        for (const QString& line : std::exchange(held, {}))
            Print(line);
        Trace("disk emptied");
    }

    void Act()
    {
        FillOrEmptyDisk();
        if (game.HasQuit())
            return Restart();
        const QSize size = game.Service<Platform::Stage>().Window().size();
        const auto anywhere = [&] { return QPointF(Below(size.width()), Below(size.height())); };
        switch (const int choice = Below(20); choice) {
        case 0:
        case 1: {
            const QPointF from = anywhere();
            const QPointF to = anywhere();
            Trace("drag", from);
            game.MouseDown(from);
            for (int step = 1; step <= 4; ++step)
                game.MouseMove(from + (to - from) * step / 4);
            game.MouseUp(to);
            break;
        }
        case 2:
        case 3:
        case 4:
        case 5:
            Press(anywhere());
            break;
        case 6:
        case 7:
        case 8:
        case 9:
            PressKey();
            break;
        default:
            Press(SomethingToPress(anywhere()));
        }
        game.Step(std::array{1, 2, 5, 30}[Below(4)]);
    }

    void Press(QPointF point)
    {
        Trace("press", point);
        game.MouseDown(point);
        game.MouseUp(point);
    }

    void PressKey()
    {
        static const Qt::Key Keys[] = {Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
            Qt::Key_Space, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down,
            Qt::Key_Home, Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_A, Qt::Key_Z, Qt::Key_0, Qt::Key_9,
            Qt::Key_Minus, Qt::Key_Period, Qt::Key_At, Qt::Key_BracketLeft, Qt::Key_QuoteDbl};
        static const Qt::KeyboardModifiers Modifiers[] = {
            Qt::NoModifier, Qt::NoModifier, Qt::NoModifier, Qt::ShiftModifier, Qt::ControlModifier};
        const Qt::Key key = Keys[Below(std::size(Keys))];
        const Qt::KeyboardModifiers modifiers = Modifiers[Below(std::size(Modifiers))];
        Trace(QString("key %1 %2").arg(key, 0, 16).arg(modifiers.toInt(), 0, 16));
        game.Key(key, modifiers);
    }

    /// The centre of something that takes presses, or the point if nothing does.
    QPointF SomethingToPress(QPointF otherwise)
    {
        std::vector<QPointF> centres;
        const QQuickWindow& window = game.Service<Platform::Stage>().Window();
        const QRectF inside({}, window.size());
        std::function<void(QQuickItem&)> visit = [&](QQuickItem& item) {
            if (!item.isVisible() || !item.isEnabled() || item.opacity() <= 0)
                return;
            const QPointF centre = item.mapToScene(QPointF(item.width() / 2, item.height() / 2));
            if (item.acceptedMouseButtons() & Qt::LeftButton && inside.contains(centre))
                centres.push_back(centre);
            for (QQuickItem* child : item.childItems())
                visit(*child);
        };
        visit(*window.contentItem());
        return centres.empty() ? otherwise : centres[Below(static_cast<int>(centres.size()))];
    }

    void Restart()
    {
        ++restarts;
        // The quit may have come while the disk was full.
        if (hasFilledDisk)
            totals.clear();
        game.Start();
    }

    bool IsAtStart()
    {
        const auto* router = game.Services().TryResolve<ScreenRouter>();
        return router && router->IsInitialized() && !router->IsBusy() && router->CurrentScreen()->Name() == "StartGame";
    }

    /// The way back that a player would find: the buttons that leave a screen or a dialog, the guest's way in, the
    /// pause button, and else Escape; once the game has been quit, a new start. The button that closes a notice or an
    /// error goes first, as either may lie over a screen's way back and need not take Escape. Should one of the buttons
    /// lead nowhere, every other try later on is Escape.
    void ReturnToStart(int done)
    {
        static const QString Buttons[] = {"dismiss", "pauseMenu/leave", "topBar/exit", "confirmChoice/confirm",
            "draftMenu/close", "introduction/guest", "closeInstructions", "cancel", "close", "back", "minMax", "pause"};
        for (int attempt = 0; attempt < WaysBack; ++attempt) {
            if (game.HasQuit())
                Restart();
            game.Wait(1);
            if (IsAtStart())
                return;
            const auto button = attempt >= WaysBack / 2 && attempt % 2
                ? std::end(Buttons)
                : std::ranges::find_if(Buttons, [&](const QString& name) { return game.Obstacle(name).isEmpty(); });
            if (button == std::end(Buttons)) {
                Trace("back by Escape");
                game.Key(Qt::Key_Escape);
                continue;
            }
            Trace("back by " + *button);
            // What changes meanwhile may take the button away again.
            Platform::Guarded([&] { game.Press(*button); });
        }
        game.Screenshot("monkey");
        ADD_FAILURE() << "After " << done + BurstLength << " events the start screen is out of reach, on "
                      << ScreenName().toStdString() << ":\n"
                      << game.AllText().toStdString();
    }

    void FindScoresAgain(int done)
    {
        const auto player = game.Service<IGame>().ActivePlayer();
        if (!IsAtStart() || !player)
            return;
        const Guid organisation = player->Organisation().Id();
        const int total = game.Service<IScoreService>().HighScoreForPlayer(player->UserId(), organisation);
        int& before = totals[Platform::ToString(player->UserId()) + ' ' + Platform::ToString(organisation)];
        if (total < before)
            ADD_FAILURE() << "After " << done + BurstLength << " events the best scores add up to " << total
                          << ", where they came to " << before << " before.";
        before = std::max(before, total);
    }

    void Sort(const QStringList& logged)
    {
        for (const QString& line : logged) {
            if (IsQmlWarning(line))
                ADD_FAILURE() << "QML warned: " << line.toStdString();
            ++kinds[Kind(line)];
        }
    }

    void Report() const
    {
        std::cout << restarts << " restarts; best scores found again, by player:";
        for (const auto& [player, total] : totals)
            std::cout << ' ' << total;
        std::cout << "\nlogged, by kind:\n";
        for (const auto& [kind, count] : kinds)
            std::cout << "  " << count << "  " << kind.toStdString() << '\n';
    }

    const bool isTraced = qEnvironmentVariableIsSet("HEXHARBOUR_MONKEY_TRACE");
    const bool fillsDisk = qEnvironmentVariableIsSet("HEXHARBOUR_MONKEY_FULL_DISK");
    std::optional<FullDisk> fullDisk;
    /// In this burst.
    bool hasFilledDisk = false;
    QStringList held;
    /// Traced, what is logged stands among the events that led to it.
    const Platform::EventHandle echo = isTraced
        ? Platform::Log::MessageReceived().Subscribe([this](Platform::LogType type, const QString& line) {
              if (type != Platform::LogType::Message)
                  Print("logged: " + line.section(u'\n', 0, 0));
          })
        : Platform::EventHandle();
    std::mt19937 random;
    int restarts = 0;
    /// By player and organisation.
    std::map<QString, int> totals;
    std::map<QString, int> kinds;
};

TEST_F(Monkey, RandomInputNeverStrandsThePlayer)
{
    Run(Setting("HEXHARBOUR_MONKEY_EVENTS", 1000), Setting("HEXHARBOUR_MONKEY_SEED", 1));
}

} // namespace
