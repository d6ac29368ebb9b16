/*
 * Reads a mission through the service of a bare MissionScene, as the given version, and returns
 * its text.
 */
#include "support/MissionBuilder.h"
#include "support/mission_check/Commands.h"

QString MissionCheck::Lift(const QStringList& arguments)
{
    const Corvane::Framework::SymanticVersion version(arguments[1]);
    return Testing::MissionScene().service.DeserializeData(ReadText(arguments[0]), version).ToText();
}
