/*
 * Holds two frame-by-frame loops written as routines, and the conversion between colours and hex
 * text. `HexToColor` and `IsHexToColor` share one parser, so they agree on what is a colour.
 */
#include "framework/util/ExtensionMethods.h"

#include <charconv>

namespace ExtensionMethods {
namespace {

QString ChannelToHex(float channel)
{
    constexpr float Largest = 2e9f; // A stored channel may be anything; keep the conversion defined.
    const float scaled = channel * 255;
    // The cast drops the fraction: 0.5 gives 127.5, then 127 and "7F". Not-a-number fails the
    // comparison and becomes "00".
    return QString::asprintf("%02X", std::abs(scaled) < Largest ? static_cast<int>(scaled) : 0);
}

std::optional<Platform::Color> ParseColor(const QString& hex)
{
    if (hex.size() < 7)
        return std::nullopt;
    float channels[3];
    for (int i = 0; i < 3; ++i) {
        const QByteArray digits = hex.mid(1 + 2 * i, 2).trimmed().toLatin1();
        std::uint8_t byte = 0;
        // The digits must be used up: "1G" stops at the G and is refused. Emptiness needs its own
        // test, because an empty range also ends where it began.
        if (digits.isEmpty() || std::from_chars(digits.begin(), digits.end(), byte, 16).ptr != digits.end())
            return std::nullopt;
        channels[i] = byte / 255.0f;
    }
    return Platform::Color{channels[0], channels[1], channels[2], 1};
}

} // namespace

Platform::Routine Coroutine(
    std::function<bool()> condition, std::function<void()> action, std::function<void()> callback)
{
    while (condition()) {
        action();
        co_await Platform::NextFrame();
    }
    if (callback)
        callback();
}

Platform::Routine Coroutine(float duration, std::function<void(float)> action, std::function<void()> callback)
{
    Platform::FrameTime frame = co_await Platform::ThisFrame();
    // At a duration of 1 and frames of 0.4, the action gets 0, 0.4 and 0.8. A duration of 0 skips
    // the loop, and with it the division, and goes straight to the callback.
    for (float elapsed = 0; elapsed < duration;) {
        action(elapsed / duration);
        elapsed += frame.deltaTime;
        frame = co_await Platform::NextFrame();
    }
    if (callback)
        callback();
}

QString ColorToHex(const Platform::Color& color)
{
    return "#" + ChannelToHex(color.r) + ChannelToHex(color.g) + ChannelToHex(color.b);
}

Platform::Color HexToColor(const QString& hex)
{
    if (const std::optional<Platform::Color> color = ParseColor(hex))
        return *color;
    throw Platform::Error(QString("\"%1\" is not a colour.").arg(hex));
}

bool IsHexToColor(const QString& hex)
{
    return ParseColor(hex).has_value();
}

} // namespace ExtensionMethods
