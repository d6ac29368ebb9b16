#pragma once

#include "platform/Color.h"
#include "platform/OrderedMap.h"
#include "platform/Routine.h"

#include <functional>
#include <ranges>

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

/// The elements of a range whose key has not come before, in the order of the range. Each enumeration starts with no
/// key seen and reads the range again, and only as far as it is taken.
template <std::ranges::input_range Base, class KeySelector>
class DistinctByView {
    using Element = std::ranges::range_value_t<const Base>;
    using Key = std::remove_cvref_t<std::invoke_result_t<const KeySelector&, const Element&>>;

public:
    class Iterator {
    public:
        using value_type = Element;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(const DistinctByView& view)
            : view(&view)
            , current(std::ranges::begin(view.base))
        {
            SkipSeen();
        }

        decltype(auto) operator*() const { return *current; }
        Iterator& operator++()
        {
            ++current;
            SkipSeen();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return current == std::ranges::end(view->base); }

    private:
        void SkipSeen()
        {
            while (current != std::ranges::end(view->base) && !seen.Add(std::invoke(view->keySelector, *current)))
                ++current;
        }

        const DistinctByView* view;
        std::ranges::iterator_t<const Base> current;
        Platform::OrderedSet<Key> seen;
    };

    DistinctByView(Base base, KeySelector keySelector)
        : base(std::move(base))
        , keySelector(std::move(keySelector))
    {
    }

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    Base base;
    KeySelector keySelector;
};

/// The first element of each key, in the order of the source, which it reads when it is enumerated and not before.
template <std::ranges::viewable_range Source, class KeySelector>
auto DistinctBy(Source&& source, KeySelector keySelector)
{
    return DistinctByView<std::views::all_t<Source>, KeySelector>(
        std::views::all(std::forward<Source>(source)), std::move(keySelector));
}

} // namespace LinqExtenstions
