/*
 * Calculates what the builds produce in a round and answers questions about it afterwards.
 * `Calculate` sets up a run for each build that can produce, lets `Produce` share one market among
 * them, and keeps the runs and what is left of the market under the round's number. Capacities and
 * outputs asked for a coming round fall back on earlier rounds, down to the current one, whereas
 * production values and revenue are read from the given round alone. `Calculate` therefore has to
 * come before the round's revenue is booked, which would otherwise be 0.
 */
#include "simulation/economy/UnitProcessorCollection.h"

#include "mission_data/file/MissionLimits.h"
#include "platform/Saturating.h"

namespace Game::Model::States::Function {
namespace {

using Entities::Unit;
using Market = UnitProcessor::Market;
using UnitAmount = UnitProcessor::UnitAmount;

constexpr int FullRunSteps = 100;
// The longer run takes in a tenth more than the function's amounts. Its production value is
// measured against its own length: 55 steps of 110 make 50, and 100 is reached only at the last
// step.
constexpr int PreferredNeighborsSteps = 110;
constexpr int LastRoundWithIncidents = 100;
static_assert(LastRoundWithIncidents >= MissionLimits::MostRounds,
    "The last rounds that a mission may have would be played without their incidents.");
static_assert(static_cast<double>(PreferredNeighborsSteps) / FullRunSteps == MissionLimits::MostOfTheInputs,
    "The bound on a mission's money counts what the longer runs take in, no more and no less.");

/// In each pass every run may take one step, the least advanced first, so that what is scarce gets shared.
void Produce(std::vector<UnitProcessor>& runs, Market& market)
{
    // Holds the value from the start of the pass, and a pointer that stays valid because `runs`
    // does not grow or get reordered during production.
    struct Turn {
        double productionValue;
        UnitProcessor* run;
    };

    // Locked runs count here too: a longer one gives the others more passes to catch up in.
    const int lastPass = runs.empty() ? 0 : std::ranges::max(std::views::transform(runs, &UnitProcessor::MaxSteps));
    // One index serves the whole production, since steps change amounts but not the order of the
    // market.
    const UnitProcessor::Positions positions = PositionsIn(market);
    for (const UnitProcessor& run : runs)
        run.Locate(positions);

    std::vector<Turn> turns;
    bool isMoving = true;
    // A run takes at most one step a pass. A longest run of 110 steps allows 111 passes, so a run
    // of 100 that had to wait for 11 of them can still finish. A pass without a step leaves the
    // market as it was, so the next would fail the same way and the loop ends.
    for (int pass = 0; pass <= lastPass && isMoving; ++pass) {
        turns.clear();
        for (UnitProcessor& run : runs) {
            if (run.HasStepsLeft())
                turns.push_back({run.ProductionValue(), &run});
        }
        // Stable, so that runs at the same value keep the order of the builds, which decides who
        // is served first in the first pass, where all stand at 0. After 10 steps each, a run of
        // 110 stands at about 9.1 and goes before a run of 100, which stands at 10.
        std::ranges::stable_sort(turns, {}, &Turn::productionValue);

        isMoving = false;
        // `|=` does not short-circuit, so the remaining runs still get their turn after one has
        // moved.
        for (const Turn& turn : turns)
            isMoving |= turn.run->ProcessUnitStep(market);
    }
}

/// One sum over all inputs, cut off once. A locked run has none.
Money RevenueOf(std::span<const UnitProcessor> runs)
{
    // Two runs worth 0.6 each give 1 together but 0 when asked for singly, so the revenues by
    // build need not add up to that of the round.
    double revenue = 0;
    for (const UnitProcessor& run : runs) {
        // Money is earned on what a run takes in; its outputs add nothing here.
        for (const UnitAmount& input : run.Inputs())
            revenue += input.Amount * static_cast<double>(input.Unit->ProfitPerUnit());
    }
    return Platform::SaturatingTruncate(revenue);
}

std::vector<UnitAmount> FullInputsOfActiveRuns(const UnitProcessor& run)
{
    return run.IsLocked() ? std::vector<UnitAmount>() : run.InputsWhenProdValueIsFull();
}

double Total(const auto& sums, const Unit& unit)
{
    const auto found = sums.find(unit.Id());
    return found == sums.end() ? 0 : found->second;
}

// Copies the entries, because the span points into a run that the next `Calculate` for its round
// destroys.
std::vector<UnitAmount> Listed(std::span<const UnitAmount> amounts)
{
    return {amounts.begin(), amounts.end()};
}

} // namespace

UnitProcessorCollection::UnitProcessorCollection(UnitProcessor::Factory& unitsProcessedFactory,
    MissionEntities& missionEntities, BuildCollection& buildCollection, Round& round)
    : unitsProcessedFactory(unitsProcessedFactory)
    , missionEntities(missionEntities)
    , buildCollection(buildCollection)
    , round(round)
{
}

void UnitProcessorCollection::Calculate(int roundIndex)
{
    std::vector<UnitProcessor>& runs = unitProcessors[roundIndex];
    // Lets a round be calculated again without its old runs counting twice.
    runs.clear();
    for (const BuildPtr& build : buildCollection.Values()) {
        const bool produces = !build->IsBuilding() && build->Function().ProductionProcess();
        if (!produces || !buildCollection.HasRequiredNeighbors(*build))
            continue;
        const int maxSteps = buildCollection.HasPreferedNeighbors(*build) ? PreferredNeighborsSteps : FullRunSteps;
        // Locked builds get a run as well. It takes no step, but it can be found by build and
        // counts in `GetMaxCapacity`.
        runs.push_back(unitsProcessedFactory.Create(build, maxSteps, roundIndex, build->IsLocked()));
    }

    // Passing the last round with incidents, not the current one, lets a round that is calculated
    // ahead feel its incidents already. The getters pass the current round and so keep them back.
    Market market = GetMarketInputs(roundIndex, LastRoundWithIncidents);
    Produce(runs, market);
    calculatedMarktPerRound[roundIndex] = std::move(market);
}

Market UnitProcessorCollection::GetMarketInputs(int roundIndex, int currentRound) const
{
    // Outside the mission's rounds the units are still listed, with an amount of 0, so that a run
    // can find its units there.
    const bool isPlayed = roundIndex >= 1 && roundIndex <= round.MaxRound();
    Market market;
    for (const auto& unit : missionEntities.Units())
        market.push_back({unit, isPlayed ? static_cast<double>(unit->GetAmount(roundIndex)) : 0});
    if (!isPlayed || roundIndex > currentRound)
        return market;

    const UnitProcessor::Positions positions = PositionsIn(market);
    for (const auto& incident : missionEntities.Incidents()) {
        if (incident->Round() != roundIndex)
            continue;
        // Incidents of the same round and unit add up; one whose unit is not among the mission's
        // units is passed over.
        if (const auto found = positions.find(incident->Unit().Id()); found != positions.end())
            market[found->second].Amount += incident->DemandIncident();
    }
    return market;
}

double UnitProcessorCollection::GetMarketInputs(const Unit& unit, int roundIndex) const
{
    return AmountOf(unit, GetMarketInputs(roundIndex, round.Current()), 0);
}

double UnitProcessorCollection::GetIncidentDemand(const Unit& unit, int roundIndex) const
{
    if (roundIndex > round.Current())
        return 0;
    float demand = 0;
    for (const auto& incident : missionEntities.Incidents()) {
        if (incident->Round() == roundIndex && incident->Unit().Id() == unit.Id())
            demand += static_cast<float>(incident->DemandIncident());
    }
    return demand;
}

// What the runs left of the unit, not just what they put out: a supply of 100 of which 30 is taken
// and to which 5 is added gives 75. A round that was not calculated gives 0.
double UnitProcessorCollection::GetCalculatedMarketOutput(const Unit& unit, int roundIndex) const
{
    const auto market = calculatedMarktPerRound.find(roundIndex);
    return market == calculatedMarktPerRound.end() ? 0 : AmountOf(unit, market->second, 0);
}

Market UnitProcessorCollection::GetCalculatedMarket(int roundIndex) const
{
    const auto market = calculatedMarktPerRound.find(roundIndex);
    return market == calculatedMarktPerRound.end() ? Market() : market->second;
}

std::vector<UnitProcessorCollection::UnitFigures> UnitProcessorCollection::GetUnitFigures(int roundIndex) const
{
    // Both sums are made once for the whole list; asking `GetOutputs` and
    // `GetMaxCapacityOnActiveBuilds` for each unit would walk the runs every time.
    const UnitTotals outputs = LatestSums(roundIndex, &UnitProcessor::Outputs);
    const UnitTotals capacities = LatestSums(roundIndex, FullInputsOfActiveRuns);
    std::vector<UnitFigures> figures;
    for (const UnitAmount& entry : GetMarketInputs(roundIndex, round.Current()))
        figures.push_back({entry.Unit, entry.Amount, Total(outputs, *entry.Unit), Total(capacities, *entry.Unit)});
    return figures;
}

// The span points into the stored runs, so it must not be kept across a `Calculate` for the same
// round.
std::span<const UnitProcessor> UnitProcessorCollection::RunsOf(int roundIndex) const
{
    const auto runs = unitProcessors.find(roundIndex);
    return runs == unitProcessors.end() ? std::span<const UnitProcessor>() : runs->second;
}

const UnitProcessor* UnitProcessorCollection::RunOf(const Build& build, int roundIndex) const
{
    for (const UnitProcessor& run : RunsOf(roundIndex)) {
        // Builds are matched by address, so a copy of a build has no run.
        if (run.Build().get() == &build)
            return &run;
    }
    return nullptr;
}

/// Asks for the round and, for as long as a coming round has no answer, for the one before it.
auto UnitProcessorCollection::Latest(int roundIndex, const auto& answerFor) const
{
    auto answer = answerFor(roundIndex);
    // With round 3 current, a question about round 6 tries 6, 5, 4 and 3 and then gives up. A
    // round that is current or past is asked only once.
    while (!answer && roundIndex > round.Current())
        answer = answerFor(--roundIndex);
    return answer;
}

const UnitProcessor* UnitProcessorCollection::LatestRunOf(const Build& build, int roundIndex) const
{
    return Latest(roundIndex, [&](int asked) { return RunOf(build, asked); });
}

UnitProcessorCollection::UnitTotals UnitProcessorCollection::SumsOf(int roundIndex, const auto& amountsOf) const
{
    UnitTotals sums;
    for (const UnitProcessor& run : RunsOf(roundIndex)) {
        // `std::invoke` accepts both the member functions of a run and free functions such as
        // `FullInputsOfActiveRuns`.
        for (const UnitAmount& entry : std::invoke(amountsOf, run))
            sums[entry.Unit->Id()] += entry.Amount;
    }
    return sums;
}

/// Like `Latest`, unit by unit.
UnitProcessorCollection::UnitTotals UnitProcessorCollection::LatestSums(int roundIndex, const auto& amountsOf) const
{
    UnitTotals sums = SumsOf(roundIndex, amountsOf);
    for (int asked = roundIndex; asked > round.Current();) {
        // `try_emplace` keeps the figure of the later round. With round 3 current and 5 asked,
        // sums of A 10 in round 5, A 7 and B 4 in round 4, and B 9 and C 2 in round 3 give A 10, B
        // 4 and C 2.
        for (const auto& [unit, sum] : SumsOf(--asked, amountsOf))
            sums.try_emplace(unit, sum);
    }
    return sums;
}

double UnitProcessorCollection::LatestSum(const Unit& unit, int roundIndex, const auto& amountsOf) const
{
    return Total(LatestSums(roundIndex, amountsOf), unit);
}

double UnitProcessorCollection::GetCapacity(const Unit& unit, int roundIndex) const
{
    // A run without a step lists no inputs, so for a coming round its units take their figure from
    // an earlier one.
    return LatestSum(unit, roundIndex, &UnitProcessor::Inputs);
}

double UnitProcessorCollection::GetMaxCapacity(const Unit& unit, int roundIndex) const
{
    // Counts locked runs at their full length too, unlike `GetMaxCapacityOnActiveBuilds`.
    return LatestSum(unit, roundIndex, &UnitProcessor::InputsWhenProdValueIsFull);
}

double UnitProcessorCollection::GetMaxCapacityOnActiveBuilds(const Unit& unit, int roundIndex) const
{
    return LatestSum(unit, roundIndex, FullInputsOfActiveRuns);
}

double UnitProcessorCollection::GetOutputs(const Unit& unit, int roundIndex) const
{
    return LatestSum(unit, roundIndex, &UnitProcessor::Outputs);
}

std::vector<UnitAmount> UnitProcessorCollection::GetInputCapacity(const Build& build, int roundIndex) const
{
    const UnitProcessor* run = LatestRunOf(build, roundIndex);
    // The fallback looks for a run, not for amounts: a run that has taken no step gives an empty
    // list, even if an earlier round has figures.
    return run ? Listed(run->Inputs()) : std::vector<UnitAmount>();
}

std::vector<UnitAmount> UnitProcessorCollection::GetOutputCapacity(const Build& build, int roundIndex) const
{
    const UnitProcessor* run = LatestRunOf(build, roundIndex);
    return run ? Listed(run->Outputs()) : std::vector<UnitAmount>();
}

std::vector<UnitAmount> UnitProcessorCollection::GetOutputs(const Build& build, int roundIndex) const
{
    return GetOutputCapacity(build, roundIndex);
}

double UnitProcessorCollection::GetProductionValue(const Build& build, int roundIndex) const
{
    const UnitProcessor* run = RunOf(build, roundIndex);
    return run ? run->ProductionValue() : 0;
}

double UnitProcessorCollection::GetAverageProductionValue(int roundIndex) const
{
    double sum = 0;
    int count = 0;
    for (const UnitProcessor& run : RunsOf(roundIndex)) {
        // Locked runs stand at 0 and would pull the average down: 100 and 50 beside a locked run
        // give 75, not 50.
        if (!run.IsLocked()) {
            sum += run.ProductionValue();
            ++count;
        }
    }
    return count > 0 ? sum / count : 0;
}

Money UnitProcessorCollection::GetProductionRevenue(const Build& build, int roundIndex) const
{
    const UnitProcessor* run = RunOf(build, roundIndex);
    // Treats the one run as a span of length 1, so that it is summed and cut off just as a whole
    // round is.
    return run ? RevenueOf({run, 1}) : 0;
}

Money UnitProcessorCollection::GetProductionRevenue(int roundIndex) const
{
    return RevenueOf(RunsOf(roundIndex));
}

} // namespace Game::Model::States::Function
