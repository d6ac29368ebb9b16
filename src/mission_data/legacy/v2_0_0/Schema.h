/*
 * Describes the 2.0.0 schema, in which a function itself holds its group, icon and contract type
 * and points to a production process with units as inputs and outputs. Map, Unit and Group are
 * plain classes, while ProductionProcess and Function take the schema as S for their references.
 * Schema hides the older aliases with these and names in EntityClasses the six classes that a
 * mission may contain. Lifting needs a random generator, unlike in the versions before.
 */
#pragma once

#include "mission_data/legacy/v1_1_1/Schema.h"
#include "platform/Environment.h"

// The schema of game versions from 2.0.0 to below 2.1.3. Production processes have replaced function types and all that
// hung on them; the rules of a function still name functions, where the current schema names groups.

namespace Game::Model::Entities::v2_0_0 {

using namespace Legacy;

struct Map : v0_0_16::Map<int> {
    bool hasMasterplan = false;

    static void Describe(Record<Map>& record)
    {
        record.Inherit<v0_0_16::Map<int>>().Field("hasMasterplan", &Map::hasMasterplan);
    }
};

struct Unit : UnitValues {
    // The string in Describe has the same spelling and belongs to the stored form, so the two
    // cannot be respelled freely. ProfitPerUnit gives callers a name that does not depend on it.
    int porfitPerUnit = 0;
    bool hasImpactOnEnvironment = false;

    int ProfitPerUnit() const { return porfitPerUnit; }

    static void Describe(Record<Unit>& record)
    {
        // Starts from Entity and names the inherited members itself, so that porfitPerUnit can
        // stand between name and fontAwesomeIcon.
        record.Inherit<Entity>()
            .Field("name", &Unit::name)
            .Field("porfitPerUnit", &Unit::porfitPerUnit)
            .Field("fontAwesomeIcon", &Unit::fontAwesomeIcon)
            .Field("hasImpactOnEnvironment", &Unit::hasImpactOnEnvironment)
            .Field("amount", &Unit::amount);
    }
};

struct Group : Labelled {
    // Starts with all four channels at 0, alpha included, so a group without a colour of its own
    // is fully transparent.
    Platform::Color color;
    bool isPartOfMasterPlan = false;

    static void Describe(Record<Group>& record)
    {
        record.Inherit<Labelled>()
            .Field("color", &Group::color)
            .Field("isPartOfMasterPlan", &Group::isPartOfMasterPlan);
    }
};

using UnitAmounts = Platform::OrderedMap<const Unit*, int>;

/// Units and their amounts pair up by position, as far as the shorter list reaches.
template <class S>
struct ProductionProcess : Labelled {
    // All four lists start absent. The two dictionaries require both of their lists, so a process
    // without inputs or outputs needs empty lists, as the lifter gives it.
    Refs<S, Unit> unitInputs;
    std::optional<Platform::Array<int>> unitInputAmounts;
    Refs<S, Unit> unitOutputs;
    std::optional<Platform::Array<int>> unitOutputAmounts;

    // Builds a new map on each call. Its keys are plain pointers to the units, so it must not be
    // used after they are gone.
    UnitAmounts UnitInputDict() const { return Paired(unitInputs, unitInputAmounts); }
    UnitAmounts UnitOutputDict() const { return Paired(unitOutputs, unitOutputAmounts); }

