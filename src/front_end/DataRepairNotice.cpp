/*
 * Puts the result of a database repair into translation keys for the notice. The state lives in
 * the shared `DatabaseRepair`: its read tables decide whether anything was saved, and its lost
 * ones name what is missing. `Dismiss` marks it as seen before `changed` has QML read the
 * properties again.
 */
#include "front_end/DataRepairNotice.h"

#include "framework/database/ConnectionFactories.h"
#include "framework/mapper/Attributes.h"

#include <QDir>

namespace Corvane::Framework {
namespace {

/// The kind of data that one of the player's tables holds, in the player's words, as its record says.
QString KindOf(const QString& table)
{
    for (const RecordType* type : RecordRegistry::All()) {
        const auto* name = type->info.marks.Find<TableAttribute>();
        const auto* kind = type->info.marks.Find<KindOfDataAttribute>();
        if (name && kind && name->name == table)
            return kind->key;
    }
    return "DataRepair.Lost.Other";
}

} // namespace

DataRepairNotice::DataRepairNotice(DatabaseRepair& repair)
    : repair(repair)
{
}

bool DataRepairNotice::IsShown() const
{
    return !repair.IsEmpty();
}

QString DataRepairNotice::OutcomeKey() const
{
    if (repair.IsEmpty())
        return {};
    if (repair.readTables.isEmpty())
        return "DataRepair.Nothing";
    return repair.lostTables.isEmpty() ? "DataRepair.Whole" : "DataRepair.Partly";
}

QStringList DataRepairNotice::LostKeys() const
{
    // With nothing read, the outcome key already says so, and no kinds are listed.
    if (repair.readTables.isEmpty())
        return {};
    QStringList keys;
    for (const QString& table : repair.lostTables) {
        // Several tables can hold one kind, so two lost tables may give one key.
        if (!keys.contains(KindOf(table)))
            keys.append(KindOf(table));
    }
    return keys;
}

QString DataRepairNotice::KeptCopy() const
{
    return QDir::toNativeSeparators(repair.keptCopy);
}

void DataRepairNotice::Dismiss()
{
    repair.Seen();
    Q_EMIT changed();
}

} // namespace Corvane::Framework
