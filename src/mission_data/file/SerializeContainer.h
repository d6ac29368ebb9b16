#pragma once

#include "mission_data/board/BuildCollection.h"
#include "mission_data/board/ContractCollection.h"
#include "mission_data/entities/WrapperCollection.h"

namespace Game::Model::DataSerializeHelper {

/// The root of a mission file. An accessor fails for a part that the file lacked.
class SerializeContainer {
public:
    SerializeContainer() = default;
    SerializeContainer(std::shared_ptr<const Entities::WrapperCollection> wrapperCollection,
        std::shared_ptr<const States::Function::BuildCollection> buildCollection,
        std::shared_ptr<const States::Function::ContractCollection> contractCollection);

    /// Reads a text of the current schema as it stands, with nothing re-linked.
    static SerializeContainer FromText(const QString& text);
    QString ToText(bool pretty = false) const;

    /// A copy that shares nothing with this one, and in which every reference is made anew by id.
    SerializeContainer Relinked() const;

    const Entities::WrapperCollection& WrapperCollection() const;
    const States::Function::BuildCollection& BuildCollection() const;
    const States::Function::ContractCollection& ContractCollection() const;

    static void Describe(Platform::Record<SerializeContainer>& record);

private:
    std::shared_ptr<const Entities::WrapperCollection> wrapperCollection;
    std::shared_ptr<const States::Function::BuildCollection> buildCollection;
    std::shared_ptr<const States::Function::ContractCollection> contractCollection;
};

} // namespace Game::Model::DataSerializeHelper
