#pragma once

#include "players/missions/Mission.h"
#include "players/store/GameContext.h"
#include "players/store/Repository.h"

namespace Corvane::Framework {

/// A repository of missions, shipped or custom, whose objectives are updated and deleted with them.
template <class Interface, class Item, class Record, class ObjectiveRecord>
class BaseMissionRepository : public Repository<Interface, Item, Record> {
protected:
    explicit BaseMissionRepository(DocumentContext& context)
        : Repository<Interface, Item, Record>(context)
        , objectives(context.Set<ObjectiveRecord>())
    {
    }

    void UpdateRecord(const std::shared_ptr<Record>& mission) override
    {
        for (const auto& stored : objectives.SelectWhere("where MissionId == ?", {mission->id})) {
            if (std::ranges::count(mission->objectives, stored->id, &ObjectiveRecord::id) == 0)
                objectives.Remove(stored);
        }
        // This also updates the objectives on its list and adds the new ones.
        this->set.Update(mission);
    }

    void RemoveRecord(const std::shared_ptr<Record>& mission) override
    {
        objectives.RemoveRange(mission->objectives);
        this->set.Remove(mission);
    }

private:
    DbSet<ObjectiveRecord> objectives;
};

class IMissionRepository : public IRepository<Mission> {
public:
    virtual bool Exists(const Guid& id) = 0;
};

class MissionRepository : public BaseMissionRepository<IMissionRepository, Mission, MissionState, ObjectiveState> {
public:
    explicit MissionRepository(GameContext& context)
        : BaseMissionRepository(context)
    {
    }

    /// In the order of the mission list.
    std::vector<Mission> All() override
    {
        std::vector<Mission> missions = Repository::All();
        std::ranges::stable_sort(missions, {}, &Mission::Number);
        return missions;
    }

    bool Exists(const Guid& id) override { return Contains(id); }
};

} // namespace Corvane::Framework
