/*
 * Moves values between a live record and its snapshots. `UpdateProperties` takes the record's
 * values into the current snapshot, accepting copies that over the original one, and rejecting
 * restores a snapshot and writes it back into the record. Relations take another path: they are
 * written to the record first, and both snapshots then follow.
 */
#include "framework/mapper/EntityStateEntry.h"

#include "framework/mapper/DbSet.h"
#include "framework/mapper/EntityStateManager.h"

namespace Corvane::Framework {
namespace {

struct NavigationMember {
    const NavigationPropertyAttribute& navigation;
    void* address;
};

NavigationMember Locate(const DbSetMetaData& metaData, const QString& name, Platform::ObjectRef object)
{
    const auto& property = Platform::Required(metaData.GetEntityProperty(name), "navigation property");
    return {Platform::Required(property.marks.Find<NavigationPropertyAttribute>(), "navigation property"),
        property.locate(object.AddressAs(property.recordType))};
}

} // namespace

QString ToString(EntityState state)
{
    // The enumerator's value is the index, so the names must keep the order of `EntityState`:
    // `Deleted` is 3 and gives "Deleted". A state added at the end without a name makes `at`
    // throw.
    constexpr std::array names{"Added", "Unchanged", "Modified", "Deleted", "Detached"};
    return names.at(static_cast<std::size_t>(state));
}

std::size_t EntityKey::Hash::operator()(const EntityKey& entityKey) const
{
    return qHash(entityKey.setName) ^ qHash(entityKey.keyName) ^ qHash(entityKey.key);
}

// `object` refers to `this->entity` because the parameter has been moved from by then, and
// `currentValues` reads through `object`, so these members must stay declared in that order.
EntityStateEntry::EntityStateEntry(
    UntypedDbSet& dbSet, AnyRecord entity, Framework::EntityKey entityKey, bool hasOriginalValues, EntityState state)
    : dbSet(dbSet)
    , entity(std::move(entity))
    , object(dbSet.EntityType().Refer(*this->entity))
    , entityKey(std::move(entityKey))
    , currentValues(object, dbSet.MetaData())
    , state(state)
{
    if (hasOriginalValues)
        originalValues = currentValues;
}

void EntityStateEntry::SetState(EntityState newState)
{
    state = newState;
    dbSet.Tracker().NoteState(*this);
}

bool EntityStateEntry::UpdateProperties()
{
    // Changes are gathered and tested before one is stored: if the first changed member passes and
    // the second breaks a rule, the throw leaves the snapshot as it was.
    std::vector<std::pair<EntityProperty*, std::any>> changes;
    for (EntityProperty& property : currentValues.All()) {
        std::any live = property.RetrieveValueFromObject(object);
        if (property.DiffersFrom(live)) {
            property.TestReplacement(live);
            changes.emplace_back(&property, std::move(live));
        }
    }
    for (auto& [property, live] : changes) {
        property->SetValue(std::move(live));
        property->SetState(EntityPropertyState::Modified);
    }
    return !changes.empty();
}

void EntityStateEntry::RevertToCurrentValues()
{
    for (const EntityProperty& property : currentValues.All())
        property.ApplyValueToObject(object);
}

void EntityStateEntry::AcceptChanges()
{
    kept.reset();
    SetState(EntityState::Unchanged);
    AcceptCurrentValuesAsOriginalValues();
}

void EntityStateEntry::RejectChanges()
{
    // A kept snapshot goes before the stored values: with A stored and B kept, a failed save of C
    // brings back B and its state. An added record with neither keeps its state and gets its
    // current values again.
    if (kept) {
        currentValues = kept->values;
        SetState(kept->state);
    } else if (originalValues) {
        AcceptOriginalValuesAsCurrentValues();
        SetState(EntityState::Unchanged);
    }
    RevertToCurrentValues();
}

void EntityStateEntry::AcceptCurrentValuesAsOriginalValues()
{
    originalValues = currentValues;
    // The marks are cleared in the original copy only, since the loop below still reads them from
    // the current one.
    originalValues->ClearMarks();
    if (auto* notified = dynamic_cast<INotifyPropertyChanged*>(entity.get())) {
        for (const EntityProperty* property : currentValues.ModifiedProperties())
            notified->FirePropertyChanged(property->Name(), property->Value());
    }
}

void EntityStateEntry::AcceptOriginalValuesAsCurrentValues()
{
    currentValues = Platform::Required(originalValues, "original values");
}

bool EntityStateEntry::HasRelated(const QString& propertyName) const
{
    const auto [navigation, address] = Locate(dbSet.MetaData(), propertyName, object);
    return !navigation.isAbsent(address);
}

AnyRecords EntityStateEntry::Related(const QString& propertyName) const
{
    const auto [navigation, address] = Locate(dbSet.MetaData(), propertyName, object);
    return navigation.get(address);
}

void EntityStateEntry::SetRelated(const QString& propertyName, const AnyRecords& records)
{
    const auto [navigation, address] = Locate(dbSet.MetaData(), propertyName, object);
    navigation.set(address, records);
    FollowRelated(propertyName);
}

void EntityStateEntry::SetHolds(const QString& propertyName, const AnyRecord& record, bool holds)
{
    const auto [navigation, address] = Locate(dbSet.MetaData(), propertyName, object);
    navigation.setHolds(address, record, holds);
    FollowRelated(propertyName);
}

void EntityStateEntry::FollowRelated(const QString& propertyName)
{
    // Without this, a newly set parent would differ by address from the snapshot, and
    // `UpdateProperties` would report a change. The record must already hold the new relation, as
    // the value is read from it. A record without original values has just one snapshot to follow.
    for (EntityPropertyTracker* snapshot : {&currentValues, OriginalValues()}) {
        if (EntityProperty* property = snapshot ? snapshot->GetEntityProperty(propertyName) : nullptr)
            property->SetValue(property->RetrieveValueFromObject(object));
    }
}

} // namespace Corvane::Framework
