#pragma once

#include "framework/util/MissionSettings.h"
#include "front_end/routing/Route.h"
#include "platform/Promise.h"
#include "players/missions/IReadonlyMission.h"

namespace Corvane::Framework::Controllers {

/// Content that is asked for by label. A label is a folder of shipped files, and to download one is to read it.
class AddressableContent {
public:
    explicit AddressableContent(QString root = ":/content/addressable");

    /// The files that carry any of the labels.
    Platform::Promise<QStringList> LoadResourceLocations(const QStringList& labels) const;
    /// The bytes that have yet to be downloaded.
    Platform::Promise<qint64> GetDownloadSize(const QStringList& locations) const;
    Platform::Promise<> DownloadDependencies(const QStringList& locations);

    /// By location.
    const QHash<QString, QByteArray>& Downloaded() const { return downloaded; }

private:
    QString root;
    QHash<QString, QByteArray> downloaded;
};

/// Readies what a mission needs beyond the game's own content, before its scenes are loaded.
class MissionAssetsLoader : public IBetweenRouteLoader {
public:
    /// A settings path of the wrong form counts as none.
    MissionAssetsLoader(
        const IReadonlyMission& mission, const Utilities::MissionSettingsAssets& assets, AddressableContent& content);

    /// Completes even when the download fails.
    void StartLoad(std::function<void()> onCompleted) override;

private:
    Platform::Promise<> DownloadDependencies();

    Utilities::MissionSettings* missionSettings;
    AddressableContent& content;
    Platform::Lifetime lifetime;
};

} // namespace Corvane::Framework::Controllers
