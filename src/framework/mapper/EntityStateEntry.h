#pragma once

#include "framework/mapper/EntityProperty.h"
#include "framework/mapper/EntityState.h"

namespace Corvane::Framework {

class UntypedDbSet;

/// One tracked record: its state, its values as stored (the original ones), and its values as last accepted by `Add`,
/// `Update` or `Remove` (the current ones).
class EntityStateEntry {
public:
    EntityStateEntry(UntypedDbSet& dbSet, AnyRecord entity, Framework::EntityKey entityKey, bool hasOriginalValues,
        EntityState state);

    UntypedDbSet& DbSet() const { return dbSet; }
    const AnyRecord& Entity() const { return entity; }
    const Framework::EntityKey& EntityKey() const { return entityKey; }

    /// Null for a record that was neither read from the database nor written to it.
    EntityPropertyTracker* OriginalValues() { return originalValues ? &*originalValues : nullptr; }
    EntityPropertyTracker& CurrentValues() { return currentValues; }

    EntityState State() const { return state; }
    void SetState(EntityState newState);

    /// Takes the record's values into the current snapshot and says whether any changed. If one breaks a rule, none is
    /// taken.
    bool UpdateProperties();
    /// Writes the current snapshot back into the record.
    void RevertToCurrentValues();

    /// After a save, and after a failed one.
    void AcceptChanges();
    void RejectChanges();

    /// Whether it waits for a later save, since the disk refused the one that it was in. A failed save puts it back as
    /// it was kept, state and all, not as it is stored.
    bool IsKept() const { return kept.has_value(); }
    void Keep() { kept = Kept{currentValues, state}; }
    /// For a failure that a later save would meet again: the record goes back as if it had never been kept.
    void StopKeeping() { kept.reset(); }

    void AcceptCurrentValuesAsOriginalValues();
    void AcceptOriginalValuesAsCurrentValues();

    // Navigation properties are not stored, so filling one in is no change: both snapshots follow.

    /// False only for an optional list that is absent.
    bool HasRelated(const QString& propertyName) const;
    AnyRecords Related(const QString& propertyName) const;
    void SetRelated(const QString& propertyName, const AnyRecords& records);
    /// Enters one record, unless it is there, or takes it out.
    void SetHolds(const QString& propertyName, const AnyRecord& record, bool holds);

private:
    friend class EntityStateManager;

    void FollowRelated(const QString& propertyName);

    UntypedDbSet& dbSet;
    AnyRecord entity;
    Platform::ObjectRef object;
    Framework::EntityKey entityKey;
    EntityPropertyTracker currentValues;
    std::optional<EntityPropertyTracker> originalValues;
    struct Kept {
        EntityPropertyTracker values;
        EntityState state;
    };
    std::optional<Kept> kept;
    EntityState state;
    std::int64_t number = 0; ///< In the order of tracking.
};

} // namespace Corvane::Framework
