#pragma once

#include "framework/bootstrap/Settings.h"
#include "platform/Container.h"
#include "remote_api/launch/DeepLinks.h"
#include "remote_api/launch/IExternalDataListener.h"
#include "remote_api/launch/QueryStringHandler.h"

namespace Corvane::Framework {

/// Takes launch tokens from the launch address and from links opened later. One that is not signed with the configured
/// key, is out of date, cannot be read or does not name its user, group and organisation by their ids is dropped with
/// a warning.
class ExternalDataListener : public IExternalDataListener, public Platform::IInitializable {
public:
    static constexpr const char* QueryStringParameter = "widgetInputData";

    ExternalDataListener(const Utilities::IQueryStringHandler& queryStringHandler, DeepLinks& deepLinks,
        const DeploymentConfiguration& deployment, const Platform::IClock& clock);

    void Initialize() override;
    void LeaveLinksToDecision() override { isDecidedElsewhere = true; }
    bool WasRefusedUndecided() const override { return isRefusedUndecided; }
    void Keep(const API::JwtMetaDTO& meta, const API::SunburstJwtData& data) override;

    std::optional<QString> LastReferrer() const override;
    std::optional<QString> LastLanguage() const override;
    const std::optional<API::SunburstJwtData>& LastReceivedData() const override { return lastReceivedData; }
    const std::optional<API::JwtMetaDTO>& LastRecievedMeta() const override { return lastRecievedMeta; }

private:
    void HandleQueryString();
    void HandleDeepLink(const QHash<QString, QString>& metadata);
    void Accept(const QString& token);

    const Utilities::IQueryStringHandler& queryStringHandler;
    DeepLinks& deepLinks;
    const DeploymentConfiguration& deployment;
    const Platform::IClock& clock;
    std::optional<API::JwtMetaDTO> lastRecievedMeta;
    std::optional<API::SunburstJwtData> lastReceivedData;
    bool isDecidedElsewhere = false;
    bool isRefusedUndecided = false;
    Platform::Lifetime lifetime;
    Platform::EventHandles subscriptions;
};

} // namespace Corvane::Framework
