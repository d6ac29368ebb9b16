#pragma once

#include "platform/Event.h"
#include "platform/Guid.h"

#include <any>

namespace Corvane::Framework {

/// `Detached` also stands for a record that was never tracked.
enum class EntityState { Added, Unchanged, Modified, Deleted, Detached };

QString ToString(EntityState state);

/// Names one record of one table.
struct EntityKey {
    QString setName;
    QString keyName;
    Guid key;

    void Reset(const QString& newSetName, const QString& newKeyName, const Guid& newKey)
    {
        *this = {newSetName, newKeyName, newKey};
    }

    bool operator==(const EntityKey&) const = default;

    struct Hash {
        std::size_t operator()(const EntityKey& entityKey) const;
    };
};

/// A record that wants to know which state it is asked to take.
class INotifyObjectStateChanged {
public:
    virtual ~INotifyObjectStateChanged() = default;
    virtual void OnObjectStateChanged(EntityState state) = 0;
};

/// A record that announces its changed members once they are saved.
class INotifyPropertyChanged {
public:
    virtual ~INotifyPropertyChanged() = default;

    virtual void FirePropertyChanged(const QString& propertyName, const std::any& value)
    {
        PropertyChanged.Raise(propertyName, value);
    }

    Platform::Event<const QString&, const std::any&> PropertyChanged;
};

} // namespace Corvane::Framework
