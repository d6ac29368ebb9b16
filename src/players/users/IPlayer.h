#pragma once

#include "platform/Guid.h"
#include "players/sessions/ISessionVariables.h"
#include "remote_api/endpoints/SessionEnums.h"

#include <memory>
#include <vector>

namespace Corvane::Framework {

class IPlayerMission;

/// The id and name of a stored `T`, as a value. The default stands for none.
template <class T>
class NamedView {
public:
    NamedView() = default;
    NamedView(const Guid& id, QString displayName)
        : id(id)
        , displayName(std::move(displayName))
    {
    }

    Guid Id() const { return id; }
    QString DisplayName() const { return displayName; }
    bool IsSet() const { return !id.isNull(); }

private:
    Guid id;
    QString displayName;
};

using GroupView = NamedView<class Group>;
using OrganisationView = NamedView<class Organisation>;

/// A user for the length of one login, always owned by shared pointers.
class IPlayer : public ISessionVariables, public std::enable_shared_from_this<IPlayer> {
public:
    virtual bool HasLoggedIn() const = 0;
    virtual bool HasLoggedOut() const = 0;
    virtual bool IsLoggedIn() const = 0;
    /// Whether logging out is the player's to choose: not after a login by web token.
    virtual bool CanLogout() const = 0;

    virtual Guid UserId() const = 0;
    /// These three throw before the login.
    virtual Framework::AuthenticationType AuthenticationType() const = 0;
    virtual Guid SessionId() const = 0;
    virtual int NrOfMissionSessions() const = 0;

    virtual bool IsPartOfDemo() const = 0;
    virtual std::optional<QString> EmailAddress() const = 0;
    virtual std::optional<QString> PasswordHash() const = 0;
    virtual QString DisplayName() const = 0;
    /// The token of this login, else the user's last one, else empty.
    virtual QString AuthToken() const = 0;

    virtual GroupView Group() const = 0;
    virtual OrganisationView Organisation() const = 0;
    /// The missions started while logged in, in that order.
    virtual const std::vector<std::shared_ptr<IPlayerMission>>& PlayedMissions() const = 0;

    /// The token may be empty.
    virtual void Login(const QString& token, Framework::AuthenticationType authenticationType) = 0;
    virtual void Logout(SessionEndType logoutReason) = 0;
};

} // namespace Corvane::Framework
