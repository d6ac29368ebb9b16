/*
 * Keeps the player's stored drafts apart from the copy being edited, and writes that copy back
 * once a trial load has accepted it. DraftStore::Save runs the check, then either overwrites the
 * stored record with the same id or, where there is none, stores a fresh copy. Stored records are
 * shared through pointers, so a failed overwrite is undone in place before the exception travels
 * on.
 */
#include "editor/menu/Drafts.h"

#include "mission_data/MissionDataService.h"
#include "players/custom_missions/PackedMission.h"

namespace Corvane::Framework::Examples {

void MakeObjectives(CustomMission& draft, int rounds)
{
    for (const CustomObjective& objective : draft.Objectives())
        draft.RemoveObjective(objective);
    // Numbering starts at 1: three rounds give "Round 1" to "Round 3" with the numbers 1 to 3, and
    // zero rounds add nothing.
    for (int round = 1; round <= rounds; ++round)
        draft.AddObjective(CustomObjective(Guid::createUuid(), "Round " + QString::number(round), round));
}

CustomMission CopyOf(const CustomMission& draft)
{
    CustomMission copy(std::make_shared<CustomMissionState>(*draft.State()));
    // The state was copied with its lists, so these are emptied before the loop adds the
    // objectives anew. Otherwise each would be there twice, once under its old id.
    copy.State()->promotions.clear();
    copy.State()->objectives.clear();
    for (const CustomObjective& objective : draft.Objectives())
        copy.AddObjective(CustomObjective(Guid::createUuid(), objective.State()->name, objective.Number()));
    return copy;
}

DraftCheck::DraftCheck(Platform::Resources& resources, Platform::Random& random)
    : resources(resources)
    , random(random)
{
}

void DraftCheck::operator()(const CustomMission& mission) const
{
    namespace Board = ::Game::Model::States::Function;
    ::Game::Model::MissionEntities entities;
    // The board is local and dropped on return, so the open scene's entities stay untouched. What
    // counts is whether Load throws.
    Board::BuildCollection builds;
    Board::Contract::Factory contractFactory;
    Board::ContractCollection contracts(contractFactory, entities, builds);
    ::Game::Model::MissionDataService(entities, builds, contracts, resources, random).Load(mission);
}

DraftStore::DraftStore(const IGame& game, ICustomMissionRepository& repository,
    CustomMissionEditorService& editorService, const DraftCheck& check)
    : game(game)
    , repository(repository)
    , editorService(editorService)
    , check(check)
{
}

std::vector<CustomMission> DraftStore::All() const
{
    return repository.Drafts(Platform::Required(game.ActivePlayer(), "active player").UserId());
}

std::optional<CustomMission> DraftStore::Find(const Guid& id) const
{
    const std::vector<CustomMission> drafts = All();
    const auto found = std::ranges::find(drafts, id, &CustomMission::Id);
    return found == drafts.end() ? std::nullopt : std::optional(*found);
}

CustomMission DraftStore::Save(const CustomMission& workingCopy) const
{
    // Comes before any access to the store: a working copy that does not load leaves the stored
    // draft alone.
    check(workingCopy);
    if (std::optional<CustomMission> stored = Find(workingCopy.Id())) {
        Update(*stored, workingCopy);
        return *stored;
    }
    // The store receives a copy, so that further edits to the working copy do not reach the stored
    // record.
    const CustomMission first = CopyOf(workingCopy);
    editorService.Save(first);
    return first;
}

void DraftStore::Update(CustomMission& stored, const CustomMission& workingCopy) const
{
    const std::shared_ptr<CustomMissionState> record = stored.State();
    // A copy by value, taken before the first assignment below, since the handler restores the
    // record from it.
    const CustomMissionState before = *record;
    try {
        record->name = workingCopy.State()->name;
        record->createdWithGameVersion = workingCopy.State()->createdWithGameVersion;
        Unpack(Pack(workingCopy), stored);
        editorService.Save(stored);
    } catch (...) {
        // Everybody shares the record, and would take what it holds for saved.
        *record = before;
        // The list is emptied while it is walked in its old form, so adding the objectives back
        // does not double them.
        for (const auto& objective : std::exchange(record->objectives, {}))
            stored.AddObjective(CustomObjective(objective));
        throw;
    }
}

} // namespace Corvane::Framework::Examples
