/*
 * Hands out the largest mission of the test support, unchanged, as text.
 */
#include "support/LargestMission.h"
#include "support/mission_check/Commands.h"

namespace MissionCheck {

QString Largest(const QStringList& /*arguments*/)
{
    return Testing::LargestMission();
}

} // namespace MissionCheck
