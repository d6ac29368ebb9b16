#pragma once

#include "platform/reflection/Record.h"

#include <optional>

// The payload of the token with which a web platform starts the game. A missing member leaves its field empty.

namespace Corvane::Framework::API {

struct JwtMetaDTO {
    std::optional<QString> referrer; ///< Where the player came from.
    std::optional<QString> language;

    static void Describe(Platform::Record<JwtMetaDTO>& record);
};

struct JwtSessionDTO {
    QString id;

    static void Describe(Platform::Record<JwtSessionDTO>& record);
};

struct JwtIdentityDTO {
    QString id; ///< The text of a Guid.
    QString displayName;

    static void Describe(Platform::Record<JwtIdentityDTO>& record);
};

using JwtUserDTO = JwtIdentityDTO;
using JwtGroupDTO = JwtIdentityDTO;
using JwtOrganisationDTO = JwtIdentityDTO;
using JwtMissionDTO = JwtIdentityDTO;

/// Who plays, where, and what.
struct SunburstJwtData {
    std::optional<JwtSessionDTO> session;
    std::optional<JwtUserDTO> user;
    std::optional<JwtGroupDTO> group;
    std::optional<JwtOrganisationDTO> organisation;
    std::optional<JwtMissionDTO> mission;
    QString token; ///< The player's bearer token: the configured default, never a member of the payload.

    static void Describe(Platform::Record<SunburstJwtData>& record);
};

/// Times are seconds since 1970.
template <class T>
struct JwtDTO {
    std::int64_t iat = 0;
    std::int64_t nbf = 0;
    std::optional<std::int64_t> exp;
    QString type;
    T data;
    JwtMetaDTO meta;

    static void Describe(Platform::Record<JwtDTO>& record)
    {
        record.Field("iat", &JwtDTO::iat).Field("nbf", &JwtDTO::nbf).Field("exp", &JwtDTO::exp);
        record.Field("type", &JwtDTO::type).Field("data", &JwtDTO::data).Field("meta", &JwtDTO::meta);
    }
};

} // namespace Corvane::Framework::API
