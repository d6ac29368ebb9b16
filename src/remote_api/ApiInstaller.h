#pragma once

#include "platform/Container.h"

namespace Corvane::Framework {

/// Binds the transport, the endpoints and the server's clock. They need `FrameworkConfiguration`, `GameProperties`, the
/// frame loop and the device's clock and reachability; `ApplicationSessions` also the preferences, the device and the
/// facts of the build.
void InstallApi(Platform::Container& container);

/// Binds what receives launch tokens, starting with the one in the launch address, which may be empty. It needs
/// `DeploymentConfiguration`, the folders and the device's clock.
void InstallLaunchData(Platform::Container& container, const QString& launchAddress);

} // namespace Corvane::Framework
