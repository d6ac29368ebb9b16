#pragma once

#include "mission_data/entities/EntityWrapper.h"
#include "platform/OrderedMap.h"

#include <map>

namespace Game::Model::Entities {

/// The new cells of one class of entity by id, for re-making references in a copy or a lift. It serves every schema.
template <class TCell>
class CellIndex {
public:
    using Pointer = std::shared_ptr<TCell>;

    explicit CellIndex(const std::vector<Pointer>& cells = {})
    {
        for (const Pointer& cell : cells)
            Add(cell);
    }

    /// Of two cells with one id, the first is found.
    void Add(const Pointer& cell)
    {
        if (positions.try_emplace(cell->Id(), cells.size()).second)
            cells.push_back(cell);
    }

    const std::vector<Pointer>& Cells() const { return cells; }

    Pointer Find(Guid id) const
    {
        const auto found = positions.find(id);
        return found == positions.end() ? nullptr : cells[found->second];
    }

    Pointer Get(Guid id) const
    {
        if (Pointer cell = Find(id))
            return cell;
        ThrowMissing(typeid(typename TCell::Held), id);
    }

    /// The cells whose id is that of any of the references, each once and in the order of this index.
    template <class References, class IdOf>
    std::vector<Pointer> Select(const References& references, IdOf idOf) const
    {
        std::vector<std::size_t> selected;
        for (const auto& reference : references) {
            if (const auto found = positions.find(idOf(reference)); found != positions.end())
                selected.push_back(found->second);
        }
        std::ranges::sort(selected);
        selected.erase(std::unique(selected.begin(), selected.end()), selected.end());

        std::vector<Pointer> result;
        result.reserve(selected.size());
        for (const std::size_t position : selected)
            result.push_back(cells[position]);
        return result;
    }

private:
    std::vector<Pointer> cells;
    std::unordered_map<Guid, std::size_t, Platform::Detail::Hash> positions;
};

/// Puts a cell under the id of its entity, which must be new.
template <class Wrappers, class Pointer>
void AddCell(Wrappers& wrappers, const Pointer& cell)
{
    if (!wrappers.TryAdd(cell->Id(), cell))
        throw Platform::Error("Two entities have the id " + Platform::ToString(cell->Id()) + ".");
}

/// The entity collection that a copy or a lift is making. `TCell` is the cell class of its schema.
template <class TWrappers, template <class> class TCell>
class NewCells {
public:
    /// Puts the entity into a new cell. Its id must be new.
    template <class T>
    std::shared_ptr<TCell<T>> Add(T entity)
    {
        const auto cell = std::make_shared<TCell<T>>(std::move(entity));
        AddCell(wrappers, cell);
        Of<T>().Add(cell);
        return cell;
    }

    template <class T>
    CellIndex<TCell<T>>& Of()
    {
        std::any& index = indexes[typeid(T)];
        if (!index.has_value())
            index = CellIndex<TCell<T>>();
        return std::any_cast<CellIndex<TCell<T>>&>(index);
    }

    const TWrappers& Wrappers() const { return wrappers; }

private:
    TWrappers wrappers;
    std::map<std::type_index, std::any> indexes;
};

} // namespace Game::Model::Entities
