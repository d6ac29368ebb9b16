#pragma once

#include "platform/Error.h"

#include <utility>

namespace Corvane::Framework {

/// The total `Score` of some records. A total that does not fit is an error rather than a wrong number.
template <class Records>
int SumOfScores(const Records& records)
{
    std::int64_t sum = 0;
    for (const auto& record : records)
        sum += record->score;
    if (!std::in_range<int>(sum))
        throw Platform::Error("The sum of the scores is out of range.");
    return static_cast<int>(sum);
}

} // namespace Corvane::Framework
