#include "mission_data/file/MissionLimits.h"

#include "mission_data/board/BoardExtent.h"
#include "players/custom_missions/CustomMission.h"

#include <map>
#include <unordered_set>

namespace Game::Model {
namespace {

using namespace MissionLimits;
using namespace Entities;

[[noreturn]] void Refuse(const QString& reason)
{
    throw UnfitMission(reason);
}

QString Quoted(const QString& name)
{
    constexpr qsizetype LongestQuote = 40;
    return u'"' + (name.size() > LongestQuote ? name.left(LongestQuote) + "..." : name) + u'"';
}

void CheckCount(qsizetype count, qsizetype most, const QString& what)
{
    if (count > most)
        Refuse(QString("It has %1 %2, more than %3.").arg(count).arg(what).arg(most));
}

void CheckText(const Text& text, const QString& what)
{
    if (text && text->size() > LongestText)
        Refuse(QString("%1 has %2 characters, more than %3.").arg(what).arg(text->size()).arg(LongestText));
}

void CheckAmount(std::int64_t amount, const QString& what)
{
    if (amount < -LargestAmount || amount > LargestAmount)
        Refuse(QString("%1 is %2, not between -%3 and %3.").arg(what).arg(amount).arg(LargestAmount));
}

void CheckMap(const WrapperCollection& entities)
{
    // The first map is the mission's; another is carried along unused.
    const auto maps = entities.GetEntityWrappersOfType<Entities::Map>();
    if (maps.empty())
        Refuse("It has no map.");
    const Entities::Map& map = maps.front()->Entity();
    if (map.Size() < 1 || map.Size() > LargestMapSize)
        Refuse(QString("The size of the map is %1, not 1 to %2.").arg(map.Size()).arg(LargestMapSize));
    if (map.AmountDays() < 1)
        Refuse("It has no rounds.");
    CheckCount(map.AmountDays(), MostRounds, "rounds");
    CheckAmount(map.StartBudget(), "The start budget");
    CheckAmount(map.RevenueTarget(), "The revenue target");
}

void CheckUnit(const Unit& unit)
{
    const QString what = "The unit " + Quoted(unit.Name());
    for (const Text& text :
        {unit.Fields().name, unit.Fields().prefix, unit.Fields().suffix, unit.Fields().fontAwesomeIcon})
        CheckText(text, what);
    CheckAmount(unit.ProfitPerUnit(), "The profit per unit of " + Quoted(unit.Name()));
    CheckAmount(unit.MaxOutput(), "The maximum output of " + Quoted(unit.Name()));
    CheckCount(std::ssize(unit.Amount()), MostDemands, "demands for " + Quoted(unit.Name()));
    for (const std::int64_t demand : unit.Amount())
        CheckAmount(demand, "A demand for " + Quoted(unit.Name()));
}

void CheckProcess(const ProductionProcess& process)
{
    const QString what = "The process " + Quoted(process.Name());
    CheckText(process.Fields().name, what);
    for (const auto* amounts : {&process.UnitInputs(), &process.UnitOutputs()}) {
        CheckCount(std::ssize(*amounts), MostEntries, "amounts in " + Quoted(process.Name()));
        for (const UnitAmount& amount : *amounts)
            CheckAmount(amount.Amount(), "An amount of " + Quoted(process.Name()));
    }
}

void CheckFunction(const Function& function)
{
    const QString what = "The function " + Quoted(function.Name());
    for (const Text& text : {function.Fields().name, function.Fields().description, function.Fields().fontAwesomeIcon})
        CheckText(text, what);
    const double capacity = function.CapacityOfProductionProcess();
    if (!(std::abs(capacity) <= LargestCapacity))
        Refuse(QString("The capacity of %1 is %2, not between -%3 and %3.")
                   .arg(Quoted(function.Name()), QString::number(capacity, 'g', 15),
                       QString::number(LargestCapacity, 'f', 0)));
    const FunctionFields& fields = function.Fields();
    for (const auto* groups : {&fields.requiredFunctions, &fields.preferredNeighbors, &fields.requiredNeighbors})
        CheckCount(std::ssize(*groups), MostEntries, "groups named by " + Quoted(function.Name()));
}

void CheckEntities(const WrapperCollection& entities)
{
    const auto units = entities.GetEntitiesOfType<Unit>();
    const auto groups = entities.GetEntitiesOfType<Group>();
    const auto processes = entities.GetEntitiesOfType<ProductionProcess>();
    const auto functions = entities.GetEntitiesOfType<Function>();
    const auto incidents = entities.GetEntitiesOfType<Incident>();
    CheckCount(std::ssize(units), MostOfAKind, "units");
    CheckCount(std::ssize(groups), MostOfAKind, "groups");
    CheckCount(std::ssize(processes), MostOfAKind, "processes");
    CheckCount(std::ssize(functions), MostOfAKind, "functions");
    CheckCount(std::ssize(incidents), MostOfAKind, "incidents");

    for (const auto& unit : units)
        CheckUnit(*unit);
    for (const auto& group : groups) {
        CheckText(group->Fields().name, "The group " + Quoted(group->Name()));
        CheckText(group->Fields().fontAwesomeIcon, "The group " + Quoted(group->Name()));
    }
    for (const auto& process : processes)
        CheckProcess(*process);
    for (const auto& function : functions)
        CheckFunction(*function);
    for (const auto& incident : incidents)
        CheckText(incident->Fields().description, "An incident");
}

/// What a sum of money holds; a sum that would pass it stops there.
constexpr double LargestSum = 0x1p63;
/// Near `LargestSum` a sum in doubles passes over a term of less than 2^9, here and in the rounds as the game plays
/// them; so a balance that comes this close to it counts as past it. It leaves room for 2^20 such terms, ten times
/// as many as this sum adds over the rounds and units of a mission.
constexpr double SumMargin = 0x1p-34 * LargestSum;

QString MoneyText(double money)
{
    return QString::number(money, 'g', 4);
}

std::int64_t ActiveHexesOn(int size)
{
    std::int64_t active = 0;
    for (int q = 1 - size; q < size; ++q) {
        for (int r = 1 - size; r < size; ++r)
            active += HexagonalGrid::BoardExtent::IsActive(HexagonalGrid::Coordinates(q, r), size) ? 1 : 0;
    }
    return active;
}

/// What one build of the function could make in a round if the market held all it takes, as its details show it.
void CheckWhatABuildMakes(const Function& function)
{
    double made = 0;
    for (const UnitAmount& input : function.UnitInputs())
        made += std::abs(static_cast<double>(input.Amount()) * static_cast<double>(input.Unit().ProfitPerUnit()));
    if (made * MostOfTheInputs >= LargestSum)
        Refuse(QString("A build of %1 could make %2 a round, more than a sum of money holds.")
                   .arg(Quoted(function.Name()), MoneyText(made * MostOfTheInputs)));
}

/// The most that the runs of a round could take in, give out or pay, unit by unit.
struct MostOfARound {
    std::map<Guid, double> taken; ///< Of positive inputs, which the market must hold.
    std::map<Guid, double> given; ///< Positive outputs, and negative inputs, which add to the market.
    std::map<Guid, double> owed; ///< Negative inputs, which the market need not hold.
    double rent = 0;

