#pragma once

#include "framework/database/RecordType.h"
#include "framework/preferences/TypedValue.h"

#include <memory>

namespace Corvane::Framework {

/// A named set of values that ships in the database and follows the game's updates. `T` is one of the kinds of
/// `TypedValue`, or `TypedValue` itself, from which they all count as derived.
struct Configuration : IState {
    Guid id;
    QString name;
    TypedValues configurationEntries;

    /// Absent when the key holds the absent value; a missing key is an error.
    template <class T>
    std::optional<T> GetValue(const QString& key) const
    {
        const TypedValue* stored = configurationEntries.Find(key);
        if (!stored)
            throw Platform::Error(QString("key %1 does not exist").arg(key));
        if (std::holds_alternative<std::monostate>(*stored))
            return std::nullopt;
        if (!ValueExists<T>(key))
            FailToGet(key, T());
        return *As<T>(stored);
    }

    template <class T>
    void SetValue(const QString& key, const T& value)
    {
        if (KindClashes(configurationEntries, key, T()))
            FailToSet(key, T());
        configurationEntries[key] = value;
    }

    template <class T>
    bool ValueExists(const QString& key) const
    {
        const TypedValue* stored = configurationEntries.Find(key);
        return As<T>(stored) && !std::holds_alternative<std::monostate>(*stored);
    }

    void DeleteKey(const QString& key) { configurationEntries.Remove(key); }

    static void Describe(Platform::Record<Configuration>& record);

private:
    template <class T>
    static const T* As(const TypedValue* value)
    {
        if constexpr (std::is_same_v<T, TypedValue>)
            return value;
        else
            return std::get_if<T>(value);
    }
};

class IConfigurationService {
public:
    virtual ~IConfigurationService() = default;

    virtual std::vector<std::shared_ptr<Configuration>> All() = 0;
    virtual std::shared_ptr<Configuration> GetByName(const QString& name) = 0;
    virtual std::shared_ptr<Configuration> GetById(const Guid& id) = 0;
    virtual void Update(const std::shared_ptr<Configuration>& configuration) = 0;
};

} // namespace Corvane::Framework
