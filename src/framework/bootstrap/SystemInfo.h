#pragma once

#include "platform/Device.h"
#include "platform/reflection/Record.h"

namespace Corvane::Framework {

class IGamePreferenceService;

/// The description of the device that goes with every uploaded application session.
struct SystemInfo : Platform::SystemFacts {
    SystemInfo() = default;
    /// Stores the installation id if this is the first time that anyone asks for it.
    SystemInfo(IGamePreferenceService& gamePreferenceService, const Platform::Device& device);

    QString deviceUniqueIdentifier; ///< Of this installation; it says nothing about the hardware.
    bool supportsImageEffects = true;
    bool supportsRenderTextures = true;
    bool supportsRenderToCubemap = true;
    int supportsStencil = 1;

    static void Describe(Platform::Record<SystemInfo>& record);
};

} // namespace Corvane::Framework
