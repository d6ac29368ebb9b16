#pragma once

#include "framework/mapper/DbSetMetaData.h"

namespace Corvane::Framework {

enum class EntityPropertyState { Unchanged, Modified };

/// One member of a record as a snapshot holds it. Every value that it takes has passed the member's rules.
///
/// A list of children is the exception: it belongs to the record and its relations, so the snapshot holds no copy and
/// never puts one back.
class EntityProperty {
public:
    EntityProperty(const TrackedProperty& tracked, Platform::ObjectRef entity);

    const QString& Name() const { return tracked->info.name; }
    std::type_index Type() const { return tracked->info.value->type; }
    bool IsImmutable() const { return tracked->immutableProperty.has_value(); }
    bool IsIEnumerable() const { return IsCollection() || tracked->stringProperty; }

    const std::any& Value() const { return value; }
    void SetValue(std::any newValue);
    bool HasValue() const { return IsChildList() || !AsScalar(value).IsNull(); }

    EntityPropertyState State() const { return state; }
    void SetState(EntityPropertyState newState) { state = newState; }

    std::any RetrieveValueFromObject(Platform::ObjectRef entity) const;
    void ApplyValueToObject(Platform::ObjectRef entity) const;

    /// Related records are compared by identity. Collections are not compared: they always count as changed.
    bool DiffersFrom(const std::any& other) const;

    /// Fail for what `SetValue` would refuse, and for what no snapshot may hold.
    void TestReplacement(const std::any& newValue) const;
    void TestValueForCorrectInput(const std::any& newValue) const;

private:
    bool IsChildList() const;
    bool IsCollection() const;
    Platform::Scalar AsScalar(const std::any& held) const;

    const TrackedProperty* tracked;
    std::any value;
    EntityPropertyState state = EntityPropertyState::Unchanged;
};

/// A snapshot of a record: one `EntityProperty` for each tracked member, in the order of the metadata.
class EntityPropertyTracker {
public:
    EntityPropertyTracker(Platform::ObjectRef entity, const DbSetMetaData& metaData);

    std::vector<EntityProperty>& All() { return properties; }
    std::vector<const EntityProperty*> ModifiedProperties() const;
    /// Null when there is none.
    EntityProperty* GetEntityProperty(const QString& name);

    void ClearMarks();

private:
    std::vector<EntityProperty> properties;
};

} // namespace Corvane::Framework
