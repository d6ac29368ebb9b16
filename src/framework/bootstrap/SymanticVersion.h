#pragma once

#include "platform/Error.h"

#include <QString>

#include <compare>

namespace Corvane::Framework {

/// A text that is not three whole numbers.
class InvalidVersion : public Platform::Error {
public:
    using Error::Error;
};

/// "major.minor.patch": the version of the game, of the backend's API and of mission data.
class SymanticVersion {
public:
    constexpr SymanticVersion() = default;
    constexpr SymanticVersion(int major, int minor, int patch)
        : major(major)
        , minor(minor)
        , patch(patch)
    {
    }
    explicit SymanticVersion(const QString& version);

    static bool IsValid(const QString& symanticVersion);

    int Major() const { return major; }
    int Minor() const { return minor; }
    int Patch() const { return patch; }

    void BumpMajor() { *this = {major + 1, 0, 0}; }
    void BumpMinor() { *this = {major, minor + 1, 0}; }
    void BumpPatch() { ++patch; }

    QString ToString() const;
    int GetHashCode() const { return major ^ minor ^ patch; }

    auto operator<=>(const SymanticVersion&) const = default;

private:
    int major = 0;
    int minor = 0;
    int patch = 0;
};

} // namespace Corvane::Framework
