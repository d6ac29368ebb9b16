/*
 * Turns a mission of schema `From` into one of schema `To`. `Run()` lifts the entities kind by
 * kind into the shared `cells`, where later lifts find their targets by id, then makes the root
 * and fills the collections that are keyed by lifted entities. Calls to `Lift`, `LiftMoney` and
 * `LiftCosts` go through `Changes`, so a derived class replaces a step by declaring a function of
 * the same name, without virtual functions. A missing part or a duplicate key ends the lift with
 * an error.
 */
#pragma once

#include "mission_data/legacy/Lifting.h"
#include "mission_data/legacy/v0_0_16/Schema.h"

namespace Game::Model::Legacy {

/// The three lifts between the schemas that have function types. They take the same steps in the same order; `Changes`,
/// the derived class, hides those in which its schemas differ.
template <class From, class To, class Changes>
class FunctionTypeLifter : public Lifter<From, To> {
public:
    explicit FunctionTypeLifter(const typename From::SerializeContainer& old)
        : Lifter<From, To>(old)
    {
    }

    typename To::SerializeContainer Run()
    {
        // The order matters: a kind must be lifted before those that look it up. Function types
        // search the lifted units, and functions need the lifted crossing points complete. A kind
        // moved up too far would find its targets missing.
        LiftAll<typename From::Map>();
        LiftAll<typename From::Unit>();
        LiftAll<typename From::CrossPoint>();
        LiftAll<typename From::Group>();
        LiftAll<typename From::Incident>();
        LiftAll<typename From::FunctionType>();
        LiftAll<typename From::Resource>();
        LiftAll<typename From::StrategyTarget>();
        // True only if the old schema has such a type. This class has no `Lift` for it, so
        // `Changes` must then bring one.
        if constexpr (requires { typename From::Strategy; })
            LiftAll<typename From::Strategy>();
        LiftAll<typename From::TransportationLink>();
        LiftAll<typename From::Function>();

        auto root = this->FinishRoot();
        // From here on the root exists and the cells are complete. `emplace()` makes each
        // collection present even when nothing gets into it.
        LiftFullBuildings(*root.buildCollection->values);
        LiftFactors(root.factorsCollection.emplace().values.emplace());
        LiftPositions(root.positionCollection.emplace().values.emplace());
        LiftResources(root.resourcesCollection.emplace().values.emplace());
        return root;
    }

    // The default for schemas with the same kind of money. A `Changes` that hides it alters every
    // amount lifted through it at once: start budget, harbor money and the costs of functions.
    static typename To::Money LiftMoney(typename From::Money amount) { return amount; }

    typename To::Map Lift(const typename From::Map& map)
    {
        auto lifted = this->template StartFrom<typename To::Map>(map);
        lifted.size = map.size;
        lifted.amountDays = map.amountDays;
        lifted.startBudget = Changes::LiftMoney(map.startBudget);
        return lifted;
    }

    typename To::Unit Lift(const typename From::Unit& unit)
    {
        auto lifted = this->template StartFrom<typename To::Unit, Labelled>(unit);
        lifted.harborMoney = Changes::LiftMoney(unit.harborMoney);
        lifted.amount = unit.Amount();
        return lifted;
    }

    // These three are passed on unchanged, which fits only while both schemas share the type.
    typename From::CrossPoint Lift(const typename From::CrossPoint& crossPoint) { return crossPoint; }
    typename From::Group Lift(const typename From::Group& group) { return group; }
    typename From::Resource Lift(const typename From::Resource& resource) { return resource; }

    /// A type whose unit is gone gets the first unit.
    typename To::FunctionType Lift(const typename From::FunctionType& type)
    {
        auto lifted = this->template StartFrom<typename To::FunctionType, Labelled>(type);
        lifted.color = type.color;
        // `Find` gives an empty result for an unknown id, where the fallback steps in. With units
        // 1 and 2, a type that names unit 7 gets unit 1; with no units at all, `First` throws.
        const auto unit = Lifted<typename To::Unit>().Find(type.unit->id);
        lifted.unit = unit ? unit : First<typename To::Unit>();
        this->Link(lifted.group, type.group);
        return lifted;
    }

