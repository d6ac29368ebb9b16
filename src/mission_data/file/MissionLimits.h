#pragma once

#include "mission_data/file/SerializeContainer.h"

namespace Corvane::Framework {
class CustomMission;
}

namespace Game::Model {

/// A mission that the game could not show or play as it stands. Its message is meant for the player.
class UnfitMission : public Platform::Error {
public:
    using Error::Error;
};

/// What a mission may hold, wherever it comes from. No mission that was made to be played comes near these; they keep
/// a hostile one from freezing the game or from breaking its sums.
namespace MissionLimits {

inline constexpr qsizetype LongestData = 4 << 20; ///< In characters.
inline constexpr qsizetype LongestText = 4000; ///< Of a name, a description, a prefix.
inline constexpr int LargestMapSize = 64;
inline constexpr int MostRounds = 100;
inline constexpr qsizetype MostDemands = 100; ///< Of one unit.
inline constexpr qsizetype MostObjectives = 100; ///< Of a custom mission.
inline constexpr qsizetype MostOfAKind = 1000; ///< Entities of one kind.
inline constexpr qsizetype MostEntries = 1000; ///< Of one list of an entity, such as the amounts of a process.
inline constexpr qsizetype MostBuilds = 20'000;
inline constexpr qsizetype MostContracts = 20'000;
inline constexpr std::size_t MostTiles = 100'000; ///< In all builds, as often as the file lists them.
inline constexpr std::int64_t LargestAmount = 1'000'000'000'000; ///< Of money, or of a unit.
inline constexpr double LargestCapacity = 1'000'000;
/// A run takes in at most its inputs, or a tenth more beside its preferred neighbours, and earns on what it takes.
inline constexpr double MostOfTheInputs = 1.1;

} // namespace MissionLimits

/// Each throws `UnfitMission` with the first limit broken.
void CheckDataLength(const QString& data);
/// Also that the mission holds together: a map, and builds only on the board, one on a hex.
void CheckMission(const DataSerializeHelper::SerializeContainer& mission);
/// That every unit has a demand for every round. The editor fills in what is missing when it opens a mission; what is
/// played must have it.
void CheckDemands(const Entities::WrapperCollection& entities);
void CheckMissionName(const Corvane::Framework::CustomMission& mission);
/// What a custom mission holds beside its data.
void CheckCustomMission(const Corvane::Framework::CustomMission& mission);

} // namespace Game::Model
