#pragma once

#include "framework/bootstrap/SymanticVersion.h"
#include "framework/util/JsonSerializeExtensions.h"
#include "platform/DateTime.h"
#include "platform/Error.h"
#include "platform/Guid.h"

namespace Corvane::Framework {

/// What a player-made mission in play has besides `IPlayerMission`.
class IPlayerCustomMission {
public:
    virtual ~IPlayerCustomMission() = default;

    /// The backend's id; empty for a draft.
    virtual Guid PortalId() const = 0;
    virtual std::optional<QString> Code() const = 0;
    /// The text of the mission file.
    virtual std::optional<QString> Data() const = 0;
    /// The version of the game whose schema `Data` follows.
    virtual SymanticVersion CreatedWithGameVersion() const = 0;
    virtual DateTime CreatedAt() const = 0;
    virtual Guid CreatedBy() const = 0;
    virtual bool IsDraft() const = 0;

    template <class T>
    T GetData(SymanticVersion& gameVersion) const
    {
        gameVersion = CreatedWithGameVersion();
        const std::optional<QString> data = Data();
        return JsonSerializeExtensions::JsonDeserialize<T>(Platform::Required(data, "mission data"));
    }
};

} // namespace Corvane::Framework