    typename To::StrategyTarget Lift(const typename From::StrategyTarget& target)
    {
        auto lifted = this->template StartFrom<typename To::StrategyTarget>(target);
        this->Link(lifted.functionType, target.functionType);
        lifted.minTarget = target.minTarget;
        lifted.maxTarget = target.maxTarget;
        return lifted;
    }

    typename To::TransportationLink Lift(const typename From::TransportationLink& link)
    {
        auto lifted = this->template StartFrom<typename To::TransportationLink>(link);
        lifted.name = link.name;
        lifted.description = link.description;
        this->Link(lifted.crossPoint, link.crossPoint);
        this->Link(lifted.group, link.group);
        lifted.maximumCapacity = link.maximumCapacity;
        // Gets the whole link rather than single amounts, so that `Changes` can fill other fields
        // than the two copied below.
        Changes::LiftCosts(lifted, link);
        return lifted;
    }

    static void LiftCosts(typename To::TransportationLink& lifted, const typename From::TransportationLink& link)
    {
        lifted.buildCost = link.buildCost;
        lifted.maintenancePerRound = link.maintenancePerRound;
    }

    typename To::Function Lift(const typename From::Function& function)
    {
        auto lifted = this->template StartFrom<typename To::Function>(function);
        lifted.name = function.name;
        this->Link(lifted.functionType, function.functionType);
        // An absent list is an error, but single references in it whose target is gone are just
        // left out.
        Select(lifted.requiredTypes, Required(function.requiredTypes, "\"requiredTypes\" in a function"));
        lifted.description = function.description;
        lifted.color = function.color;
        lifted.infrastructure = function.infrastructure;
        lifted.tileSize = function.tileSize;
        lifted.constructionCost = Changes::LiftMoney(function.constructionCost);
        lifted.penaltyContractEnd = Changes::LiftMoney(function.penaltyContractEnd);
        lifted.penaltyRemoveBuild = Changes::LiftMoney(function.penaltyRemoveBuild);
        lifted.rentPerRound = Changes::LiftMoney(function.rentPerRound);
        lifted.maxUnits = function.maxUnits;
        lifted.contract = function.contract;
        // Compiled only if the new schema's functions have this field. The old function isn't
        // consulted: each gets all crossing points of the mission.
        if constexpr (requires { lifted.crossPoints; })
            lifted.crossPoints = EveryCrossPoint();
        return lifted;
    }

protected:
    template <class T>
    const auto& Lifted()
    {
        return this->cells.template Of<T>();
    }

    template <class T>
    auto First()
    {
        // `front()` of an empty vector is undefined behaviour, so the missing kind has to be
        // reported first.
        if (Lifted<T>().Cells().empty())
            Entities::ThrowMissing(typeid(T));
        return Lifted<T>().Cells().front();
    }

    /// Makes those of the references that still have a target, each once and in the order of the targets.
    template <class T, class OldRefs>
    void Select(Refs<To, T>& lifted, const OldRefs& references)
    {
        // The result follows the targets, not the references: with targets 1, 2, 3 and references
        // 3, 9, 1, 3 it holds 1, 3.
        const auto cells = Lifted<T>().Select(references, [](const auto& reference) { return reference->id; });
        // Leaves a present but empty list when no target is left, never an absent one.
        lifted.emplace(cells.begin(), cells.end());
    }

private:
    template <class T>
    void LiftAll()
    {
        // The cast makes the overloads of `Changes` count. By the rules of C++, one `Lift`
        // declared there hides all of those here, so the derived class needs a using-declaration
        // to keep the rest.
        for (const auto& entity : this->template Old<T>())
            this->cells.Add(static_cast<Changes*>(this)->Lift(*entity));
    }

    const auto& EveryCrossPoint()
    {
        const auto& cells = Lifted<typename To::CrossPoint>().Cells();
        // Built at the first call and reused for every further function. A crossing point lifted
        // after that call would not get in.
        if (!everyCrossPoint)
            everyCrossPoint.emplace(cells.begin(), cells.end());
        return everyCrossPoint;
    }

