#pragma once

#include "platform/Guid.h"

namespace Corvane::Framework {

/// The lowest scores that earn one, two and three stars.
class Stars {
public:
    constexpr Stars() = default;
    constexpr Stars(int one, int two, int three)
        : one(one)
        , two(two)
        , three(three)
    {
    }

    constexpr int One() const { return one; }
    constexpr int Two() const { return two; }
    constexpr int Three() const { return three; }

    /// 0 to 3. The thresholds need not ascend: the highest rank that the score reaches counts.
    constexpr int EarnedBy(int score) const
    {
        if (score >= three)
            return 3;
        if (score >= two)
            return 2;
        return score >= one ? 1 : 0;
    }

    bool operator==(const Stars&) const = default;

private:
    int one = 0;
    int two = 0;
    int three = 0;
};

/// What a mission is before anybody plays it. A text that was never set reads as empty.
class IReadonlyMission {
public:
    virtual ~IReadonlyMission() = default;

    virtual Guid Id() const = 0;
    virtual Framework::Stars Stars() const = 0;
    virtual QString Name() const = 0;
    virtual QString Scene() const = 0;
    virtual QString IconPath() const = 0;
    virtual QString MissionSettingsPath() const = 0;
};

class IReadonlyObjective {
public:
    virtual ~IReadonlyObjective() = default;

    virtual Guid Id() const = 0;
    virtual int Number() const = 0;
    virtual QString Name() const = 0;
    virtual Guid MissionId() const = 0;
};

} // namespace Corvane::Framework
