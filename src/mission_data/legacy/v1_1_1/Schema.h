/*
 * Describes the 1.1.1 schema, where amounts of money are int. Links are priced per corner,
 * strategies gain a resource and lose their icon, and functions list the neighbours they require.
 * Classes hides the aliases concerned and takes the others from 1.1.0; the 2.0.0 schema builds on
 * these Classes too, not on Schema.
 */
#pragma once

#include "mission_data/legacy/v1_1_0/Schema.h"

// The schema of game versions from 1.1.1. Money is a whole number.

namespace Game::Model::Entities::v1_1_1 {

using namespace Legacy;

template <class S>
struct Strategy : Entity {
    Text name;
    Refs<S, typename S::StrategyTarget> strategyTargets;
    Ref<S, typename S::Resource> resource;

    static void Describe(Record<Strategy>& record)
    {
        record.template Inherit<Entity>()
            .Field("name", &Strategy::name)
            .Field("strategyTargets", &Strategy::strategyTargets)
            .Field("resource", &Strategy::resource);
    }
};

// Takes the members without money from LinkValues and adds the three amounts as whole numbers.
template <class S>
struct TransportationLink : v0_0_16::LinkValues<S> {
    int costCorner = 0;
    int costRemoveCorner = 0;
    int maintenanceCornerPerRound = 0;

    static void Describe(Record<TransportationLink>& record)
    {
        // Inherits only the description of Entity and names the members of LinkValues one by one,
        // which lets the two corner costs stand before maximumCapacity.
        record.template Inherit<Entity>()
            .Field("name", &TransportationLink::name)
            .Field("description", &TransportationLink::description)
            .Field("crossPoint", &TransportationLink::crossPoint)
            .Field("group", &TransportationLink::group)
            .Field("costCorner", &TransportationLink::costCorner)
            .Field("costRemoveCorner", &TransportationLink::costRemoveCorner)
            .Field("maximumCapacity", &TransportationLink::maximumCapacity)
            .Field("maintenanceCornerPerRound", &TransportationLink::maintenanceCornerPerRound);
    }
};

template <class S>
struct Function : v1_1_0::Function<S> {
    // std::in_place makes this an empty list from the start, so a function without required
    // neighbours still has a list, unlike crossPoints, which starts absent.
    Refs<S, typename S::FunctionType> requiredNeighbor{std::in_place};

    static void Describe(Record<Function>& record)
    {
        record.template Inherit<v1_1_0::Function<S>>().Field("requiredNeighbor", &Function::requiredNeighbor);
    }
};

// Map and Unit of 0.0.16 are templates over their number type; choosing int here is enough to make
// them whole-numbered without new classes.
template <class S>
struct Classes : v1_1_0::Classes<S> {
    // The 2.0.0 schema inherits this value along with the rest of the bundle.
    static constexpr bool TilesStartEmpty = false;

    using Money = int;
    using Map = v0_0_16::Map<int>;
    using Unit = v0_0_16::Unit<int>;
    using Strategy = v1_1_1::Strategy<S>;
    using TransportationLink = v1_1_1::TransportationLink<S>;
    using Function = v1_1_1::Function<S>;
};

struct Schema : Classes<Schema> {
    static constexpr const char* Prefix = "Game.Model.Entities.v1_1_1.";
    using EntityClasses = v1_0_0::ElevenClasses<Classes>;

    static SerializeContainer Read(const QString& data);
    static SerializeContainer Lift(const v1_1_0::Schema::SerializeContainer& old);
};

} // namespace Game::Model::Entities::v1_1_1
