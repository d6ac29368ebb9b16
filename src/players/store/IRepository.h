#pragma once

#include "platform/Event.h"
#include "platform/Guid.h"

#include <vector>

namespace Corvane::Framework {

/// The store of one kind of domain object. A `T` is a handle on its record: copies and repeated reads share it.
/// Every write saves at once and then raises its event.
template <class T>
class IRepository {
public:
    virtual ~IRepository() = default;

    virtual std::vector<T> All() = 0;
    /// Throws `ItemNotFoundException` for an id that is not stored.
    virtual T Get(const Guid& id) = 0;
    virtual void Insert(const T& item) = 0;
    virtual void Update(const T& item) = 0;
    virtual void InsertOrUpdate(const T& item) = 0;
    virtual void Delete(const T& item) = 0;

    Platform::Event<const T&> Inserted;
    Platform::Event<const T&> Updated;
    Platform::Event<const T&> Deleted;
};

} // namespace Corvane::Framework
