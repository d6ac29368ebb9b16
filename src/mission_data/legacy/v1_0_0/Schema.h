/*
 * Defines the entity classes of a 1.0.0 mission and the bundle of types that later schemas build
 * on. Each entity lists its members in Describe under the names they have in storage. Classes
 * takes the final schema as S, so entities refer to each other through names such as
 * S::StrategyTarget, and a later version changes one class by hiding one alias. What is not
 * redeclared comes from 0.0.16.
 */
#pragma once

#include "mission_data/legacy/v0_0_16/Schema.h"

// The schema of game versions from 1.0.0. Cells are typed and stand in a map by id, and there are strategies.

namespace Game::Model::Entities::v1_0_0 {

using namespace Legacy;

struct Resource : v0_0_16::ResourceValues {
    Text fontAwesomeIcon;

    static void Describe(Record<Resource>& record)
    {
        record.Inherit<ResourceValues>().Field("fontAwesomeIcon", &Resource::fontAwesomeIcon);
    }
};

// Three separate references stand in for a list of fixed length; from 1.1.0 on they are one list.
template <class S>
struct Strategy : Labelled {
    Ref<S, typename S::StrategyTarget> strategyTargetOne;
    Ref<S, typename S::StrategyTarget> strategyTargetTwo;
    Ref<S, typename S::StrategyTarget> strategyTargetThree;

    static void Describe(Record<Strategy>& record)
    {
        record.template Inherit<Labelled>()
            .Field("strategyTargetOne", &Strategy::strategyTargetOne)
            .Field("strategyTargetTwo", &Strategy::strategyTargetTwo)
            .Field("strategyTargetThree", &Strategy::strategyTargetThree);
    }
};

/// The entity classes of every schema from 1.0.0 to 1.1.1.
template <class S>
using ElevenClasses = std::tuple<typename S::Map, typename S::Unit, typename S::CrossPoint, typename S::Group,
    typename S::Incident, typename S::FunctionType, typename S::Resource, typename S::StrategyTarget,
    typename S::Strategy, typename S::TransportationLink, typename S::Function>;

template <class S>
struct Classes : v0_0_16::Classes<S> {
    static constexpr const char* EntitiesKey = "wrapperCollection";

    template <class T>
    using Cell = Legacy::EntityWrapper<S, T>;
    using WrapperCollection = Legacy::WrapperCollection<S>;

    using Resource = v1_0_0::Resource;
    using Strategy = v1_0_0::Strategy<S>;
};

// Passes itself as S. Inside the body, the plain name Classes means Classes<Schema>, so
// ElevenClasses picks its types from this schema's own base.
struct Schema : Classes<Schema> {
    static constexpr const char* Prefix = "Game.Model.Entities.v1_0_0.";
    using EntityClasses = ElevenClasses<Classes>;

    static SerializeContainer Read(const QString& data);
    static SerializeContainer Lift(const v0_0_16::Schema::SerializeContainer& old);
};

} // namespace Game::Model::Entities::v1_0_0
