#include "simulation/rounds/KeyPerformanceIndicators.h"

namespace Game::Model {
namespace {

using KPI = KPIHelper::KPI;

/// Nothing is 0 % even of nothing; anything else is then infinite.
double Percentage(double part, std::int64_t whole)
{
    return part == 0 ? 0 : part / static_cast<double>(whole) * 100.0;
}

} // namespace

KeyPerformanceIndicators::KeyPerformanceIndicator::KeyPerformanceIndicator(int round, double amount)
    : Round(round)
    , Amount(amount > 0 ? std::min(amount, 100.0) : 0)
{
}

KeyPerformanceIndicators::KeyPerformanceIndicators(
    MissionEntities& missionEntities, UnitProcessorCollection& unitProcessorCollection, Budget& budget)
    : missionEntities(missionEntities)
    , unitProcessorCollection(unitProcessorCollection)
    , budget(budget)
{
}

void KeyPerformanceIndicators::Calculate(int round)
{
    Store(KPI::People, round, unitProcessorCollection.GetAverageProductionValue(round));
    Store(KPI::Profit, round, Profit(round));
    Store(KPI::Planet, round, Planet(round));
}

double KeyPerformanceIndicators::GetAmount(KPI kPI, int round) const
{
    const auto rounds = perRound.find(kPI);
    if (rounds == perRound.end())
        return 0;
    const auto later = rounds->second.upper_bound(round);
    return later == rounds->second.begin() ? 0 : std::prev(later)->second.Amount;
}

double KeyPerformanceIndicators::Profit(int round) const
{
    return Percentage(static_cast<double>(budget.GetRevenue(round)), missionEntities.Map().RevenueTarget());
}

/// Of the units that harm the environment, what production left of each, against what may be left of it.
double KeyPerformanceIndicators::Planet(int round) const
{
    const UnitProcessorCollection::Market left = unitProcessorCollection.GetCalculatedMarket(round);
    double shares = 0;
    int harmfulUnits = 0;
    std::size_t position = 0;
    for (const auto& unit : missionEntities.Units()) {
        if (unit->HasImpactOnEnvironment()) {
            shares += Percentage(AmountOf(*unit, left, position), unit->MaxOutput());
            ++harmfulUnits;
        }
        ++position;
    }
    return harmfulUnits > 0 ? 100.0 - shares / harmfulUnits : 100.0;
}

void KeyPerformanceIndicators::Store(KPI kpi, int round, double amount)
{
    perRound[kpi].insert_or_assign(round, KeyPerformanceIndicator(round, amount));
}

} // namespace Game::Model
