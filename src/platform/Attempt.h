#pragma once

#include "platform/Promise.h"

namespace Platform {

/// The promise that `start` returns. What it throws instead becomes a rejection, so the caller has one way to fail.
template <class Start>
auto Attempt(Start&& start) -> decltype(start())
{
    try {
        return start();
    } catch (...) {
        return decltype(start())::Rejected(std::current_exception());
    }
}

} // namespace Platform