    /// Adds `builds` runs of the function.
    void Add(const Function& function, double builds)
    {
        const double runs = builds * MostOfTheInputs;
        for (const UnitAmount& input : function.UnitInputs()) {
            const double amount = static_cast<double>(input.Amount()) * runs;
            (amount >= 0 ? taken : owed)[input.Unit().Id()] += std::abs(amount);
            if (amount < 0)
                given[input.Unit().Id()] -= amount;
        }
        for (const UnitAmount& output : function.UnitOutputs())
            given[output.Unit().Id()] += std::max(0.0, static_cast<double>(output.Amount()) * runs);
        if (function.HasContract())
            rent += std::abs(static_cast<double>(function.RentPerRound())) * builds;
    }

    /// Each amount becomes the larger of the two.
    void Widen(const MostOfARound& other)
    {
        for (const auto& [mine, others] :
            {std::pair{&taken, &other.taken}, std::pair{&given, &other.given}, std::pair{&owed, &other.owed}}) {
            for (const auto& [unit, amount] : *others)
                (*mine)[unit] = std::max((*mine)[unit], amount);
        }
        rent = std::max(rent, other.rent);
    }
};

double Of(const std::map<Guid, double>& amounts, const Guid& unit)
{
    const auto found = amounts.find(unit);
    return found == amounts.end() ? 0 : found->second;
}

/// The runs of a round are those of the mission's own builds and of the builds that the player may place: these stand
/// on the map's hexes only, one a hex, and each covers as many as its function's tile size. A run takes a unit in only
/// while the market holds it, which holds the round's demand and what the runs give out. Over all rounds, with the
/// start budget and the rent, what the builds could make must fit in a sum of money, so that no balance, revenue or
/// indicator is cut off.
void CheckWhatBuildsMake(const DataSerializeHelper::SerializeContainer& mission, const Entities::Map& map)
{
    const WrapperCollection& entities = mission.WrapperCollection();
    const auto functions = entities.GetEntitiesOfType<Function>();
    for (const auto& function : functions)
        CheckWhatABuildMakes(*function);

    MostOfARound most;
    for (const auto& build : mission.BuildCollection().Values())
        most.Add(build->Function(), 1);
    // Each unit at the function that takes or gives the most of it a hex; so no choice of builds gets past it.
    const auto hexes = static_cast<double>(ActiveHexesOn(map.Size()));
    MostOfARound placed;
    for (const auto& function : functions) {
        if (!function->HasContract() || function->TileSize() < 1)
            continue;
        MostOfARound one;
        one.Add(*function, hexes / function->TileSize());
        placed.Widen(one);
    }

    const auto units = entities.GetEntitiesOfType<Unit>();
    std::map<std::pair<Guid, int>, double> struck;
    for (const auto& incident : entities.GetEntitiesOfType<Incident>()) {
        if (incident->Fields().unit)
            struck[{incident->Unit().Id(), incident->Round()}] += incident->DemandIncident();
    }
    double balance = std::abs(static_cast<double>(map.StartBudget()));
    for (int round = 1; round <= map.AmountDays(); ++round) {
        balance += most.rent + placed.rent;
        for (const auto& unit : units) {
            const Guid& id = unit->Id();
            double supply = round <= std::ssize(unit->Amount()) ? static_cast<double>(unit->GetAmount(round)) : 0;
            if (const auto found = struck.find({id, round}); found != struck.end())
                supply += found->second;
            supply = std::max(0.0, supply) + Of(most.given, id) + Of(placed.given, id);
            const double taken =
                std::min(supply, Of(most.taken, id) + Of(placed.taken, id)) + Of(most.owed, id) + Of(placed.owed, id);
            balance += taken * std::abs(static_cast<double>(unit->ProfitPerUnit()));
        }
    }
    if (balance >= LargestSum - SumMargin)
        Refuse(QString("With its builds it could reach a balance of %1 in %2, more than a sum of money holds.")
                   .arg(MoneyText(balance))
                   .arg(map.AmountDays() == 1 ? QString("1 round") : QString("%1 rounds").arg(map.AmountDays())));
}

/// Every hex holds at most one build, as the board shows it.
void CheckBuilds(const DataSerializeHelper::SerializeContainer& mission, int size)
{
    const auto& builds = mission.BuildCollection().Values();
    CheckCount(std::ssize(builds), MostBuilds, "builds");
    CheckCount(std::ssize(mission.ContractCollection().Values()), MostContracts, "contracts");
    std::unordered_set<HexagonalGrid::Coordinates> taken;
    for (const auto& build : builds) {
        for (const HexagonalGrid::Coordinates hex : build->Assigned()) {
            const QString where = QString("at %1, %2.").arg(hex.Q()).arg(hex.R());
            if (!HexagonalGrid::BoardExtent::IsOnBoard(hex, size))
                Refuse("A build of " + Quoted(build->Function().Name()) + " lies outside the map, " + where);
            if (!taken.insert(hex).second)
                Refuse("Two builds lie on one hex, " + where);
        }
    }
}

} // namespace

void CheckDataLength(const QString& data)
{
    if (data.size() > LongestData)
        Refuse(QString("Its data has %1 characters, more than %2.").arg(data.size()).arg(LongestData));
}

void CheckMission(const DataSerializeHelper::SerializeContainer& mission)
{
    const WrapperCollection& entities = mission.WrapperCollection();
    CheckMap(entities);
    const Entities::Map& map = entities.GetFirstEntityOfType<Entities::Map>();
    CheckEntities(entities);
    CheckBuilds(mission, map.Size());
    CheckWhatBuildsMake(mission, map);
}

void CheckDemands(const Entities::WrapperCollection& entities)
{
    const int rounds = entities.GetFirstEntityOfType<Entities::Map>().AmountDays();
    for (const auto& unit : entities.GetEntitiesOfType<Unit>()) {
        if (std::ssize(unit->Amount()) < rounds)
            Refuse(QString("The unit %1 has no demand for round %2.")
                       .arg(Quoted(unit->Name()))
                       .arg(unit->Amount().size() + 1));
    }
}

void CheckMissionName(const Corvane::Framework::CustomMission& mission)
{
    CheckText(mission.Name(), "The name of the mission");
}

void CheckCustomMission(const Corvane::Framework::CustomMission& mission)
{
    CheckMissionName(mission);
    CheckCount(std::ssize(mission.State()->objectives), MostObjectives, "objectives");
}

} // namespace Game::Model
