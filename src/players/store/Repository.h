/*
 * Turns stored records into domain objects and writes them back. Reads take records from the set
 * and pass them through `wrap`; writes hand their change to `SaveAtOnce` and raise the event after
 * it returns, so a save that throws raises none.
 */
#pragma once

#include "framework/mapper/DocumentContext.h"
#include "framework/mapper/ItemNotFoundException.h"
#include "players/store/IRepository.h"

namespace Corvane::Framework {

/// The `IRepository<Item>` part of `Interface`, over one table. A repository adds its queries, and overrides the
/// `...Record` steps where a write touches more than the one record.
template <class Interface, class Item, class Record>
class Repository : public Interface {
public:
    std::vector<Item> All() override { return WrapAll(set.All()); }

    Item Get(const Guid& id) override
    {
        std::optional<Item> item = FindById(id);
        if (!item)
            throw ItemNotFoundException();
        return *std::move(item);
    }

    void Insert(const Item& item) override
    {
        // Unlike `Update` and `Delete`, this has no `...Record` step to override.
        context.SaveAtOnce([&] { set.Add(item.State()); });
        this->Inserted.Raise(item);
    }

    void Update(const Item& item) override
    {
        context.SaveAtOnce([&] { UpdateRecord(item.State()); });
        this->Updated.Raise(item);
    }

    // Goes through the virtual `Update` or `Insert`, so overrides apply and one event is raised,
    // not two.
    void InsertOrUpdate(const Item& item) override
    {
        if (Contains(item.Id()))
            Update(item);
        else
            Insert(item);
    }

    void Delete(const Item& item) override
    {
        context.SaveAtOnce([&] { RemoveRecord(item.State()); });
        // The item still holds its record, so handlers can read its id.
        this->Deleted.Raise(item);
    }

protected:
    using SharedRecord = std::shared_ptr<Record>;

    /// `extra` is what an `Item` is constructed with besides its record.
    template <class... Extra>
    explicit Repository(DocumentContext& context, Extra&... extra)
        : set(context.Set<Record>())
        , context(context)
        , wrap([&extra...](SharedRecord record) { return Item(std::move(record), extra...); })
    {
    }

    // Both steps run inside the `SaveAtOnce` callback, so further records that an override changes
    // belong to the same save.
    virtual void UpdateRecord(const SharedRecord& record) { set.Update(record); }
    virtual void RemoveRecord(const SharedRecord& record) { set.Remove(record); }

    bool Contains(const Guid& id) const { return set.Find(id) != nullptr; }

    std::optional<Item> FindById(const Guid& id) const
    {
        SharedRecord record = set.Find(id);
        return record ? std::optional(Wrap(std::move(record))) : std::nullopt;
    }

    std::vector<Item> Select(const QString& query, const Platform::QueryArguments& arguments = {}) const
    {
        return WrapAll(set.SelectWhere(query, arguments));
    }

    std::optional<Item> SelectFirst(const QString& query, const Platform::QueryArguments& arguments = {}) const
    {
        // Fetches every match and keeps the first, so a narrow query matters, and its order
        // decides which one is returned.
        const auto records = set.SelectWhere(query, arguments);
        return records.empty() ? std::nullopt : std::optional(Wrap(records.front()));
    }

    Item Wrap(SharedRecord record) const { return wrap(std::move(record)); }

    std::vector<Item> WrapAll(const std::vector<SharedRecord>& records) const
    {
        std::vector<Item> items;
        items.reserve(records.size());
        std::ranges::transform(records, std::back_inserter(items), std::cref(wrap));
        return items;
    }

    const DbSet<Record> set;

private:
    DocumentContext& context;
    // Holds the constructor's `extra` arguments by reference, so they must outlive this
    // repository, as must `context`.
    std::function<Item(SharedRecord)> wrap;
};

} // namespace Corvane::Framework
