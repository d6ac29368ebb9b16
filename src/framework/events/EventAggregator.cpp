/*
 * Cuts a message's qualified class name to its last part, so "A::B::C" is announced as "C".
 */
#include "framework/events/EventAggregator.h"

#include "platform/TypeName.h"

void EventAggregator::Announce(std::type_index messageType)
{
    Publish(AggregateEventFired(Platform::TypeName(messageType).section("::", -1)));
}
