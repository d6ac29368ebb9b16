#include "framework/mapper/Attributes.h"
#include "front_end/DataRepairNotice.h"
#include "support/Testing.h"

using namespace Corvane::Framework;
using namespace Testing;

namespace {

/// Every table that a repair reads from the player's file, and so may lose, is named in the player's words.
TEST(DataRepairNotice, NamesWhatEachLostTableHeld)
{
    const QHash<QString, QString> named{
        {"Achievements", "DataRepair.Lost.Achievements"}, {"CustomMissionPromotions", "DataRepair.Lost.Drafts"}};
    for (const RecordType* type : RecordRegistry::All()) {
        const auto* migrate = type->info.marks.Find<MigrateAttribute>();
        if (!migrate || migrate->migrationType == MigrationType::MigrateNew)
            continue;
        const QString table = type->info.marks.Find<TableAttribute>()->name;
        SCOPED_TRACE(table.toStdString());
        DatabaseRepair repair{"db1 damaged.box", {"Missions"}, {table}, {}};
        const QStringList lost = DataRepairNotice(repair).LostKeys();
        ASSERT_EQ(lost.size(), 1);
        EXPECT_NE(lost[0], "DataRepair.Lost.Other");
        EXPECT_EQ(lost[0], named.value(table, lost[0]));
    }
}

} // namespace
