#pragma once

#include "platform/Color.h"
#include "platform/OrderedMap.h"
#include "platform/Routine.h"

/// Marks a member whose enumeration is a set of flags, for tools.
struct EnumFlagsAttribute {};

namespace StringBuilderMethods {

/// Unlike `QString::clear`, it keeps the room that the text has taken.
inline void Clear(QString& value)
{
    value.resize(0);
}

} // namespace StringBuilderMethods

namespace ExtensionMethods {

/// Calls the action once a frame while the condition holds, and then the callback.
Platform::Routine Coroutine(
    std::function<bool()> condition, std::function<void()> action, std::function<void()> callback = {});

/// Calls the action once a frame for `duration` scaled seconds, with a progress from 0 to below 1, and then the
/// callback.
Platform::Routine Coroutine(float duration, std::function<void(float)> action, std::function<void()> callback = {});

/// "#RRGGBB", each channel cut off rather than rounded.
QString ColorToHex(const Platform::Color& color);
/// An opaque colour from the six digits behind the first character, whatever that is and whatever follows them.
Platform::Color HexToColor(const QString& hex);
bool IsHexToColor(const QString& hex);

} // namespace ExtensionMethods

namespace LinqExtenstions {

/// The first element of each key, in the order of the source.
template <std::ranges::input_range Source, class KeySelector>
auto DistinctBy(const Source& source, KeySelector keySelector)
{
    using Element = std::ranges::range_value_t<Source>;
    Platform::OrderedSet<std::remove_cvref_t<std::invoke_result_t<KeySelector&, const Element&>>> seen;
    std::vector<Element> distinct;
    for (const Element& element : source) {
        if (seen.Add(std::invoke(keySelector, element)))
            distinct.push_back(element);
    }
    return distinct;
}

} // namespace LinqExtenstions
