#pragma once

#include "platform/Environment.h"
#include "platform/Promise.h"
#include "players/custom_missions/ICustomMissionRepository.h"

namespace Corvane::Framework {

class IGame;
class IPlayer;

namespace API {
class CustomMission;
class CustomMissionPromotion;
struct CustomMissionDTO;
struct CustomMissionPromotionDTO;
} // namespace API

/// Brings published missions from the backend to the device, to be played. Its calls need a logged-in player, and
/// report every failure through their promise.
class CustomMissionService {
public:
    CustomMissionService(const IGame& game, ICustomMissionRepository& repository, API::CustomMission& api,
        API::CustomMissionPromotion& promotionApi, const Platform::IClock& clock);

    /// The stored mission, which may lack its data, or else the downloaded one. An unknown code rejects with
    /// `CustomMissionNotFoundException`.
    Platform::Promise<CustomMission> GetMissionByCode(const QString& code);
    /// Fills a stored mission that has no data.
    Platform::Promise<> FetchData(const CustomMission& mission);
    /// Replaces the stored promotions of the player's organisation. A mission that is new here comes without data.
    Platform::Promise<> UpdatePromotions();

    /// Drops data that was downloaded longer ago than the span. What the editor lists keeps it, to be duplicated.
    void DeleteData(TimeSpan span);

private:
    const IPlayer& Player() const;
    std::function<bool(const Guid&)> ObjectiveIsStored() const;
    CustomMission StoreDownload(const API::CustomMissionDTO& record);
    void StorePromotion(const API::CustomMissionPromotionDTO& record, const Guid& organisationId);

    const IGame& game;
    ICustomMissionRepository& repository;
    API::CustomMission& api;
    API::CustomMissionPromotion& promotionApi;
    const Platform::IClock& clock;
    Platform::Lifetime lifetime;
};

} // namespace Corvane::Framework
