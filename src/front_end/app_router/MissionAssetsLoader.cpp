/*
 * Makes a mission's assets ready while a route into it is under way. The loader finds files by
 * label, has those not yet held read into memory, and then lets the mission settings load their
 * assets. Failures along the way are meant to end in completion too, so the route is not held up.
 */
#include "front_end/app_router/MissionAssetsLoader.h"

#include "framework/util/IO.h"
#include "platform/Attempt.h"

#include <QDirIterator>

using Platform::Promise;

namespace Corvane::Framework::Controllers {
namespace {

// Null stands for an empty path as well as for settings that fail to load, and `StartLoad` then
// has nothing to do.
Utilities::MissionSettings* FindSettings(const QString& path, const Utilities::MissionSettingsAssets& assets)
{
    try {
        return path.isEmpty() ? nullptr : assets.Load(path);
    } catch (const Platform::Error&) {
        return nullptr;
    }
}

} // namespace

AddressableContent::AddressableContent(QString root)
    : root(std::move(root))
{
}

Promise<QStringList> AddressableContent::LoadResourceLocations(const QStringList& labels) const
{
    QStringList locations;
    for (const QString& label : labels) {
        // A label is a folder below the root, searched with its subfolders. A missing folder
        // yields no files.
        for (QDirIterator files(root + '/' + label, QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            locations << files.next();
    }
    return Promise<QStringList>::Resolved(locations);
}

Promise<qint64> AddressableContent::GetDownloadSize(const QStringList& locations) const
{
    qint64 size = 0;
    for (const QString& location : locations) {
        // Counts only files not yet held: of 300 and 200 bytes with the first one held, 200
        // remain.
        if (!downloaded.contains(location))
            size += QFileInfo(location).size();
    }
    return Promise<qint64>::Resolved(size);
}

Promise<> AddressableContent::DownloadDependencies(const QStringList& locations)
{
    return Platform::Attempt([&] {
        for (const QString& location : locations)
            downloaded.insert(location, Utilities::IO::ReadAllBytes(location));
        return Promise<>::Resolved();
    });
}

MissionAssetsLoader::MissionAssetsLoader(
    const IReadonlyMission& mission, const Utilities::MissionSettingsAssets& assets, AddressableContent& content)
    : missionSettings(FindSettings(mission.MissionSettingsPath(), assets))
    , content(content)
{
}

void MissionAssetsLoader::StartLoad(std::function<void()> onCompleted)
{
    if (!missionSettings || missionSettings->IsAssetsIncludedInBuild())
        return onCompleted();

    const auto loadAssets = [this, onCompleted] {
        // If `LoadAssets` throws, completion is reported here instead.
        if (!Platform::Guarded([&] { missionSettings->LoadAssets(onCompleted); }))
            onCompleted();
    };
    DownloadDependencies().Finally(loadAssets).Done();
}

Promise<> MissionAssetsLoader::DownloadDependencies()
{
    const auto download = [this](const QStringList& locations) {
        // The callbacks use `this`, so they are tied to `lifetime`.
        return content.GetDownloadSize(locations).For(lifetime).Then([this, locations](qint64 size) {
            return size > 0 ? content.DownloadDependencies(locations) : Promise<>::Resolved();
        });
    };
    return content.LoadResourceLocations({"Tessel", "Greyfen"}).For(lifetime).Then(download);
}

} // namespace Corvane::Framework::Controllers
