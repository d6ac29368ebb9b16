/*
 * Checks how the log shortens its output: a folder replaces repeated lines by a count, and an
 * excerpt cuts and escapes text.
 */
#include "platform/Log.h"
#include "support/Testing.h"

using namespace Testing;

namespace {

TEST(Log, ALineThatRepeatsIsWrittenOnceWithItsCount)
{
    QStringList lines;
    {
        // The inner block matters, since the folder writes its last pending count when destroyed.
        // A repeat needs the same type as well as the same text, so the Message starts afresh.
        Platform::RepeatFolder folder([&](Platform::LogType, const QString& line) { lines += line; });
        for (int second = 0; second < 60; ++second)
            folder(Platform::LogType::Exception, "Connection refused");
        folder(Platform::LogType::Message, "Connection refused");
        folder(Platform::LogType::Exception, "Connection refused");
        folder(Platform::LogType::Exception, "Connection refused");
    }
    EXPECT_THAT(lines,
        ElementsAre("Connection refused", "The line above came 59 more times.", "Connection refused",
            "Connection refused", "The line above came once more."));
}

TEST(Log, AnExcerptIsShortAndShowsItsControlCharacters)
{
    // The cut is at 300 characters, and 1000 - 300 leaves the 700 reported.
    const std::pair<QString, QString> cases[] = {
        {"plain", "plain"},
        {"a\nb\r\tc\x01\x1b[2J\x7f", R"(a\nb\r\tc\u0001\u001b[2J\u007f)"},
        {QString(1000, u'x'), QString(300, u'x') + "… (700 more characters)"},
    };
    for (const auto& [text, excerpt] : cases)
        EXPECT_EQ(Platform::Log::Excerpt(text), excerpt);
}

} // namespace
