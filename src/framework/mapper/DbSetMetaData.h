#pragma once

#include "framework/database/IConnection.h"
#include "framework/mapper/Attributes.h"
#include "platform/reflection/Scalar.h"

#include <QStringList>

namespace Corvane::Framework {

namespace Utilities {
class IPropertyAccessor;
}

struct ImmutableProperty {};

struct RequiredProperty {
    bool IsObjectSet(const Platform::Scalar& newValue) const { return !newValue.IsNull(); }
};

/// Bounds on the length of a text that is present, in UTF-16 code units.
struct StringProperty {
    static constexpr int NoBound = -1;

    bool IsMinimumLengthValid(const Platform::Scalar& newValue) const;
    bool IsMaximumLengthValid(const Platform::Scalar& newValue) const;

    int minLength = NoBound;
    int maxLength = NoBound;
};

/// What all snapshots of one member share: the way to its value, and the rules for it.
struct TrackedProperty {
    explicit TrackedProperty(const Platform::PropertyInfo& info);

    const Platform::PropertyInfo& info;
    const Utilities::IPropertyAccessor& accessor;
    const NavigationPropertyAttribute* navigation;
    std::optional<ImmutableProperty> immutableProperty;
    std::optional<RequiredProperty> requiredProperty;
    std::optional<StringProperty> stringProperty;
};

/// What the marks of a record class say.
class DbSetMetaData {
public:
    explicit DbSetMetaData(const RecordType& entryType);

    const RecordType& EntityType() const { return *entityType; }
    const QString& TableName() const { return tableName; }
    const QStringList& PropertyNames() const { return names; }
    /// Empty for a class without a key, which can be neither declared nor tracked.
    const QString& PrimaryKey() const { return primaryKey; }
    const std::optional<QString>& IsPartOfDemoKey() const { return isPartOfDemoKey; }
    const QStringList& ForeignKeys() const { return foreignKeys; }
    const std::vector<TrackedProperty>& TrackedProperties() const { return trackedProperties; }

    /// These three give null for what is not there.
    const Platform::PropertyInfo* GetEntityProperty(const QString& name) const;
    const Platform::Marks* GetEntityAttributes(const QString& propertyName) const;

    template <class T>
    const T* GetEntityAttribute(const QString& propertyName) const
    {
        const Platform::Marks* marks = GetEntityAttributes(propertyName);
        return marks ? marks->Find<T>() : nullptr;
    }

    Guid KeyOf(IState& record) const;

private:
    const RecordType* entityType;
    QString tableName;
    QStringList names;
    QString primaryKey;
    std::optional<QString> isPartOfDemoKey;
    QStringList foreignKeys;
    std::vector<TrackedProperty> trackedProperties;
};

/// Declares tables and indexes on a closed connection. What was declared before is passed over.
class ModelFactory {
public:
    explicit ModelFactory(IConnection& connection);

    /// The table of a record class, with the indexes that its marks ask for.
    void CreateModel(const DbSetMetaData& metaData);

    void CreateTable(const RecordType& entityType, const QString& tableName, const QString& primaryKey);
    void CreateIndex(const QString& tableName, bool isUnique, const QString& indexColumn);
    void CreateStringIndex(const QString& tableName, bool isUnique, const QString& indexColumn, int indexLength);

private:
    IConnection& connection;
};

} // namespace Corvane::Framework
