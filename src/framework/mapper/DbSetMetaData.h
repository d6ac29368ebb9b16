#pragma once

#include "framework/database/IConnection.h"
#include "framework/mapper/Attributes.h"
#include "platform/Guid.h"

#include <QStringList>

namespace Corvane::Framework {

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
