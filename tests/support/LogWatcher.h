#pragma once

#include "platform/Log.h"

#include <QStringList>

namespace Testing {

/// Collects the warnings and exceptions that are logged while it lives, and fails the test for each that nobody took.
/// Every test runs under one.
class LogWatcher {
public:
    LogWatcher();
    ~LogWatcher();

private:
    friend QStringList TakeLogged();

    static inline LogWatcher* current = nullptr;
    QStringList lines;
    Platform::EventHandle subscription;
};

/// The warnings and exceptions logged so far, which thereby count as expected.
QStringList TakeLogged();

/// Runs all tests, each under a `LogWatcher`.
int RunTests(int argc, char** argv);

} // namespace Testing
