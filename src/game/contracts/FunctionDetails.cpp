/*
 * Turns a function's definition, or a build of it in the current round, into texts, colors and
 * rows that are ready to show. Both SetDetails overloads go through SetDefinition first, which
 * fills what an offer and a build have in common and works out the lock. They then set the unit
 * rows and the money lines, and emit changed last, so listeners read a complete state. The result
 * is a snapshot: after builds or the round change, SetDetails has to be called again.
 */
#include "game/contracts/FunctionDetails.h"

#include "game/board/Colors.h"
#include "game/hud/Texts.h"
#include "platform/Saturating.h"
#include "simulation/rounds/KPIHelper.h"

namespace Game::Construction {
namespace {

using namespace Model::Entities;
using Model::KPIHelper;
using Model::Money;
using Platform::SaturatingTruncate;
using Line = Model::UnitProcessor::UnitAmount;

// Raises the greatest revenue of a build with preferred neighbors: 1000 becomes 1100.
constexpr double PreferredNeighborFactor = 1.1;

std::vector<ContractGroup> GroupItems(const EntityList<Group>& groups)
{
    std::vector<ContractGroup> items;
    for (const auto& group : groups)
        items.push_back({group->Name(), group->FontAwesomeIcon(), ToColor(group->Color())});
    return items;
}

/// The units of the definition in its order: with its own amounts, or with those of a run.
template <class MakeItem>
std::vector<ContractUnit> UnitItems(
    const std::vector<UnitAmount>& definition, const std::vector<Line>* run, MakeItem make)
{
    // A null run stands for an offer, which shows the definition's own amounts.
    std::vector<ContractUnit> items;
    for (const UnitAmount& defined : definition) {
        double amount = static_cast<double>(defined.Amount());
        if (run) {
            // A position at or past the end means that the run has no line for this unit. Its row
            // then stays and shows 0, so a build lists the same units as the offer.
            const std::size_t position = Model::States::Function::PositionOf(defined.Unit(), *run);
            amount = position < run->size() ? (*run)[position].Amount : 0;
        }
        // PlanetItem returns nothing for a unit without impact, and that unit gets no row.
        if (const std::optional<ContractUnit> item = make(defined.Unit(), amount))
            items.push_back(*item);
    }
    return items;
}

QString AmountText(const Unit& unit, std::int64_t amount)
{
    return QString("%1 %2 %3").arg(unit.Prefix(), Texts::Grouped(amount), unit.Suffix());
}

QString AmountText(const Unit& unit, double amount)
{
    // Rounds to the nearest whole number before the conversion, with ties going to the even one by
    // default: 2.6 shows as 3, 2.5 as 2.
    return AmountText(unit, SaturatingTruncate(std::nearbyint(amount)));
}

ContractUnit PlainItem(const Unit& unit, double amount)
{
    return {unit.FontAwesomeIcon(), unit.Name(), AmountText(unit, amount), unit.HasImpactOnEnvironment()};
}

ContractUnit ProfitItem(const Unit& unit, double amount)
{
    // Computed from the unrounded amount, so the two figures of a row need not multiply out: 2.6
    // units at 100 each show as 3 units and a profit of 260.
    const Money profit = SaturatingTruncate(amount * static_cast<double>(unit.ProfitPerUnit()));
    return {unit.FontAwesomeIcon(), AmountText(unit, amount) + u' ' + unit.Name(), KPIHelper::FormatMoney(profit)};
}

std::optional<ContractUnit> PlanetItem(const Unit& unit, double amount)
{
    if (!unit.HasImpactOnEnvironment())
        return std::nullopt;
    // The sign of the limit picks the word: 50 is a ceiling and reads "max", while -20 or 0 is a
    // floor and reads "min".
    const QString limit = (unit.MaxOutput() > 0 ? "max " : "min ") + AmountText(unit, unit.MaxOutput());
    return ContractUnit{
        unit.FontAwesomeIcon(), AmountText(unit, amount) + u' ' + unit.Name(), limit + u' ' + unit.Name()};
}

Money GetMaxRevenue(const Function& function)
{
    // Earnings hang on the inputs, not the outputs: 10 units at 20 and 5 at 30 give 200 + 150 =
    // 350. A function without inputs yields 0.
    Money revenue = 0;
    for (const UnitAmount& input : function.UnitInputs()) {
        const double earned = static_cast<double>(input.Amount()) * static_cast<double>(input.Unit().ProfitPerUnit());
        revenue = Platform::SaturatingAdd(revenue, SaturatingTruncate(earned));
    }
    return revenue;
}

QString MoneyLines(const Function& function, Money revenue, Money maxRevenue)
{
    QStringList lines;
    // The lines carry no labels, so their order is all that tells them apart. The Money casts give
    // the braced list the single element type it needs.
    for (const Money amount : {Money(function.RentPerRound()), revenue, maxRevenue, Money(function.CostToRemove())})
        lines << KPIHelper::FormatMoney(amount);
    return lines.join(u'\n');
}

} // namespace

// Keeps references only, so the two collections and the round must outlive this object.
FunctionDetails::FunctionDetails(Model::BuildCollection& buildCollection,
    Model::UnitProcessorCollection& unitProcessorCollection, Model::Round& round)
    : buildCollection(buildCollection)
    , unitProcessorCollection(unitProcessorCollection)
    , round(round)
{
}

void FunctionDetails::SetDetails(const Function& function)
{
    SetDefinition(function, false);
    inputs.Set(UnitItems(function.UnitInputs(), nullptr, PlainItem));
    outputs.Set(UnitItems(function.UnitOutputs(), nullptr, PlainItem));
    profits.Set(UnitItems(function.UnitInputs(), nullptr, ProfitItem));
    planets.Set(UnitItems(function.UnitOutputs(), nullptr, PlanetItem));
    // Nothing runs yet, so revenue is 0, and the maximum leaves out the neighbor bonus.
    moneyStuff = MoneyLines(function, 0, GetMaxRevenue(function));
    Q_EMIT changed();
}

void FunctionDetails::SetDetails(const Model::Build& build)
{
    const Function& function = build.Function();
    // Read once, so that all figures below belong to the same round.
    const int current = round.Current();
    SetDefinition(function, true);

    const std::vector<Line> taken = unitProcessorCollection.GetInputCapacity(build, current);
    const std::vector<Line> given = unitProcessorCollection.GetOutputCapacity(build, current);
    // Planet rows use the outputs of the round while the output rows use capacity, so the same
    // unit can show different amounts in the two.
    const std::vector<Line> emitted = unitProcessorCollection.GetOutputs(build, current);
    inputs.Set(UnitItems(function.UnitInputs(), &taken, PlainItem));
    outputs.Set(UnitItems(function.UnitOutputs(), &given, PlainItem));
    profits.Set(UnitItems(function.UnitInputs(), &taken, ProfitItem));
    planets.Set(UnitItems(function.UnitOutputs(), &emitted, PlanetItem));

    procent = Texts::Grouped(unitProcessorCollection.GetProductionValue(build, current)) + u'%';
    hasPreferredNeighbors = buildCollection.HasPreferedNeighbors(build);
    // Needs hasPreferredNeighbors from the line above. The product is cut to whole money: 1005
    // becomes 1105.5 and then 1105.
    Money maxRevenue = GetMaxRevenue(function);
    if (hasPreferredNeighbors)
        maxRevenue = SaturatingTruncate(static_cast<double>(maxRevenue) * PreferredNeighborFactor);
    moneyStuff = MoneyLines(function, unitProcessorCollection.GetProductionRevenue(build, current), maxRevenue);
    Q_EMIT changed();
}

void FunctionDetails::SetDefinition(const Function& function, bool isPlaced)
{
    selected = isPlaced;
    functionName = function.Name();
    functionTypeName = function.Group().Name();
    description = function.Description();
    tileIcon = function.FontAwesomeIcon();
    tileContent = ToColor(function.Color());
    amountTiles = function.TileSize();
    buildCost = KPIHelper::FormatMoney(function.PreparationCost());
    removeCost = KPIHelper::FormatMoney(function.CostToRemove());
    hasProduction = function.ProductionProcess() != nullptr;
    // Without rent the mark is empty; the 1 merely asks for the positive form.
    rentMark = function.RentPerRound() > 0 ? KPIHelper::Format(1, KPIHelper::KPI::Profit) : QString();
    requiredGroups.Set(GroupItems(function.RequiredGroups()));
    requiredNeighbors.Set(GroupItems(function.RequiredNeighbors()));
    preferredNeighbors.Set(GroupItems(function.PreferredNeighbors()));

    // A copy, because the groups that are already in the port are erased from it.
    EntityList<Group> missing = function.RequiredGroups();
    std::erase_if(missing, [&](const auto& group) { return buildCollection.Contains(*group); });
    // An offer passes true here, just as Groups::IsUnlocked does, so the details and the offer
    // buttons agree on the lock.
    locked = !buildCollection.IsFunctionUnlocked(function, !isPlaced);
    // The object is reused, so an old reason must be cleared. If Quay and Rail are required and
    // only Quay is there, the text names Rail; if nothing is missing, the lock is put down to the
    // limit of one.
    if (!locked)
        lockReason.clear();
    else
        lockReason = missing.empty() ? "The port can have only one." : "The port first needs " + NamesOf(missing) + ".";
}

QString NamesOf(const EntityList<Group>& groups)
{
    QStringList names;
    for (const auto& group : groups)
        names << group->Name();
    // Taking the last name off first covers the short lists: none gives an empty text, one gives
    // just its name, two give "Quay and Rail".
    const QString last = names.isEmpty() ? QString() : names.takeLast();
    return names.isEmpty() ? last : names.join(", ") + " and " + last;
}

} // namespace Game::Construction
