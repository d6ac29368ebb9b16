#pragma once

#include "platform/DateTime.h"

#include <QString>

#include <random>

// What the game takes from the world outside. All of it is handed in, so that a test can run the real program.

namespace Platform {

struct Folders {
    QString persistentData; ///< The player's own data.
    QString shippedAssets; ///< Files made during the build; read-only.
};

/// Creates a folder that only its owner can enter, with whatever is missing above it, whatever the umask.
void CreatePrivateFolder(const QString& path);

/// Why the system refused a write, from the error number that it gave, in the words that the player is shown. Empty
/// for an error that says nothing about the disk.
QString WriteRefusal(int systemError);
/// The same for a folder, found out by writing a file of one block there and removing it again.
QString WriteRefusalIn(const QString& folder);

/// Hands back to the system the memory that the allocator keeps of large blocks freed in the middle of its heap, such
/// as a picture the size of the window that is no longer shown. The allocator would keep it for the next large block.
void GiveBackFreedMemory();

/// The device's wall clock, which the player can set to anything.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
};

class SystemClock : public IClock {
public:
    DateTime UtcNow() const override;
};

class Random {
public:
    explicit Random(std::uint32_t seed = std::random_device()());

    /// A whole number from `minimum` up to but excluding `maximum`; `minimum` when there is none.
    int Range(int minimum, int maximum);

private:
    std::mt19937 engine;
};

} // namespace Platform
