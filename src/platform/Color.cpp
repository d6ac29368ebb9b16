/*
 * Describes a colour as a structure of its four channels.
 */
#include "platform/Color.h"

#include "platform/json/JsonForm.h"

namespace Platform {

void Color::Describe(Record<Color>& record)
{
    record.Structure().Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a);
}

} // namespace Platform
