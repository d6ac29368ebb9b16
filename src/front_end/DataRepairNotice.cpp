#include "front_end/DataRepairNotice.h"

#include "framework/database/ConnectionFactories.h"

#include <QDir>

namespace Corvane::Framework {
namespace {

/// The kind of data that each of the player's tables holds, in the player's words.
QString KindOf(const QString& table)
{
    static const QHash<QString, QString> kinds{
        {"Scores", "DataRepair.Lost.Progress"},
        {"MissionSessions", "DataRepair.Lost.Progress"},
        {"ObjectiveSessions", "DataRepair.Lost.Progress"},
        {"PlayerSessions", "DataRepair.Lost.PlayLog"},
        {"ApplicationSessions", "DataRepair.Lost.PlayLog"},
        {"Users", "DataRepair.Lost.Accounts"},
        {"Groups", "DataRepair.Lost.Accounts"},
        {"Organisations", "DataRepair.Lost.Accounts"},
        {"GroupSubscriptions", "DataRepair.Lost.Accounts"},
        {"CustomMissions", "DataRepair.Lost.Drafts"},
        {"CustomObjectives", "DataRepair.Lost.Drafts"},
        {"AchievementProgress", "DataRepair.Lost.Achievements"},
        {"GamePreferences", "DataRepair.Lost.Settings"},
        {"Configurations", "DataRepair.Lost.Settings"},
    };
    return kinds.value(table, "DataRepair.Lost.Other");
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
    if (repair.readTables.isEmpty())
        return {};
    QStringList keys;
    for (const QString& table : repair.lostTables) {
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