    void LiftFullBuildings(const std::vector<std::shared_ptr<typename To::Build>>& lifted)
    {
        // One allowance for all builds together: builds with 3 and 5 tiles spend 8 of it. Each
        // list is charged before it is copied.
        States::Function::TileAllowance allowance;
        const auto& builds = ValuesOf(this->old.buildCollection, "buildCollection");
        for (std::size_t i = 0; i < builds.size(); ++i) {
            allowance.Spend(Required(builds[i]->fullBuildings, "\"fullBuildings\" in a build").size());
            // Old and new builds are paired by position alone, so the lifted list must have the
            // same length and order as the old one.
            lifted[i]->fullBuildings = builds[i]->fullBuildings;
        }
    }

    template <class Map>
    void LiftFactors(Map& collection)
    {
        for (const auto& entry : ValuesOf(this->old.factorsCollection, "factorsCollection").Values()) {
            const auto& factors = Required(entry, "factors in their collection");
            const auto lifted = std::make_shared<Entities::v0_0_16::Factors<To>>();
            this->Link(lifted->functionTypeWrapper, factors.functionTypeWrapper);
            lifted->values.emplace();
            for (const auto& [type, amounts] : Required(factors.values, "\"values\" in factors")) {
                // The new map is keyed by the lifted type, found by id. Two old lists whose types
                // have the same id therefore meet at one key and are refused, even if the old file
                // held them as separate entries.
                const auto liftedType = Lifted<typename To::FunctionType>().Get(type->id);
                AddOnce(*lifted->values, liftedType, LiftAmounts(amounts), "lists of factors for one function type");
            }
            AddOnce(collection, lifted->functionTypeWrapper, lifted, "records of factors for one function type");
        }
    }

    template <class Map>
    void LiftPositions(Map& collection)
    {
        for (const auto& entry : ValuesOf(this->old.positionCollection, "positionCollection").Values()) {
            const auto& position = Required(entry, "position in its collection");
            const auto lifted = std::make_shared<Entities::v0_0_16::Position<To>>();
            lifted->coordinates = position.coordinates;
            this->Link(lifted->crossPointWrapper, position.crossPointWrapper);
            // The tile is the key, so one crossing point may stand on several tiles, but a tile
            // takes only one.
            AddOnce(collection, lifted->coordinates, lifted, "crossing points on one tile");
        }
    }

    /// The resources of a function that is gone are dropped.
    template <class Map>
    void LiftResources(Map& collection)
    {
        const auto& records = ValuesOf(this->old.resourcesCollection, "resourcesCollection");
        const auto& functions = Lifted<typename To::Function>();
        // Without functions every record would be dropped anyway; returning here also skips the
        // checks on the single records.
        if (functions.Cells().empty())
            return;
        for (const auto& entry : records.Values()) {
            const auto& resources = Required(entry, "resources in their collection");
            // `Find` and not `Get`, since a missing function is expected here. The amounts of a
            // dropped record are not looked at, so a flaw in them does not stop the lift.
            if (const auto function = functions.Find(resources.functionWrapper->id)) {
                const auto lifted = std::make_shared<Entities::v0_0_16::Resources<To>>();
                lifted->functionWrapper = function;
                lifted->values = LiftAmounts(resources.values);
                AddOnce(collection, function, lifted, "records of resources for one function");
            }
        }
    }

    // An absent list of amounts fails, while an empty one gives an empty result.
    Entities::v0_0_16::ResourceAmounts<To> LiftAmounts(
        const std::optional<Entities::v0_0_16::ResourceAmounts<From>>& amounts)
    {
        Entities::v0_0_16::ResourceAmounts<To> lifted;
        for (const auto& [resource, amount] : Required(amounts, "amounts of resources"))
            AddOnce(lifted, Lifted<typename To::Resource>().Get(resource->id), amount, "amounts of one resource");
        return lifted;
    }

    // Refuses a second value for a key instead of letting one silently win. `what` must be a
    // plural that fits the sentence, as in "The mission has two amounts of one resource."
    static void AddOnce(auto& map, const auto& key, auto value, const char* what)
    {
        if (!map.TryAdd(key, std::move(value)))
            throw Platform::Error(QString("The mission has two %1.").arg(what));
    }

    // Empty until the first function asks for it.
    Refs<To, typename To::CrossPoint> everyCrossPoint;
};

} // namespace Game::Model::Legacy
