/*
 * Keeps mission settings under their resource names and finds them by asset path, cutting off the
 * folder and the extension first.
 */
#include "framework/util/MissionSettings.h"

#include "platform/Error.h"

namespace Corvane::Framework::Utilities {

void MissionSettingsAssets::Add(const QString& name, std::shared_ptr<MissionSettings> settings)
{
    byName.insert(name, std::move(settings));
}

MissionSettings* MissionSettingsAssets::Load(const QString& assetPath) const
{
    const QString fileName = assetPath.section("Resources/", 1, 1);
    const qsizetype extension = fileName.indexOf(".asset");
    if (extension < 0)
        throw Platform::Error(QString("\"%1\" is not the path of mission settings.").arg(assetPath));
    // An unknown name gives null; otherwise the map remains the owner.
    return byName.value(fileName.first(extension)).get();
}

} // namespace Corvane::Framework::Utilities
