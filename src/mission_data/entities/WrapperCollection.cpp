#include "mission_data/entities/WrapperCollection.h"

#include "mission_data/entities/CellIndex.h"

namespace Game::Model::Entities {
namespace {

/// Copies entities into new cells. Whatever an entity refers to must have been copied before it.
class Relinker {
public:
    template <class T>
    void CopyAll(const WrapperCollection& source)
    {
        for (const auto& entity : source.GetEntitiesOfType<T>())
            Copy(*entity);
    }

    WrapperMap wrappers;

private:
    void Copy(const Map& map) { Add(map); }
    void Copy(const Unit& unit) { units.Add(Add(unit)); }
    void Copy(const Group& group) { groups.Add(Add(group)); }

    void Copy(const Incident& incident)
    {
        IncidentFields fields = incident.Fields();
        fields.unit = units.Find(incident.Unit().Id());
        if (fields.unit)
            Add(Incident(std::move(fields)));
    }

    void Copy(const ProductionProcess& process)
    {
        ProductionProcessFields fields = process.Fields();
        fields.unitInputs = Relink(process.UnitInputs());
        fields.unitOutputs = Relink(process.UnitOutputs());
        processes.Add(Add(ProductionProcess(std::move(fields))));
    }

    void Copy(const Function& function)
    {
        FunctionFields fields = function.Fields();
        const ProductionProcess* process = function.ProductionProcess();
        fields.group = groups.Get(function.Group().Id());
        fields.productionProcess = process ? processes.Find(process->Id()) : nullptr;
        for (auto* rule : {&fields.requiredFunctions, &fields.preferredNeighbors, &fields.requiredNeighbors})
            *rule = groups.Select(*rule, [](const auto& cell) { return Platform::Required(cell, "group").Id(); });
        Add(Function(std::move(fields)));
    }

    std::vector<UnitAmount> Relink(const std::vector<UnitAmount>& amounts) const
    {
        std::vector<UnitAmount> kept;
        for (const UnitAmount& amount : amounts) {
            if (const Cell<Unit> unit = units.Find(amount.Unit().Id()))
                kept.emplace_back(unit, amount.Amount());
        }
        return kept;
    }

    template <class T>
    Cell<T> Add(T entity)
    {
        Cell<T> cell = MakeCell(std::move(entity));
        AddCell(wrappers, cell);
        return cell;
    }

    CellIndex<EntityWrapper<Unit>> units{"unit"};
    CellIndex<EntityWrapper<Group>> groups{"group"};
    CellIndex<EntityWrapper<ProductionProcess>> processes{"production process"};
};

} // namespace

WrapperCollection WrapperCollection::Relinked() const
{
    Relinker relinker;
    relinker.CopyAll<Map>(*this);
    relinker.CopyAll<Unit>(*this);
    relinker.CopyAll<Group>(*this);
    relinker.CopyAll<Incident>(*this);
    relinker.CopyAll<ProductionProcess>(*this);
    relinker.CopyAll<Function>(*this);
    return {id, std::move(relinker.wrappers)};
}

EntityList<IEntity> WrapperCollection::GetEntities() const
{
    EntityList<IEntity> entities;
    for (const auto& [key, cell] : entityWrappers)
        entities.push_back(Platform::Required(cell, "cell in the entity collection").IEntity());
    return entities;
}

void WrapperCollection::ThrowMissing(std::type_index type, std::optional<Guid> entityId)
{
    const QString which = entityId ? " with the id " + Platform::ToString(*entityId) : QString();
    throw Platform::Error("The mission has no " + Platform::TypeName(type).section("::", -1) + which + ".");
}

} // namespace Game::Model::Entities
