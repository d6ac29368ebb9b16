/*
 * Runs one build's production against a market in small steps. The constructor turns the
 * function's inputs and outputs into flows, with an amount per step and a running total per unit.
 * A step first checks the market for the inputs as a whole, then moves inputs and outputs and adds
 * them to the totals. Flows remember where their unit stood in the market; `Locate` can fill that
 * in beforehand, and `PositionIn` verifies it at each use.
 */
#include "simulation/economy/UnitProcessor.h"

#include <optional>

namespace Game::Model::States::Function {

std::size_t PositionOf(const Entities::Unit& unit, std::span<const UnitProcessor::UnitAmount> entries)
{
    const auto idOf = [](const UnitProcessor::UnitAmount& entry) { return entry.Unit->Id(); };
    return std::ranges::find(entries, unit.Id(), idOf) - entries.begin();
}

UnitProcessor::Positions PositionsIn(std::span<const UnitProcessor::UnitAmount> entries)
{
    UnitProcessor::Positions positions;
    for (std::size_t position = 0; position < entries.size(); ++position)
        positions.try_emplace(entries[position].Unit->Id(), position);
    return positions;
}

double AmountOf(const Entities::Unit& unit, std::span<const UnitProcessor::UnitAmount> entries, std::size_t expected)
{
    // `expected` is a hint: past the end or at another unit, it gives way to a search.
    const bool isThere = expected < entries.size() && entries[expected].Unit->Id() == unit.Id();
    const std::size_t position = isThere ? expected : PositionOf(unit, entries);
    return position < entries.size() ? entries[position].Amount : 0;
}

// One flow for each row, one total for each unit: rows of A 200, B 100 and A 50 give flows of 2, 1
// and 0.5 that point to totals 0, 1 and 0, and set `namesAUnitTwice`.
UnitProcessor::Flows::Flows(const std::vector<Entities::UnitAmount>& amounts)
{
    each.reserve(amounts.size());
    totals.reserve(amounts.size());
    for (const Entities::UnitAmount& amount : amounts) {
        const std::size_t total = PositionOf(amount.Unit(), totals);
        const auto unit = amount.UnitWrapper()->GetEntity<Entities::Unit>();
        if (total == totals.size())
            totals.push_back({unit, 0});
        else
            namesAUnitTwice = true;
        each.push_back({unit, static_cast<double>(amount.Amount()) / 100.0, total});
    }
}

std::size_t UnitProcessor::Flow::PositionIn(const Market& market) const
{
    // Compares pointers, which is cheaper than comparing ids. Another object with the same id
    // merely costs the search, which goes by id.
    if (lastPosition >= market.size() || market[lastPosition].Unit != unit) [[unlikely]] {
        lastPosition = PositionOf(*unit, market);
        if (lastPosition == market.size())
            throw Platform::Error("The unit \"" + unit->Name() + "\" is not on the market.");
    }
    return lastPosition;
}

UnitProcessor::UnitProcessor(BuildPtr build, int maxSteps, int round, bool isLocked)
    : build(std::move(build))
    , inputs(Platform::Required(this->build, "build of a run").Function().UnitInputs())
    , outputs(this->build->Function().UnitOutputs())
    , maxSteps(maxSteps)
    , round(round)
    , isLocked(isLocked)
{
}

void UnitProcessor::Locate(const Positions& positions) const
{
    for (const Flows* flows : {&inputs, &outputs}) {
        for (const Flow& flow : flows->each) {
            // A unit without a position keeps its old one, and `PositionIn` sorts it out when the
            // flow is used.
            if (const auto found = positions.find(flow.unit->Id()); found != positions.end())
                flow.lastPosition = found->second;
        }
    }
}

std::vector<UnitProcessor::UnitAmount> UnitProcessor::InputsWhenProdValueIsFull() const
{
    std::vector<UnitAmount> amounts;
    // One entry for each row, so a unit named twice is listed twice. An input of 200 comes to 220
    // over 110 steps.
    for (const Flow& input : inputs.each)
        amounts.push_back({input.unit, input.perStep * maxSteps});
    return amounts;
}

bool UnitProcessor::HasMarktEnoughUnitsForStep(const Market& currentMarkt) const
{
    if (!inputs.namesAUnitTwice)
        return std::ranges::all_of(inputs.each,
            [&](const Flow& input) { return currentMarkt[input.PositionIn(currentMarkt)].Amount >= input.perStep; });

    // What the step leaves of each unit, taken row by row as the step takes it; of a unit named once that is at least
    // nothing exactly where the market holds its amount.
    std::vector<std::optional<double>> left(inputs.totals.size());
    // With 2.25 on the market and rows of 2 and 0.5 for the same unit, each row alone would pass,
    // but -0.25 is left, so the step is refused.
    for (const Flow& input : inputs.each) {
        std::optional<double>& unitLeft = left[input.total];
        if (!unitLeft)
            unitLeft = currentMarkt[input.PositionIn(currentMarkt)].Amount;
        *unitLeft -= input.perStep;
    }
    // Each total stems from at least one row, so no entry is still unset here.
    return std::ranges::all_of(left, [](const std::optional<double>& amount) { return *amount >= 0; });
}

bool UnitProcessor::ProcessUnitStep(Market& currentMarkt)
{
    if (!HasStepsLeft() || !HasMarktEnoughUnitsForStep(currentMarkt))
        return false;

    for (const Flow& input : inputs.each) {
        currentMarkt[input.PositionIn(currentMarkt)].Amount -= input.perStep;
        inputs.totals[input.total].Amount += input.perStep;
    }
    // Outputs reach the market at once, so a run whose turn comes later in the same pass can
    // already take them.
    for (const Flow& output : outputs.each) {
        currentMarkt[output.PositionIn(currentMarkt)].Amount += output.perStep;
        outputs.totals[output.total].Amount += output.perStep;
    }
    ++step;
    return true;
}

} // namespace Game::Model::States::Function
