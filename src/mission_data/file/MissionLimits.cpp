#include "mission_data/file/MissionLimits.h"

#include "mission_data/board/BoardExtent.h"
#include "players/custom_missions/CustomMission.h"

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
    CheckCount(std::ssize(unit.Amount()), MostRounds, "demands for " + Quoted(unit.Name()));
    for (const std::int64_t demand : unit.Amount())
        CheckAmount(demand, "A demand for " + Quoted(unit.Name()));
}

void CheckProcess(const ProductionProcess& process)
{
    const QString what = "The process " + Quoted(process.Name());
    CheckText(process.Fields().name, what);
    for (const auto* amounts : {&process.UnitInputs(), &process.UnitOutputs()}) {
        CheckCount(std::ssize(*amounts), MostOfAKind, "amounts in " + Quoted(process.Name()));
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
        CheckCount(std::ssize(*groups), MostOfAKind, "groups named by " + Quoted(function.Name()));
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

/// Builds stand one on a hex, and the board's hexes lie within its own radius or that of the surround.
std::int64_t MostBuildsOn(int size)
{
    const std::int64_t radius = std::max(size - 1, HexagonalGrid::BoardExtent::SurroundRadius);
    return 3 * radius * (radius + 1) + 1;
}

void CheckRoundMoney(double money, const QString& what)
{
    if (money > LargestRoundMoney)
        Refuse(QString("%1 %2, more than %3 a round.")
                   .arg(what, QString::number(money, 'g', 4), QString::number(LargestRoundMoney, 'f', 0)));
}

/// A build takes in at most its inputs, or a tenth more beside its preferred neighbours, and earns on what it takes.
void CheckWhatBuildsMake(const WrapperCollection& entities, int size)
{
    constexpr double MostOfTheInputs = 1.1;
    const auto builds = static_cast<double>(MostBuildsOn(size));
    for (const auto& function : entities.GetEntitiesOfType<Function>()) {
        double made = 0;
        for (const UnitAmount& input : function->UnitInputs())
            made += std::abs(static_cast<double>(input.Amount())) * MostOfTheInputs
                * std::abs(static_cast<double>(input.Unit().ProfitPerUnit()));
        CheckRoundMoney(made * builds, QString("%1 builds of %2 could make").arg(builds).arg(Quoted(function->Name())));
    }
}

void CheckWhatDemandIsWorth(const WrapperCollection& entities, int rounds)
{
    std::vector<double> worth(rounds);
    for (const auto& unit : entities.GetEntitiesOfType<Unit>()) {
        const auto profit = std::abs(static_cast<double>(unit->ProfitPerUnit()));
        for (int round = 0; round < std::min<qsizetype>(rounds, std::ssize(unit->Amount())); ++round)
            worth[round] += std::abs(static_cast<double>(unit->Amount()[round])) * profit;
    }
    for (int round = 0; round < rounds; ++round)
        CheckRoundMoney(worth[round], QString("The demand of round %1 is worth").arg(round + 1));
}

/// Every hex holds at most one build, as the board shows it.
void CheckBuilds(const DataSerializeHelper::SerializeContainer& mission, int size)
{
    const auto& builds = mission.BuildCollection().Values();
    CheckCount(std::ssize(builds), MostBuilds, "builds");
    CheckCount(std::ssize(mission.ContractCollection().Values()), MostBuilds, "contracts");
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
    CheckWhatBuildsMake(entities, map.Size());
    CheckWhatDemandIsWorth(entities, map.AmountDays());
    CheckBuilds(mission, map.Size());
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

void CheckCustomMission(const Corvane::Framework::CustomMission& mission)
{
    CheckText(mission.Name(), "The name of the mission");
    CheckCount(std::ssize(mission.State()->objectives), MostRounds, "objectives");
}

} // namespace Game::Model
