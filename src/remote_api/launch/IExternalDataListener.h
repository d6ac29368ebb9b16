#pragma once

#include "framework/localisation/ILocalisationService.h"
#include "remote_api/launch/LaunchRecords.h"

namespace Corvane::Framework {

/// The launch data of the last token that passed verification. Until there is one, everything is absent. A token may
/// have come before anyone could subscribe, so a listener looks at `LastReceivedData` when it starts.
class IExternalDataListener : public ILaunchLanguage {
public:
    Platform::Event<const API::JwtMetaDTO&, const API::SunburstJwtData&> SunburstJwtDataReceived;
    /// A token that was dropped, which changed nothing.
    Platform::Event<> LaunchTokenRefused;

    virtual std::optional<QString> LastReferrer() const = 0;
    virtual const std::optional<API::SunburstJwtData>& LastReceivedData() const = 0;
    virtual const std::optional<API::JwtMetaDTO>& LastRecievedMeta() const = 0;
};

} // namespace Corvane::Framework
