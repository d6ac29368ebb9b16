/*
 * Adds up the three indicators of a round, turns the sum into points and passes them first to the
 * current objective, if a mission is loaded, then to the listeners.
 */
#include "simulation/rounds/Score.h"

#include "players/IGame.h"

namespace Game::Model {

Score::Score(Corvane::Framework::IGame* game, KeyPerformanceIndicators& keyPerformanceIndicators, Round& round)
    : game(game)
    , keyPerformanceIndicators(keyPerformanceIndicators)
    , round(round)
{
}

void Score::SetScore(int roundIndex)
{
    constexpr double PointsPerPercent = 50.0;
    const double people = keyPerformanceIndicators.GetAmount(KPIHelper::KPI::People, roundIndex);
    const double profit = keyPerformanceIndicators.GetAmount(KPIHelper::KPI::Profit, roundIndex);
    const double planet = keyPerformanceIndicators.GetAmount(KPIHelper::KPI::Planet, roundIndex);
    // The cast drops the fraction: 60, 70.51 and 80 make 210.51, or 10525.5 points, stored as
    // 10525.
    score = static_cast<int>((people + profit + planet) * PointsPerPercent);

    if (game && game->IsMissionLoaded() && round.CurrentObjective())
        round.CurrentObjective()->SetScore(score);
    OnScoreChangeEvent.Raise();
}

} // namespace Game::Model
