/*
 * Hands out the three parts of a mission and can rebuild them as an independent copy. The parts
 * sit behind shared pointers to const, and the accessors go through `Platform::Required`, so an
 * absent part fails with its name in the message. `Relinked()` reads through those same accessors
 * and therefore needs all three parts.
 */
#include "mission_data/file/SerializeContainer.h"

namespace Game::Model::DataSerializeHelper {

SerializeContainer::SerializeContainer(std::shared_ptr<const Entities::WrapperCollection> wrapperCollection,
    std::shared_ptr<const States::Function::BuildCollection> buildCollection,
    std::shared_ptr<const States::Function::ContractCollection> contractCollection)
    : wrapperCollection(std::move(wrapperCollection))
    , buildCollection(std::move(buildCollection))
    , contractCollection(std::move(contractCollection))
{
}

SerializeContainer SerializeContainer::Relinked() const
{
    // Each step feeds the next: the new functions come out of the new entities, the contracts are
    // made against those functions.
    const auto entities = std::make_shared<Entities::WrapperCollection>(WrapperCollection().Relinked());
    const auto functions = entities->GetEntityWrappersOfType<Entities::Function>();
    const auto contracts = std::make_shared<States::Function::ContractCollection>(ContractCollection(), functions);
    // Takes the new contracts, not the old ones; otherwise the copy's builds would still lead into
    // this mission.
    const auto builds =
        std::make_shared<States::Function::BuildCollection>(BuildCollection(), contracts->Values(), functions);
    return {entities, builds, contracts};
}

const Entities::WrapperCollection& SerializeContainer::WrapperCollection() const
{
    return Platform::Required(wrapperCollection, "\"wrapperCollection\" in the mission");
}

const States::Function::BuildCollection& SerializeContainer::BuildCollection() const
{
    return Platform::Required(buildCollection, "\"buildCollection\" in the mission");
}

const States::Function::ContractCollection& SerializeContainer::ContractCollection() const
{
    return Platform::Required(contractCollection, "\"contractCollection\" in the mission");
}

} // namespace Game::Model::DataSerializeHelper
