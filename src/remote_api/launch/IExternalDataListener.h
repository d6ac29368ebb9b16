#pragma once

#include "framework/localisation/ILocalisationService.h"
#include "remote_api/launch/LaunchRecords.h"

namespace Corvane::Framework {

/// The launch data of the last token that passed verification. Until there is one, everything is absent. A token may
/// have come before anyone could subscribe, so a listener looks at `LastReceivedData` when it starts.
class IExternalDataListener : public ILaunchLanguage {
public:
    /// Raised for every token that passes verification and names its user, group and organisation by their ids.
    Platform::Event<const API::JwtMetaDTO&, const API::SunburstJwtData&> SunburstJwtDataReceived;
    /// A token that was dropped, which changed nothing.
    Platform::Event<> LaunchTokenRefused;

    /// From now on a verified token is only offered through `SunburstJwtDataReceived`: it takes the place of the launch
    /// data, and its language is announced, when the one who decides on links calls `Keep`. Until then every verified
    /// token is kept as it comes, for whoever starts later.
    virtual void LeaveLinksToDecision() = 0;
    virtual void Keep(const API::JwtMetaDTO& meta, const API::SunburstJwtData& data) = 0;
    /// Whether a token was dropped before `LeaveLinksToDecision`, when nobody could be told yet.
    virtual bool WasRefusedUndecided() const = 0;

    virtual std::optional<QString> LastReferrer() const = 0;
    virtual const std::optional<API::SunburstJwtData>& LastReceivedData() const = 0;
    virtual const std::optional<API::JwtMetaDTO>& LastRecievedMeta() const = 0;
};

} // namespace Corvane::Framework
