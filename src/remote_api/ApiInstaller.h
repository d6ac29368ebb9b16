#pragma once

#include "platform/Container.h"

namespace Corvane::Framework {

/// Binds the transport, the endpoints and the server's clock. They need `FrameworkConfiguration`, `GameProperties`, the
/// frame loop and the device's clock and reachability; `ApplicationSessions` also the preferences, the device and the
/// facts of the build.
void InstallApi(Platform::Container& container);

/// Binds what brings launch addresses: the one that started the game, which may be empty, and the links opened later.
/// It needs the folders.
void InstallLaunchData(Platform::Container& container, const QString& launchAddress);

/// Binds what reads the launch tokens in those addresses. It needs `DeploymentConfiguration` and the device's clock.
void InstallLaunchListener(Platform::Container& container);

} // namespace Corvane::Framework
