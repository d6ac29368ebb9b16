/*
 * Takes snapshots of a record, one type-erased value per tracked member, and checks values against
 * the member's rules before they are held. `EntityPropertyTracker` reads the members through their
 * accessors when it is built; afterwards the owner of the snapshot reads live values, compares
 * them with `DiffersFrom` and stores them with `SetValue`. Rules and comparison both see a value
 * through `AsScalar`. `SetValue` leaves the state mark alone, so the owner sets that itself.
 */
#include "framework/mapper/EntityProperty.h"

#include "framework/database/RowForm.h"
#include "framework/util/PropertyAccessor.h"

namespace Corvane::Framework {

using Platform::Error;
using Platform::ObjectRef;

EntityProperty::EntityProperty(const TrackedProperty& tracked, ObjectRef entity)
    : tracked(&tracked)
    , value(RetrieveValueFromObject(entity))
{
    // Only the value rules apply here, not immutability, so an immutable member can take its first
    // value. A record that breaks a rule gets no snapshot, since the constructor throws.
    TestValueForCorrectInput(value);
}

void EntityProperty::SetValue(std::any newValue)
{
    TestReplacement(newValue);
    value = std::move(newValue);
}

std::any EntityProperty::RetrieveValueFromObject(ObjectRef entity) const
{
    return IsChildList() ? std::any() : tracked->accessor.GetValue(entity);
}

void EntityProperty::ApplyValueToObject(ObjectRef entity) const
{
    if (!IsChildList())
        tracked->accessor.SetValue(entity, value);
}

bool EntityProperty::DiffersFrom(const std::any& other) const
{
    return IsCollection() || AsScalar(value) != AsScalar(other);
}

void EntityProperty::TestReplacement(const std::any& newValue) const
{
    // This refuses even a value equal to the held one, so a caller asks `DiffersFrom` first.
    if (IsImmutable())
        throw Error("Property value cannot be changed. (" + Name() + ")");
    TestValueForCorrectInput(newValue);
}

void EntityProperty::TestValueForCorrectInput(const std::any& newValue) const
{
    const auto& required = tracked->requiredProperty;
    const auto& text = tracked->stringProperty;
    // A child list is held as an empty `std::any`, with nothing in it for `AsScalar` to read, so
    // it leaves before the conversion.
    if (IsChildList() || (!required && !text))
        return;
    const Platform::Scalar scalar = AsScalar(newValue);
    if (required && !required->IsObjectSet(scalar))
        throw Error("property is marked as required but object is null.");
    if (text && !text->IsMinimumLengthValid(scalar))
        throw Error("string value minimum length not met.");
    if (text && !text->IsMaximumLengthValid(scalar))
        throw Error("string value maximum length not met.");
}

bool EntityProperty::IsChildList() const
{
    return tracked->navigation && tracked->navigation->shape == NavigationPropertyAttribute::Shape::List;
}

bool EntityProperty::IsCollection() const
{
    return tracked->navigation ? IsChildList() : !tracked->info.value->scalar;
}

/// A related record counts as its address.
Platform::Scalar EntityProperty::AsScalar(const std::any& held) const
{
    const Platform::ValueOperations& operations = *tracked->info.value;
    if (!tracked->navigation)
        return ToColumn(operations.addressIn(held), operations);
    const AnyRecords related = tracked->navigation->get(operations.addressIn(held));
    // No related record gives a null scalar, so a required navigation member is refused when it is
    // empty.
    return related.empty() ? Platform::Scalar() : reinterpret_cast<std::intptr_t>(related.front().get());
}

EntityPropertyTracker::EntityPropertyTracker(ObjectRef entity, const DbSetMetaData& metaData)
{
    properties.reserve(metaData.TrackedProperties().size());
    for (const TrackedProperty& tracked : metaData.TrackedProperties())
        properties.emplace_back(tracked, entity);
}

std::vector<const EntityProperty*> EntityPropertyTracker::ModifiedProperties() const
{
    std::vector<const EntityProperty*> modified;
    for (const EntityProperty& property : properties) {
        if (property.State() == EntityPropertyState::Modified)
            modified.push_back(&property);
    }
    return modified;
}

EntityProperty* EntityPropertyTracker::GetEntityProperty(const QString& name)
{
    const auto found = std::ranges::find(properties, name, &EntityProperty::Name);
    // The pointer leads into this snapshot's own vector and must not outlive it.
    return found == properties.end() ? nullptr : &*found;
}

void EntityPropertyTracker::ClearMarks()
{
    for (EntityProperty& property : properties)
        property.SetState(EntityPropertyState::Unchanged);
}

} // namespace Corvane::Framework
