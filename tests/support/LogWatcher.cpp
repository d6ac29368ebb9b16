/*
 * Turns unexpected log entries into failures of the test that is running. A listener makes a
 * watcher as each test starts and destroys it as the test ends, and the destructor reports the
 * lines that TakeLogged has not taken.
 */
#include "support/LogWatcher.h"

#include <gtest/gtest.h>

#include <optional>

namespace Testing {
namespace {

class WatchEveryTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { watcher.emplace(); }
    void OnTestEnd(const testing::TestInfo&) override { watcher.reset(); }

    std::optional<LogWatcher> watcher;
};

} // namespace

LogWatcher::LogWatcher()
    : subscription(Platform::Log::MessageReceived().Subscribe([this](Platform::LogType type, const QString& text) {
        if (type != Platform::LogType::Message)
            lines.append(text);
    }))
{
    current = this;
}

LogWatcher::~LogWatcher()
{
    current = nullptr;
    for (const QString& line : lines)
        ADD_FAILURE() << "Unexpected in the log: " << line.toStdString();
}

QStringList TakeLogged()
{
    // Needs a living watcher, so it can be called only while a test runs. The exchange leaves the
    // list empty, and later entries count anew.
    return std::exchange(LogWatcher::current->lines, {});
}

int RunTests(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest owns the listener from here on. It passes end events in reverse order, so
    // failures added by this last listener still reach the default printer's result for the test.
    testing::UnitTest::GetInstance()->listeners().Append(new WatchEveryTest);
    return RUN_ALL_TESTS();
}

} // namespace Testing
