/*
 * Stores what the notice shows and emits the one shared `changed` signal on every call, even for
 * equal values.
 */
#include "front_end/app_router/LinkNotice.h"

namespace Corvane::Framework {

void LinkNotice::SetWaiting(bool waiting)
{
    isWaiting = waiting;
    Q_EMIT changed();
}

void LinkNotice::SetBesideMenu(bool beside)
{
    isBesideMenu = beside;
    Q_EMIT changed();
}

void LinkNotice::Refuse(const QString& reason)
{
    reasonKey = reason;
    Q_EMIT changed();
}

} // namespace Corvane::Framework
