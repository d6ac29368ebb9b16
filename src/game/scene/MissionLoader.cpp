/*
 * Fills the scene's stores from the mission that the game has loaded, and turns a failure into a
 * reason to show. Load reads the data, then checks the demands; if either throws, the stores get a
 * map of size 5 with one day, and no builds or contracts.
 */
#include "game/scene/MissionLoader.h"

#include "mission_data/file/MissionLimits.h"
#include "platform/Log.h"
#include "players/missions/IPlayerCustomMission.h"

namespace Game {
namespace {

using namespace Corvane::Framework;
namespace Entities = Model::Entities;

} // namespace

MissionLoader::MissionLoader(IGame& game, Model::MissionDataService& missionDataService,
    Model::MissionEntities& missionEntities, Model::States::Function::BuildCollection& buildCollection,
    Model::States::Function::ContractCollection& contractCollection, MissionCatalogue& catalogue)
    : game(game)
    , missionDataService(missionDataService)
    , missionEntities(missionEntities)
    , buildCollection(buildCollection)
    , contractCollection(contractCollection)
    , catalogue(catalogue)
{
}

std::optional<QString> MissionLoader::Load()
{
    // This answer stands for every failure but UnfitMission, which brings a message of its own;
    // the other exceptions go to the log.
    QString reason = "Its data cannot be read.";
    try {
        ReadData();
        // The check reads the entities from the store, so it can only follow ReadData. A mission
        // refused here has already filled the stores, which is why InstallBareMap replaces all
        // three.
        Model::CheckDemands(*missionEntities.WrapperCollection());
        return std::nullopt;
    } catch (const Model::UnfitMission& failure) {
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
    // A custom mission carries its own text and version. Any other is found by name among the
    // built-in ones, with its version taken from the catalogue.
    if (const auto* custom = dynamic_cast<const IPlayerCustomMission*>(mission.get()))
        missionDataService.Load(*custom);
    else if (mission)
        missionDataService.Load(mission->Name(), catalogue.DataVersionOf(mission->Id()));
    else
        missionDataService.Load(DefaultMap, DefaultMapVersion);
}

void MissionLoader::InstallBareMap()
{
    const Entities::Map map({.id = Guid::createUuid(), .size = 5, .amountDays = 1});
    missionEntities.ReplaceWrappers({{map.Id(), Entities::MakeCell(map)}});
    buildCollection.Replace({});
    contractCollection.Replace({});
}

} // namespace Game
