#pragma once

#include "platform/http/HttpClient.h"

namespace Testing {

/// A network that a test can unplug.
struct SwitchedReachability : Platform::IReachability {
    bool CanReach(const QUrl&) const override { return isOnline; }

    bool isOnline = true;
};

} // namespace Testing
