/*
 * Feeds the debriefing: a table of the played rounds, the stars earned, and a score that rolls
 * before it settles. The table and the roll start from the Debriefing popup's show event, whereas
 * the stars follow each change of the score. The roll remembers that it has ended, so showing the
 * popup again does not repeat it until Reset is called.
 */
#include "game/reports/Debriefing.h"

#include "framework/util/ExtensionMethods.h"
#include "game/hud/Texts.h"
#include "players/missions/IPlayerMission.h"

namespace Game {
namespace {

using Model::KPIHelper;

constexpr int amountOfDigits = 5;
// Ten to the power of amountOfDigits, so the two constants have to change together.
constexpr int NumbersOfThatManyDigits = 100'000;
constexpr float animationDuration = 1.2f;

} // namespace

GameProgressCollection::GameProgressCollection(Popups::PopupManager& popupManager, Model::Round& round,
    Model::KeyPerformanceIndicators& keyPerformanceIndicators, Model::Budget& budget)
{
    shown = popupManager.OnShow(Popups::PopupTypes::Debriefing).Subscribe([&, this] {
        using enum KPIHelper::KPI;
        std::vector<GameProgress> played;
        // The current round is still open and is left out: at round 4 the table lists rounds 1 to
        // 3, and at round 1 it is empty.
        for (int i = 1; i < round.Current(); ++i) {
            const auto text = [&](auto kpi) { return Texts::Percentage(keyPerformanceIndicators.GetAmount(kpi, i)); };
            played.push_back({.roundText = Texts::Round(i),
                .budgetText = KPIHelper::FormatMoney(budget.GetStartOfRoundBudget(i)),
                .peopleKPI = text(People),
                .profitKPI = text(Profit),
                .planetKPI = text(Planet)});
        }
        rows.Set(std::move(played));
    });
}

StarView::StarView(Model::Score& score, Corvane::Framework::IGame& game)
    : score(score)
    , game(game)
    , scoreChanged(score.OnScoreChangeEvent.Subscribe([this] { Update(); }))
{
    Update();
}

void StarView::Update()
{
    // Without a running mission the count stays at this 0 and the thresholds are left as they
    // were.
    stars = 0;
    if (const auto mission = game.LoadedMission(); mission && mission->IsRunning()) {
        const Corvane::Framework::Stars needed = mission->Stars();
        stars = needed.EarnedBy(score.Amount());
        thresholds = {needed.One(), needed.Two(), needed.Three()};
    }
    Q_EMIT changed();
}

ScoreEndAnimation::ScoreEndAnimation(
    Platform::FrameLoop& loop, Platform::Random& random, Popups::PopupManager& popupManager, Model::Score& score)
    : random(random)
    , routines(loop)
{
    Reset();
    shown = popupManager.OnShow(Popups::PopupTypes::Debriefing).Subscribe([this, &score] {
        StartScoreAnimation(score.Amount());
    });
}

void ScoreEndAnimation::StartScoreAnimation(int endScore)
{
    const auto roll = [this](float) { ShowNumber(random.Range(0, NumbersOfThatManyDigits)); };
    const auto finish = [this, endScore] {
        // Set before ShowNumber, whose changed signal also announces hasEnded.
        hasEnded = true;
        ShowNumber(endScore);
        Q_EMIT animationEnded();
    };
    // Ends a roll still under way, which would otherwise go on writing over the text of the new
    // one.
    routines.StopAll();
    routines.Start(ExtensionMethods::Coroutine(hasEnded ? 0 : animationDuration, roll, finish));
}

void ScoreEndAnimation::Reset()
{
    routines.StopAll();
    hasEnded = false;
    ShowNumber(0);
}

void ScoreEndAnimation::ShowNumber(int number)
{
    // Pads with zeros on the left: 420 becomes "00420". A number of more than five digits is shown
    // whole.
    scoreText = QString("%1").arg(number, amountOfDigits, 10, QChar(u'0'));
    Q_EMIT changed();
}

} // namespace Game
