#pragma once

#include <QStringList>

namespace Drill {

/// The name of the draft that the drill saves, before its number.
inline const QString DraftPrefix = "Drill ";

/// Set for a step whose disk fills and empties at random, to the seed of the moments.
inline const QString FullDiskSeed = "HEXHARBOUR_DRILL_FULL_DISK";

/// One step in a child process: "start", "migrate", "draft", "finish", "publish", "repair" or "check", with the data
/// folder, the settings file and the step's own argument: the number of the next draft, the kind of damage to repair,
/// or the file of what the check expects.
void Act(const QStringList& arguments);

} // namespace Drill
