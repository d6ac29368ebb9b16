/*
 * Copies a collection of entities into new cells under the same ids and points their references at
 * the new cells. A reference is remade by looking up the id of its old target among the cells made
 * so far. That is why the classes are copied in a fixed order, targets first.
 */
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

    NewCells<WrapperMap, EntityWrapper> cells;

private:
    void Copy(const Map& map) { cells.Add(map); }
    void Copy(const Unit& unit) { cells.Add(unit); }
    void Copy(const Group& group) { cells.Add(group); }

    void Copy(const Incident& incident)
    {
        IncidentFields fields = incident.Fields();
        fields.unit = cells.Of<Unit>().Find(incident.Unit().Id());
        if (fields.unit)
            cells.Add(Incident(std::move(fields)));
    }

    void Copy(const ProductionProcess& process)
    {
        ProductionProcessFields fields = process.Fields();
        fields.unitInputs = Relink(process.UnitInputs());
        fields.unitOutputs = Relink(process.UnitOutputs());
        cells.Add(ProductionProcess(std::move(fields)));
    }

    void Copy(const Function& function)
    {
        // Adding the function below leaves this reference good: it goes into another index, and a
        // std::map does not move its entries.
        const auto& groups = cells.Of<Group>();
        FunctionFields fields = function.Fields();
        const ProductionProcess* process = function.ProductionProcess();
        // Get throws for a group that was not copied, whereas Find below gives null, which leaves
        // a function that produces nothing.
        fields.group = groups.Get(function.Group().Id());
        fields.productionProcess = process ? cells.Of<ProductionProcess>().Find(process->Id()) : nullptr;
        // Select also sorts and removes repeats: with groups copied in the order A, B, C, a rule
        // of C, A, A becomes A, C.
        for (auto* rule : {&fields.requiredFunctions, &fields.preferredNeighbors, &fields.requiredNeighbors})
            *rule = groups.Select(*rule, [](const auto& cell) { return Platform::Required(cell, "group").Id(); });
        cells.Add(Function(std::move(fields)));
    }

    std::vector<UnitAmount> Relink(const std::vector<UnitAmount>& amounts)
    {
        std::vector<UnitAmount> kept;
        for (const UnitAmount& amount : amounts) {
            // Amounts keep their order, and two amounts of one unit stay apart. A process can end
            // up with an empty list.
            if (const Cell<Unit> unit = cells.Of<Unit>().Find(amount.Unit().Id()))
                kept.emplace_back(unit, amount.Amount());
        }
        return kept;
    }
};

} // namespace

WrapperCollection WrapperCollection::Relinked() const
{
    Relinker relinker;
    // Units come before incidents and processes, and groups and processes before functions. With
    // functions ahead of processes, each function would lose its process without an error.
    relinker.CopyAll<Map>(*this);
    relinker.CopyAll<Unit>(*this);
    relinker.CopyAll<Group>(*this);
    relinker.CopyAll<Incident>(*this);
    relinker.CopyAll<ProductionProcess>(*this);
    relinker.CopyAll<Function>(*this);
    return {id, relinker.cells.Wrappers()};
}

EntityList<IEntity> WrapperCollection::GetEntities() const
{
    EntityList<IEntity> entities;
    // A cell that a file left empty adds a null to the list.
    for (const auto& [key, cell] : entityWrappers)
        entities.push_back(Platform::Required(cell, "cell in the entity collection").IEntity());
    return entities;
}

} // namespace Game::Model::Entities
