/*
 * Describes the device for an uploaded session: the facts that the platform reports, plus an id
 * kept in the game preferences. The first construction from a device creates and saves that id,
 * and later ones read it back. Describe lists inherited and own fields side by side in one flat
 * record.
 */
#include "framework/bootstrap/SystemInfo.h"

#include "framework/preferences/IGamePreferenceService.h"
#include "platform/json/JsonForm.h"

namespace Corvane::Framework {
namespace {

Guid InstallationId(IGamePreferenceService& service)
{
    // Under another key, existing installations would be given a new id.
    const QString key = "installationId";
    // Held by reference, since an id set on a copy would not reach the service's own preferences.
    GamePreferences& preferences = service.GetGamePreferences();
    if (!preferences.GuidExists(key)) {
        preferences.SetGuid(key, Guid::createUuid());
        // Comes after SetGuid, so that the id is already in what the service is told to update.
        service.UpdateGamePreferences();
    }
    return preferences.GetGuid(key);
}

} // namespace

// The base is copied whole from the device. supportsImageEffects, supportsRenderTextures,
// supportsRenderToCubemap and supportsStencil are not asked of it and keep the defaults of the
// header.
SystemInfo::SystemInfo(IGamePreferenceService& gamePreferenceService, const Platform::Device& device)
    : SystemFacts(device.system)
    , deviceUniqueIdentifier(Platform::ToString(InstallationId(gamePreferenceService)))
{
}

// A field added to the struct stays out of the record until it is listed here. The texts are
// independent of the members, so renaming a member leaves the record's names as they are.
void SystemInfo::Describe(Platform::Record<SystemInfo>& record)
{
    record.Field("deviceModel", &SystemInfo::deviceModel)
        .Field("deviceName", &SystemInfo::deviceName)
        .Field("deviceType", &SystemInfo::deviceType)
        .Field("deviceUniqueIdentifier", &SystemInfo::deviceUniqueIdentifier)
        .Field("graphicsDeviceID", &SystemInfo::graphicsDeviceID)
        .Field("graphicsDeviceName", &SystemInfo::graphicsDeviceName)
        .Field("graphicsDeviceType", &SystemInfo::graphicsDeviceType)
        .Field("graphicsDeviceVendor", &SystemInfo::graphicsDeviceVendor)
        .Field("graphicsDeviceVendorID", &SystemInfo::graphicsDeviceVendorID)
        .Field("graphicsDeviceVersion", &SystemInfo::graphicsDeviceVersion)
        .Field("graphicsMemorySize", &SystemInfo::graphicsMemorySize)
        .Field("graphicsMultiThreaded", &SystemInfo::graphicsMultiThreaded)
        .Field("graphicsShaderLevel", &SystemInfo::graphicsShaderLevel)
        .Field("maxTextureSize", &SystemInfo::maxTextureSize)
        .Field("npotSupport", &SystemInfo::npotSupport)
        .Field("operatingSystem", &SystemInfo::operatingSystem)
        .Field("processorCount", &SystemInfo::processorCount)
        .Field("processorType", &SystemInfo::processorType)
        .Field("supportedRenderTargetCount", &SystemInfo::supportedRenderTargetCount)
        .Field("supports3DTextures", &SystemInfo::supports3DTextures)
        .Field("supportsAccelerometer", &SystemInfo::supportsAccelerometer)
        .Field("supportsComputeShaders", &SystemInfo::supportsComputeShaders)
        .Field("supportsGyroscope", &SystemInfo::supportsGyroscope)
        .Field("supportsImageEffects", &SystemInfo::supportsImageEffects)
        .Field("supportsInstancing", &SystemInfo::supportsInstancing)
        .Field("supportsLocationService", &SystemInfo::supportsLocationService)
        .Field("supportsRenderTextures", &SystemInfo::supportsRenderTextures)
        .Field("supportsRenderToCubemap", &SystemInfo::supportsRenderToCubemap)
        .Field("supportsShadows", &SystemInfo::supportsShadows)
        .Field("supportsSparseTextures", &SystemInfo::supportsSparseTextures)
        .Field("supportsStencil", &SystemInfo::supportsStencil)
        .Field("supportsVibration", &SystemInfo::supportsVibration)
        .Field("systemMemorySize", &SystemInfo::systemMemorySize);
}

} // namespace Corvane::Framework
