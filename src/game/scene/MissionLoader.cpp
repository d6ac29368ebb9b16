#include "game/scene/MissionLoader.h"

#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/json/JsonForm.h"
#include "players/missions/IPlayerCustomMission.h"

namespace Game {
namespace {

using namespace Corvane::Framework;
namespace Entities = Model::Entities;

constexpr const char* DefaultMap = "Brinkmoor";
/// Names the built-in missions that were written by another version than this build's.
constexpr const char* VersionsResource = "mission_versions";

/// Its message is meant for the player.
class UnplayableMission : public Platform::Error {
public:
    using Error::Error;
};

} // namespace

MissionLoader::MissionLoader(IGame& game, Model::MissionDataService& missionDataService,
    Model::MissionEntities& missionEntities, Model::States::Function::BuildCollection& buildCollection,
    Model::States::Function::ContractCollection& contractCollection, Platform::Resources& resources)
    : game(game)
    , missionDataService(missionDataService)
    , missionEntities(missionEntities)
    , buildCollection(buildCollection)
    , contractCollection(contractCollection)
    , resources(resources)
{
}

std::optional<QString> MissionLoader::Load()
{
    QString reason = "Its data cannot be read.";
    try {
        ReadData();
        CheckRounds();
        return std::nullopt;
    } catch (const UnplayableMission& failure) {
        reason = failure.Message();
    } catch (const std::exception& failure) {
        Platform::Log::Exception(failure);
    }
    InstallBareMap();
    return reason;
}

void MissionLoader::ReadData()
{
    const std::shared_ptr<IPlayerMission> mission = game.LoadedMission();
    if (const auto* custom = dynamic_cast<const IPlayerCustomMission*>(mission.get()))
        missionDataService.Load(*custom);
    else
        LoadBuiltIn(mission ? mission->Name() : DefaultMap);
}

void MissionLoader::LoadBuiltIn(const QString& name)
{
    const auto versions = JsonSerializeExtensions::JsonDeserialize<Platform::OrderedMap<QString, QString>>(
        resources.Text(VersionsResource).value_or(QString()));
    const QString* stated = versions.Find(name);
    missionDataService.Load(name, stated ? SymanticVersion(*stated) : game.Version());
}

void MissionLoader::CheckRounds() const
{
    const int rounds = missionEntities.Map().AmountDays();
    if (rounds < 1)
        throw UnplayableMission("It has no rounds.");
    for (const auto& unit : missionEntities.Units()) {
        if (std::ssize(unit->Amount()) < rounds) {
            throw UnplayableMission(QString("The unit \"%2\" has no demand for round %1.")
                                        .arg(unit->Amount().size() + 1)
                                        .arg(unit->Name()));
        }
    }
}

void MissionLoader::InstallBareMap()
{
    const Entities::Map map({.id = Guid::createUuid(), .size = 5, .amountDays = 1});
    missionEntities.ReplaceWrappers({{map.Id(), Entities::MakeCell(map)}});
    buildCollection.Replace({});
    contractCollection.Replace({});
}

} // namespace Game
