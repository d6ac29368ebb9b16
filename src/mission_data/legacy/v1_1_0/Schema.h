/*
 * Describes what changed in 1.1.0: incidents tell demand from capacity, strategies hold a list of
 * targets, and functions name cross points. Classes derives from the 1.0.0 bundle and hides just
 * these three aliases, so other entities that refer to them through S get the new versions.
 */
#pragma once

#include "mission_data/legacy/v1_0_0/Schema.h"

// The schema of game version 1.1.0, in which the default map is stored.

namespace Game::Model::Entities::v1_1_0 {

using namespace Legacy;

template <class S>
struct Incident : Entity {
    int round = 0;
    Ref<S, typename S::Unit> unit;
    Text description;
    int demandIncident = 0;
    int capacityIncident = 0;

    static void Describe(Record<Incident>& record)
    {
        record.template Inherit<Entity>()
            .Field("round", &Incident::round)
            .Field("unit", &Incident::unit)
            .Field("description", &Incident::description)
            .Field("demandIncident", &Incident::demandIncident)
            .Field("capacityIncident", &Incident::capacityIncident);
    }
};

// A new strategy has no list at all until one is emplaced, which is a different state from an
// empty list.
template <class S>
struct Strategy : Labelled {
    Refs<S, typename S::StrategyTarget> strategyTargets;

    static void Describe(Record<Strategy>& record)
    {
        record.template Inherit<Labelled>().Field("strategyTargets", &Strategy::strategyTargets);
    }
};

// Describes the inherited members first and crossPoints after them. The list is absent, not empty,
// by default.
template <class S>
struct Function : v0_0_16::Function<S> {
    Refs<S, typename S::CrossPoint> crossPoints;

    static void Describe(Record<Function>& record)
    {
        record.template Inherit<v0_0_16::Function<S>>().Field("crossPoints", &Function::crossPoints);
    }
};

template <class S>
struct Classes : v1_0_0::Classes<S> {
    // The schemas 1.1.1 and 2.0.0 inherit this value, since both derive from these Classes without
    // redeclaring it.
    static constexpr bool CollectionsStartEmpty = false;

    using Incident = v1_1_0::Incident<S>;
    using Strategy = v1_1_0::Strategy<S>;
    using Function = v1_1_0::Function<S>;
};

struct Schema : Classes<Schema> {
    static constexpr const char* Prefix = "Game.Model.Entities.v1_1_0.";
    using EntityClasses = v1_0_0::ElevenClasses<Classes>;

    static SerializeContainer Read(const QString& data);
    static SerializeContainer Lift(const v1_0_0::Schema::SerializeContainer& old);
};

} // namespace Game::Model::Entities::v1_1_0
