/*
 * Turns mission text into the contents of a scene and back. The loads all end in LoadText, which
 * reads the text into a container of its own, checks it, and only then installs it, so a text that
 * is refused leaves the scene as it was. Saving wraps the live collections in such a container and
 * writes it out as text.
 */
#include "mission_data/MissionDataService.h"

#include "framework/util/IO.h"
#include "mission_data/file/MissionLimits.h"
#include "mission_data/legacy/VersionDispatch.h"
#include "platform/Resources.h"
#include "players/custom_missions/CustomMission.h"
#include "players/missions/IPlayerCustomMission.h"

namespace Game::Model {
namespace {

// The name has no file ending: "Brinkmoor" gives "StandardMissions/Brinkmoor". The resource lookup
// takes it like that, while Save adds ".json" for the file.
QString ResourceName(const QString& missionName)
{
    return "StandardMissions/" + missionName;
}

/// A pointer that owns nothing, for a root record that is gone before the object.
template <class T>
std::shared_ptr<const T> Borrowed(const T& object)
{
    // The aliasing constructor with an empty owner gives a pointer that counts no references and
    // deletes nothing. It dangles once the object is gone, so it must not be kept.
    return {std::shared_ptr<void>(), &object};
}

} // namespace

MissionDataService::MissionDataService(MissionEntities& missionEntities,
    States::Function::BuildCollection& buildCollection, States::Function::ContractCollection& contractCollection,
    Platform::Resources& resources, Platform::Random& random)
    : missionEntities(missionEntities)
    , buildCollection(buildCollection)
    , contractCollection(contractCollection)
    , resources(resources)
    , random(random)
{
}

void MissionDataService::Load(const QString& missionName, SymanticVersion createdWithVersion)
{
    const std::optional<QString> text = resources.Text(ResourceName(missionName));
    if (!text)
        throw Platform::Error("There is no built-in mission \"" + missionName + "\".");
    LoadText(*text, createdWithVersion);
}

void MissionDataService::Load(const Corvane::Framework::CustomMission& customMission)
{
    // The limits for custom missions are checked before the text is parsed; those for the mission
    // itself follow in LoadText.
    CheckCustomMission(customMission);
    LoadText(customMission.Data().value_or(QString()), customMission.CreatedWithGameVersion());
}

void MissionDataService::Load(const Corvane::Framework::IPlayerCustomMission& playerCustomMission)
{
    LoadText(playerCustomMission.Data().value_or(QString()), playerCustomMission.CreatedWithGameVersion());
}

void MissionDataService::LoadText(const QString& data, SymanticVersion createdWithVersion)
{
    const SerializeContainer mission = DeserializeData(data, createdWithVersion);
    CheckMission(mission);
    UpdateMissionCollections(mission);
}

void MissionDataService::Save(Corvane::Framework::CustomMission& customMission) const
{
    customMission.SetData(SerializeData(false));
}

void MissionDataService::Save(const QString& missionName, const QString& contentFolder) const
{
    const QString path = contentFolder + u'/' + ResourceName(missionName) + ".json";
    Corvane::Framework::Utilities::IO::WriteAllText(path, SerializeData(false));
}

QString MissionDataService::SerializeData(bool pretty) const
{
    // The container is a temporary that is gone at the end of this statement, before the
    // collections can be, so borrowed pointers are enough for the builds and contracts.
    return SerializeContainer(
        missionEntities.WrapperCollection(), Borrowed(buildCollection), Borrowed(contractCollection))
        .ToText(pretty);
}

MissionDataService::SerializeContainer MissionDataService::DeserializeData(
    const QString& data, SymanticVersion createdWithVersion) const
{
    // Comes first, so that a text of unfit length is refused before any parsing.
    CheckDataLength(data);
    // FirstCurrentVersion itself counts as current. Older texts go through the legacy reader, and
    // both ways end in the same re-linking.
    const bool isCurrent = createdWithVersion >= Legacy::FirstCurrentVersion;
    return (isCurrent ? SerializeContainer::FromText(data) : Legacy::ReadAndLift(data, createdWithVersion, random))
        .Relinked();
}

void MissionDataService::UpdateMissionCollections(const SerializeContainer& missionSerializeHelper)
{
    const auto& wrappers = missionSerializeHelper.WrapperCollection().Wrappers();
    const auto& builds = missionSerializeHelper.BuildCollection().Values();
    const auto& contracts = missionSerializeHelper.ContractCollection().Values();

    missionEntities.ReplaceWrappers(wrappers);
    buildCollection.Replace(builds);
    contractCollection.Replace({contracts.begin(), contracts.end()});
    // Raised last, so its listeners find all three collections in place. A listener to the
    // entities' own event can still meet the new entities beside the old builds.
    OnLoadEvent.Raise();
}

} // namespace Game::Model
