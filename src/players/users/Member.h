#pragma once

#include "players/users/IPlayer.h"

namespace Corvane::Framework {

/// On whose behalf the backend is asked. It is taken with the request: by the time of the answer somebody else may be
/// logged in.
struct Member {
    static Member Of(const IPlayer& player)
    {
        return {player.UserId(), player.Organisation().Id(), player.AuthToken()};
    }

    Guid userId;
    Guid organisationId;
    QString bearer;
};

} // namespace Corvane::Framework
