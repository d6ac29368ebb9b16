#pragma once

#include "mission_data/entities/EntityWrapper.h"
#include "platform/Array.h"
#include "platform/Color.h"

namespace Platform {
struct EnumNames;
}

// The six kinds of entity that describe a mission. Each is made from a plain struct of its fields, and edited by making
// it again:
//
//     UnitFields fields = unit.Fields();
//     fields.name = "Coal";
//     missionEntities.ReplaceEntity(Unit(fields));

namespace Game::Model::Entities {

/// Files tell an absent text from an empty one. The accessors show both as empty.
using Text = std::optional<QString>;

template <class TFields>
class EntityOf : public IEntity, protected TFields {
public:
    EntityOf() = default;
    explicit EntityOf(TFields fields)
        : TFields(std::move(fields))
    {
    }

    Guid Id() const final { return this->id; }
    const TFields& Fields() const { return *this; }

private:
    template <class>
    friend class Platform::Record;
};

struct MapFields {
    Guid id;
    int size = 0;
    int amountDays = 0; ///< The number of rounds.
    std::int64_t startBudget = 0;
    std::int64_t revenueTarget = 0;
    bool hasMasterplan = false;
};

/// The frame of a mission, which has exactly one.
class Map final : public EntityOf<MapFields> {
public:
    using EntityOf::EntityOf;

    int Size() const { return size; }
    int AmountDays() const { return amountDays; }
    std::int64_t StartBudget() const { return startBudget; }
    std::int64_t RevenueTarget() const { return revenueTarget; }
    bool HasMasterplan() const { return hasMasterplan; }

    static void Describe(Platform::Record<Map>& record);
};

struct UnitFields {
    Guid id;
    Text name;
    Text prefix;
    Text suffix;
    std::int64_t profitPerUnit = 0;
    Text fontAwesomeIcon;
    bool hasImpactOnEnvironment = false;
    std::int64_t maxOutput = 0; ///< What the Planet indicator measures the leftovers against.
    Platform::Array<std::int64_t> amount; ///< The demand of each round.
    bool isInTopFive = true;
};

/// A kind of cargo or product on the market.
class Unit final : public EntityOf<UnitFields> {
public:
    using EntityOf::EntityOf;

    QString Name() const { return name.value_or(QString()); }
    QString Prefix() const { return prefix.value_or(QString()); }
    QString Suffix() const { return suffix.value_or(QString()); }
    std::int64_t ProfitPerUnit() const { return profitPerUnit; }
    /// Marked up in red for a unit that harms the environment.
    QString FontAwesomeIcon() const;
    bool HasImpactOnEnvironment() const { return hasImpactOnEnvironment; }
    std::int64_t MaxOutput() const { return maxOutput; }
    const std::vector<std::int64_t>& Amount() const { return amount; }
    bool IsInTopFive() const { return isInTopFive; }

    /// The demand of a round, counted from 1.
    std::int64_t GetAmount(int round) const;

    static void Describe(Platform::Record<Unit>& record);
};

struct GroupFields {
    Guid id;
    Text name;
    Text fontAwesomeIcon;
    Platform::Color color;
    bool isPartOfMasterPlan = false;
};

/// A kind of area of the port.
class Group final : public EntityOf<GroupFields> {
public:
    using EntityOf::EntityOf;

    QString Name() const { return name.value_or(QString()); }
    QString FontAwesomeIcon() const { return fontAwesomeIcon.value_or(QString()); }
    Platform::Color Color() const { return color; }
    bool IsPartOfMasterPlan() const { return isPartOfMasterPlan; }

    static void Describe(Platform::Record<Group>& record);
};

class UnitAmount {
public:
    UnitAmount() = default;
    UnitAmount(Cell<Entities::Unit> unit, std::int64_t amount)
        : unit(std::move(unit))
        , amount(amount)
    {
    }

    const Cell<Entities::Unit>& UnitWrapper() const { return unit; }
    const Entities::Unit& Unit() const { return Platform::Required(unit, "unit of an amount").Entity(); }
    std::int64_t Amount() const { return amount; }

