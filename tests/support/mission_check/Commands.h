#pragma once

#include <QStringList>

/// A command is given its arguments and returns what to print. It fails by throwing.
namespace MissionCheck {

/// FILE VERSION: the file as a compact mission of the current schema.
QString Lift(const QStringList& arguments);

/// FILE VERSION MOVES: the outcome of playing the moves (see Replay.h), as JSON.
QString Play(const QStringList& arguments);

/// No arguments: the largest mission that the limits accept (see LargestMission.h), of the current schema.
QString Largest(const QStringList& arguments);

/// The UTF-8 text of a file that must exist.
QString ReadText(const QString& path);

} // namespace MissionCheck