    static void Describe(Record<ProductionProcess>& record)
    {
        record.template Inherit<Labelled>()
            .Field("unitInputs", &ProductionProcess::unitInputs)
            .Field("unitInputAmounts", &ProductionProcess::unitInputAmounts)
            .Field("unitOutputs", &ProductionProcess::unitOutputs)
            .Field("unitOutputAmounts", &ProductionProcess::unitOutputAmounts);
    }

private:
    static UnitAmounts Paired(const Refs<S, Unit>& units, const std::optional<Platform::Array<int>>& amountList)
    {
        // An absent list is an error, while an empty one gives no pairs.
        const auto& amounts = Required(amountList, "amounts in a production process");
        UnitAmounts pairs;
        for (const auto& reference : Required(units, "units in a production process")) {
            const Unit& unit = *reference;
            // The number of pairs doubles as the position, since each earlier round added exactly
            // one. Units A, B, C with amounts 10, 5 give A 10 and B 5; C finds no amount and is
            // passed over. A, A with 10, 5 throws at the second A. A repeat beyond the last amount
            // goes unnoticed, because TryAdd is then not called, and surplus amounts are ignored.
            if (pairs.size() < amounts.size() && !pairs.TryAdd(&unit, amounts[pairs.size()]))
                throw Platform::Error("A production process names a unit twice.");
        }
        return pairs;
    }
};

// Refers to other functions through the same S, so its rules point to functions of the same
// schema.
template <class S>
struct Function : Labelled {
    Text description;
    int tileSize = 0;
    Platform::Color color;
    Ref<S, Group> group;
    ContractTypes contractType = ContractTypes::No;
    Ref<S, ProductionProcess<S>> productionProcess;
    int capacityOfProductionProcess = 0;
    int preparationCost = 0;
    int costToRemove = 0;
    int rentPerRound = 0;
    // These three lists start empty instead of absent. The lifter sets none of them, so a lifted
    // function has no rules but still has its lists.
    Refs<S, Function> requiredFunctions{std::in_place};
    Refs<S, Function> preferredNeighbors{std::in_place};
    Refs<S, Function> requiredNeighbors{std::in_place};

    // Any type other than No counts as a contract.
    bool HasContract() const { return contractType != ContractTypes::No; }

    static void Describe(Record<Function>& record)
    {
        // Inherits only the description of Entity, not that of Labelled, because name and
        // fontAwesomeIcon stand apart here, with three other fields between them.
        record.template Inherit<Entity>()
            .Field("name", &Function::name)
            .Field("description", &Function::description)
            .Field("tileSize", &Function::tileSize)
            .Field("color", &Function::color)
            .Field("fontAwesomeIcon", &Function::fontAwesomeIcon)
            .Field("group", &Function::group)
            .Field("contractType", &Function::contractType)
            .Field("productionProcess", &Function::productionProcess)
            .Field("capacityOfProductionProcess", &Function::capacityOfProductionProcess)
            .Field("preparationCost", &Function::preparationCost)
            .Field("costToRemove", &Function::costToRemove)
            .Field("rentPerRound", &Function::rentPerRound)
            .Field("requiredFunctions", &Function::requiredFunctions)
            .Field("preferredNeighbors", &Function::preferredNeighbors)
            .Field("requiredNeighbors", &Function::requiredNeighbors);
    }
};

// Derives from the 1.1.1 Classes with itself as S, so inherited classes refer to the new ones:
// Incident is still the template of 1.1.0, but its unit is now a 2.0.0 Unit. Inherited aliases
// such as Strategy remain usable as names, yet are left out of EntityClasses. That tuple comes
// after the aliases it lists, so it picks up the new classes.
struct Schema : v1_1_1::Classes<Schema> {
    static constexpr const char* Prefix = "Game.Model.Entities.v2_0_0.";

    using Map = v2_0_0::Map;
    using Unit = v2_0_0::Unit;
    using Group = v2_0_0::Group;
    using ProductionProcess = v2_0_0::ProductionProcess<Schema>;
    using Function = v2_0_0::Function<Schema>;
    using EntityClasses = std::tuple<Map, Unit, Group, Incident, ProductionProcess, Function>;

    using Build = Legacy::Build<Schema>;
    using SerializeContainer = Root<Schema>;

    static SerializeContainer Read(const QString& data);
    /// The colours of the groups and the ids of the new processes are random.
    static SerializeContainer Lift(const v1_1_1::Schema::SerializeContainer& old, Platform::Random& random);
};

} // namespace Game::Model::Entities::v2_0_0