    static void Describe(Platform::Record<UnitAmount>& record);

private:
    Cell<Entities::Unit> unit;
    std::int64_t amount = 0;
};

struct ProductionProcessFields {
    Guid id;
    Text name;
    Platform::Array<UnitAmount> unitInputs;
    Platform::Array<UnitAmount> unitOutputs;
};

/// What a function consumes and produces in a round at capacity 1.
class ProductionProcess final : public EntityOf<ProductionProcessFields> {
public:
    using UnitAmount = Entities::UnitAmount;
    using EntityOf::EntityOf;

    QString Name() const { return name.value_or(QString()); }
    const std::vector<UnitAmount>& UnitInputs() const { return unitInputs; }
    const std::vector<UnitAmount>& UnitOutputs() const { return unitOutputs; }

    static void Describe(Platform::Record<ProductionProcess>& record);

private:
    Text fontAwesomeIcon; ///< Only still a key of the file.
};

enum class ContractTypes { No, Once, Multiple };
Platform::EnumNames NamesOf(ContractTypes);

struct FunctionFields {
    Guid id;
    Text name;
    Text description;
    int tileSize = 0;
    Platform::Color color;
    Text fontAwesomeIcon;
    Cell<Group> group;
    ContractTypes contractType = ContractTypes::No;
    Cell<ProductionProcess> productionProcess; ///< Null for a function that produces nothing.
    double capacityOfProductionProcess = 0;
    int preparationCost = 0;
    int costToRemove = 0;
    int rentPerRound = 0;
    Platform::Array<Cell<Group>> requiredFunctions; ///< Groups that must stand somewhere on the board.
    Platform::Array<Cell<Group>> preferredNeighbors;
    Platform::Array<Cell<Group>> requiredNeighbors;
};

/// A port function that can be placed on the board.
class Function final : public EntityOf<FunctionFields> {
public:
    using ContractTypes = Entities::ContractTypes;
    using EntityOf::EntityOf;

    QString Name() const { return name.value_or(QString()); }
    QString Description() const { return description.value_or(QString()); }
    int TileSize() const { return tileSize; }
    Platform::Color Color() const { return color; }
    QString FontAwesomeIcon() const { return fontAwesomeIcon.value_or(QString()); }
    const Entities::Group& Group() const { return Platform::Required(group, "group of a function").Entity(); }

    ContractTypes ContractType() const { return contractType; }
    bool HasContract() const { return contractType != ContractTypes::No; }
    int PreparationCost() const { return preparationCost; }
    int CostToRemove() const { return costToRemove; }
    int RentPerRound() const { return rentPerRound; }

    /// Null for a function that produces nothing.
    const Entities::ProductionProcess* ProductionProcess() const;
    double CapacityOfProductionProcess() const { return capacityOfProductionProcess; }
    /// The amounts of the process times the capacity, worked out at each call.
    std::vector<UnitAmount> UnitInputs() const;
    std::vector<UnitAmount> UnitOutputs() const;

    EntityList<Entities::Group> RequiredGroups() const { return EntitiesIn(requiredFunctions); }
    EntityList<Entities::Group> PreferredNeighbors() const { return EntitiesIn(preferredNeighbors); }
    EntityList<Entities::Group> RequiredNeighbors() const { return EntitiesIn(requiredNeighbors); }

    static void Describe(Platform::Record<Function>& record);
};

struct IncidentFields {
    Guid id;
    int round = 0;
    Cell<Unit> unit;
    Text description;
    int demandIncident = 0;
};

/// Something that happens to one unit in one round.
class Incident final : public EntityOf<IncidentFields> {
public:
    using EntityOf::EntityOf;

    int Round() const { return round; }
    const Entities::Unit& Unit() const { return Platform::Required(unit, "unit of an incident").Entity(); }
    QString Description() const { return description.value_or(QString()); }
    int DemandIncident() const { return demandIncident; }

    static void Describe(Platform::Record<Incident>& record);

private:
    int capacityIncident = 0; ///< Only still a key of the file.
};

} // namespace Game::Model::Entities
